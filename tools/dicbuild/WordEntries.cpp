/*
 * Splits dictionary texts into word and flag entries: base entries one a line, word lists as items
 * separated by blanks.
 */
#include "tools/dicbuild/WordEntries.h"

#include <sstream>

#include "core/DicFile.h"

namespace zuv::dicbuild {
namespace {

TWordEntry SplitEntry(std::string_view item) {
  const size_t slash = item.find('/');
  // Only the first slash splits, so "a/B/C" has the flags "B/C"; without a slash the flags are
  // empty.
  if (slash == std::string_view::npos) return {std::string(item), {}};
  return {std::string(item.substr(0, slash)), std::string(item.substr(slash + 1))};
}

}  // namespace

std::vector<TWordEntry> ReadBaseEntries(std::string_view text) {
  std::vector<TWordEntry> entries;
  ForEachLine(text, [&entries](std::string_view line) {
    // The whole non-empty line is one entry, with no trimming of blanks.
    if (!line.empty()) entries.push_back(SplitEntry(line));
  });
  return entries;
}

std::vector<TWordEntry> ReadWordList(std::string_view text) {
  std::vector<TWordEntry> entries;
  ForEachLine(text, [&entries](std::string_view line) {
    // When there is no '#', find gives npos and substr keeps the whole line.
    std::istringstream items{std::string(line.substr(0, line.find('#')))};
    for (std::string item; items >> item;)
      entries.push_back(SplitEntry(item));
  });
  return entries;
}

}  // namespace zuv::dicbuild
