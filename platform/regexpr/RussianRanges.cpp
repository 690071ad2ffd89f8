#include "platform/regexpr/RussianRanges.h"

// The letters are written as Windows-1251 escapes: the fuzzing build compiles this file with
// a compiler whose narrow strings are UTF-8.

namespace zuv {
namespace {

constexpr char kSmallA = '\xE0';
constexpr char kSmallYa = '\xFF';
constexpr char kCapitalA = '\xC0';
constexpr char kCapitalYa = '\xDF';

// The replacement of a range of two literal ends, or nullptr to keep it.
const char* WidenedRange(char from, char to) {
  if (from == kSmallA && to == kSmallYa) return "\xE0-\xFF\xB8";
  if (from == kCapitalA && to == kCapitalYa) return "\xC0-\xDF\xA8";
  if (from == kSmallA && to == kCapitalYa) return "\xC0-\xFF\xA8\xB8";
  return nullptr;
}

}  // namespace

std::string ExpandRussianRanges(std::string_view e, bool extended) {
  std::string out;
  out.reserve(e.size() + 8);
  bool inClass = false;
  size_t i = 0;
  const auto copy = [&](size_t n) {
    n = std::min(n, e.size() - i);
    out.append(e.substr(i, n));
    i += n;
  };
  while (i < e.size()) {
    const char c = e[i];
    if (c == '\\') {
      if (i + 1 < e.size() && e[i + 1] == 'Q') {  // \Q...\E is literal text
        const size_t end = e.find("\\E", i + 2);
        copy(end == std::string_view::npos ? e.size() - i : end + 2 - i);
      } else {
        copy(2);
      }
    } else if (!inClass) {
      if (c == '[') {
        inClass = true;
        copy(1);
        if (i < e.size() && e[i] == '^') copy(1);
        if (i < e.size() && e[i] == ']') copy(1);  // a leading "]" is a literal
      } else if (c == '#' && extended) {
        const size_t end = e.find('\n', i);
        copy(end == std::string_view::npos ? e.size() - i : end + 1 - i);
      } else {
        copy(1);
      }
    } else if (c == '[' && i + 1 < e.size() && e[i + 1] == ':') {  // [:alpha:]
      const size_t end = e.find(":]", i + 2);
      copy(end == std::string_view::npos ? 2 : end + 2 - i);
    } else if (c == ']') {
      inClass = false;
      copy(1);
    } else if (i + 2 < e.size() && e[i + 1] == '-' && WidenedRange(c, e[i + 2])) {
      out += WidenedRange(c, e[i + 2]);
      i += 3;
    } else {
      copy(1);
    }
  }
  return out;
}

}  // namespace zuv
