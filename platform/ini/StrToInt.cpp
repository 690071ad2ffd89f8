#include "platform/ini/StrToInt.h"

namespace zuv {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses into an unsigned magnitude of `bits` bits; decimal is limited to the signed range.
bool ParseInteger(std::string_view text, int bits, int64_t& value) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && text[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i == text.size()) return false;
  const uint64_t typeMask = bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
  const uint64_t limit = hex ? typeMask : typeMask >> 1;  // decimal: the positive range
  uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit =
        hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (digit < 0) return false;
    const unsigned base = hex ? 16 : 10;
    // The one value past the positive range that a minus sign makes valid.
    const uint64_t allowed = (!hex && negative) ? limit + 1 : limit;
    if (magnitude > (allowed - digit) / base) return false;
    magnitude = magnitude * base + digit;
  }
  if (negative) magnitude = ~magnitude + 1;
  magnitude &= typeMask;
  // Sign-extend from the type's width.
  if (bits < 64 && (magnitude >> (bits - 1)) & 1) magnitude |= ~typeMask;
  value = static_cast<int64_t>(magnitude);
  return true;
}

}  // namespace

bool TryStrToInt(std::string_view text, int32_t& value) {
  int64_t v = 0;
  if (!ParseInteger(text, 32, v)) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool TryStrToInt64(std::string_view text, int64_t& value) {
  return ParseInteger(text, 64, value);
}

int32_t StrToIntDef(std::string_view text, int32_t fallback) {
  int32_t v = 0;
  return TryStrToInt(text, v) ? v : fallback;
}

}  // namespace zuv
