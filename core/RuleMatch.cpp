#include "core/RuleMatch.h"

namespace zuv {
namespace {

inline char ZuvToYeChar(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0xB8:
      return static_cast<char>(0xE5);  // ё → е
    case 0xA8:
      return static_cast<char>(0xC5);  // Ё → Е
    default:
      return c;
  }
}

// 0-based place of the stem's first occurrence in the key, reading the stem's ё as е
// without copying it; npos when it does not occur. An empty stem never occurs.
size_t FindStem(std::string_view key, std::string_view stem) {
  if (stem.empty() || stem.size() > key.size()) return std::string_view::npos;
  for (size_t p = 0; p + stem.size() <= key.size(); ++p) {
    size_t i = 0;
    while (i < stem.size() && key[p + i] == ZuvToYeChar(stem[i]))
      ++i;
    if (i == stem.size()) return p;
  }
  return std::string_view::npos;
}

}  // namespace

int MatchRule(const TStringVector& ruleBodies, const TStringVector& rulePrefix,
              const TStringVector& ruleSuffix, std::string_view key, std::string& result) {
  for (size_t r = 0; r < ruleBodies.size(); ++r) {
    const std::string& stem = ruleBodies[r];
    const size_t p = FindStem(key, stem);
    if (p == std::string_view::npos) continue;
    const bool prefix = rulePrefix[r] == "*";
    const bool suffix = ruleSuffix[r] == "*";
    const bool fits =
        (prefix && suffix) || (p == 0 && suffix) || (p + stem.size() == key.size() && prefix);
    if (!fits) continue;
    result.assign(key.substr(0, p));
    result += stem;
    result += key.substr(p + stem.size());
    return static_cast<int>(r);
  }
  result.clear();
  return -1;
}

}  // namespace zuv
