#include "core/DicLines.h"

#include "core/Letters.h"

namespace zuv {

namespace {

// Drops one trailing "?" from line and gives the ask flag it stood for.
int8_t TakeAskMark(std::string_view& line) {
  if (line.empty() || line.back() != '?') return 0;
  line.remove_suffix(1);
  return 1;
}

}  // namespace

TWordLine ParseWordLine(std::string_view line) {
  TWordLine parsed;
  parsed.Ask = TakeAskMark(line);
  parsed.Word = std::string(line);
  parsed.Key = ZuvToYe(line);
  return parsed;
}

TRuleLine ParseRuleLine(std::string_view line) {
  TRuleLine parsed;
  parsed.Ask = TakeAskMark(line);
  if (!line.empty() && line.front() == '*') {
    parsed.Prefix.push_back('*');
    line.remove_prefix(1);
  }
  if (!line.empty() && line.back() == '*') {
    parsed.Suffix.push_back('*');
    line.remove_suffix(1);
  }
  parsed.Stem = std::string(line);
  return parsed;
}

}  // namespace zuv
