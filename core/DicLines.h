// Taking apart the lines of the main dictionary file. The loader decides the kind of a
// line (IsCommentLine, IsRuleLine) and calls the matching parser.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zuv {

struct TWordLine {
  std::string Key;   // ZuvToYe of Word
  std::string Word;  // the line without a trailing "?"
  int8_t Ask = 0;    // 1 when the line ended with "?"
};

struct TRuleLine {
  std::string Prefix;  // "*" or empty
  std::string Stem;    // possibly empty
  std::string Suffix;  // "*" or empty
  int8_t Ask = 0;
};

TWordLine ParseWordLine(std::string_view line);
// Removes one trailing "?", then one leading "*", then one trailing "*".
TRuleLine ParseRuleLine(std::string_view line);

}  // namespace zuv
