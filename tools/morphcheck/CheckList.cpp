/*
 * Reads and writes the text of the check list. ReadCheckList walks the lines, lets each "=" line
 * choose the section for the lines after it, and sends each word to that section's container of
 * TCheckList. FormatCheckList writes the header as "#" lines, then the four section names and
 * their words in a fixed order, using the same names ReadCheckList matches.
 */
#include "tools/morphcheck/CheckList.h"

#include "core/LineBreaks.h"

namespace zuv::morphcheck {
namespace {

constexpr const char* kCollected = "=collected";
constexpr const char* kYeWords = "=ye-words";
constexpr const char* kNotYeWords = "=not-ye-words";
constexpr const char* kZuvWords = "=yo-words";

}  // namespace

bool ReadCheckList(std::string_view text, TCheckList& list, std::string& error) {
  // List and error are cleared first, so nothing from an earlier call remains; on an error, the
  // lines read before it are kept.
  list = {};
  error.clear();
  std::string section;
  int number = 0;
  for (std::string& line : SplitLines(text)) {
    ++number;
    // Blank lines and "#" lines are skipped in any section and do not change the current one.
    if (line.empty() || line[0] == '#') continue;
    // Any "=" line sets the section, even an unknown name; the words after an unknown name then
    // fail below.
    if (line[0] == '=') {
      section = line;
    } else if (section == kCollected) {
      list.Collected.push_back(std::move(line));
    } else if (section == kYeWords) {
      list.YeWords.insert(std::move(line));
    } else if (section == kNotYeWords) {
      list.NotYeWords.insert(std::move(line));
    } else if (section == kZuvWords) {
      list.ZuvWords.insert(std::move(line));
    } else {
      // number counts skipped lines too, so it is the 1-based line of the file.
      error = "line " + std::to_string(number) + ": a word outside the sections";
      return false;
    }
  }
  return true;
}

std::string FormatCheckList(std::string_view header, const TCheckList& list) {
  std::string text;
  const auto add = [&text](std::string_view line) { text.append(line).append("\r\n"); };
  // Each header line gets "# ", so reading the list back skips the header.
  for (const std::string& line : SplitLines(header))
    add("# " + line);
  const auto section = [&add](const char* name, const auto& words) {
    add(name);
    for (const std::string& word : words)
      add(word);
  };
  section(kCollected, list.Collected);
  section(kYeWords, list.YeWords);
  section(kNotYeWords, list.NotYeWords);
  section(kZuvWords, list.ZuvWords);
  return text;
}

}  // namespace zuv::morphcheck
