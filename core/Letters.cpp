/*
 * Byte-level helpers for single-byte Russian text, one byte per character. They cover case tables
 * built at compile time, letter and word tests, the ё-to-е mapping, case copying, blank
 * collapsing, a 1-based substring search and plural endings. Case changes go through the lower and
 * upper tables, so a byte without a pair keeps its value. IsCandidateWord also reads the global
 * EngineOptions, so its answer depends on the current pass mode.
 */
#include "core/Letters.h"

#include <algorithm>
#include <array>

#include "core/EngineOptions.h"

namespace zuv {
namespace {

struct CaseTables {
  std::array<unsigned char, 256> lower{};
  std::array<unsigned char, 256> upper{};
};

// Starts from the identity mapping, then pairs capitals with small letters. ASCII and the
// 0xC0–0xDF block pair at +0x20; the rest are listed explicitly. Each pair sets both directions,
// and unpaired bytes map to themselves.
constexpr CaseTables MakeCaseTables() {
  CaseTables t;
  for (int i = 0; i < 256; ++i)
    t.lower[i] = t.upper[i] = static_cast<unsigned char>(i);
  auto pair = [&t](int up, int low) {
    t.lower[up] = static_cast<unsigned char>(low);
    t.upper[low] = static_cast<unsigned char>(up);
  };
  for (int c = 'A'; c <= 'Z'; ++c)
    pair(c, c + 0x20);
  for (int c = 0xC0; c <= 0xDF; ++c)
    pair(c, c + 0x20);
  pair(0xA8, 0xB8);
  // The code page's other Cyrillic letters.
  constexpr int kOther[][2] = {{0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
                               {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
                               {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
  for (const auto& p : kOther)
    pair(p[0], p[1]);
  return t;
}

// Computed once at compile time; the exported tables below are copies of these arrays.
constexpr CaseTables kCase = MakeCaseTables();

constexpr unsigned char kYe = 0xE5, kYeUpper = 0xC5, kZuv = 0xB8, kZuvUpper = 0xA8;

template <typename Pred>
bool AllOf(std::string_view text, Pred pred) {
  for (unsigned char c : text)
    if (!pred(c)) return false;
  return true;
}

template <typename Pred>
bool AnyOf(std::string_view text, Pred pred) {
  for (unsigned char c : text)
    if (pred(c)) return true;
  return false;
}

template <typename Map>
std::string MapBytes(std::string_view text, Map map) {
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(map(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

const std::array<unsigned char, 256> kLowerTable = kCase.lower;
const std::array<unsigned char, 256> kUpperTable = kCase.upper;

// An empty line is treated as a comment as well.
bool IsCommentLine(std::string_view line) {
  return line.empty() || line.front() == '#';
}

// Any asterisk anywhere in the line makes it a rule line.
bool IsRuleLine(std::string_view line) {
  return line.find('*') != std::string_view::npos;
}

bool IsRussianWord(std::string_view text) {
  return AllOf(text, IsRussianLetter);
}

bool IsDicLineText(std::string_view text) {
  return AllOf(text, IsDicLineChar);
}

bool HasRussianUpper(std::string_view text) {
  return AnyOf(text, IsRussianUpper);
}

bool HasZuv(std::string_view text) {
  return AnyOf(text, [](unsigned char c) { return c == kZuv || c == kZuvUpper; });
}

bool HasYeOrZuv(std::string_view text) {
  return AnyOf(text, [](unsigned char c) {
    return c == kYe || c == kYeUpper || c == kZuv || c == kZuvUpper;
  });
}

// In a collecting pass words with е are never candidates, and words with ё are candidates only
// when CheckZuv1 is set. With CollectMode on and CheckZuv1 off, no word qualifies.
bool IsCandidateWord(std::string_view word) {
  const bool collect = EngineOptions.CollectMode;
  const bool checkZuv = EngineOptions.CheckZuv1;
  for (unsigned char c : word) {
    if ((c == kYe || c == kYeUpper) && !collect) return true;
    if ((c == kZuv || c == kZuvUpper) && checkZuv) return true;
  }
  return false;
}

// Counts the starts of letter runs, so two runs separated by any non-letter count as two words;
// empty text gives 0.
int CountWords(std::string_view text) {
  int count = 0;
  bool inWord = false;
  for (unsigned char c : text) {
    const bool letter = IsRussianLetter(c);
    if (letter && !inWord) ++count;
    inWord = letter;
  }
  return count;
}

// Only the two ё bytes change and the length is kept, so offsets into the result match the
// original text.
std::string ZuvToYe(std::string_view text) {
  return MapBytes(text, [](unsigned char c) -> unsigned char {
    return c == kZuv ? kYe : c == kZuvUpper ? kYeUpper : c;
  });
}

std::string LowerCaseWord(std::string_view text) {
  return MapBytes(text, LowerChar);
}

std::string UpperCaseWord(std::string_view text) {
  return MapBytes(text, UpperChar);
}

// The first byte keeps its case as written and the rest is lowered; empty input gives an empty
// string.
std::string KeepFirstLowerRest(std::string_view text) {
  std::string out = LowerCaseWord(text);
  if (!out.empty()) out[0] = text[0];
  return out;
}

// Capitals are copied position by position over the shorter length. A small letter in the pattern
// leaves the word's letter as it was, and letters beyond the pattern keep their case.
std::string CopyUpperCase(std::string_view word, std::string_view pattern) {
  std::string out(word);
  const size_t n = std::min(word.size(), pattern.size());
  for (size_t i = 0; i < n; ++i)
    if (IsRussianUpper(static_cast<unsigned char>(pattern[i])))
      out[i] = static_cast<char>(UpperChar(static_cast<unsigned char>(out[i])));
  return out;
}

// Each run of blanks, leading or trailing included, becomes one space; other characters pass
// through unchanged.
std::string CollapseBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool prevBlank = false;
  for (char c : text) {
    const bool blank = IsBlankChar(static_cast<unsigned char>(c));
    if (!blank)
      out += c;
    else if (!prevBlank)
      out += ' ';
    prevBlank = blank;
  }
  return out;
}

// Positions are 1-based and 0 means not found. It also returns 0 for an empty sought text or a
// start outside 1..size. For example, "b" in "abc" from 1 gives 2.
int PosFrom(std::string_view sought, std::string_view text, int start) {
  if (sought.empty() || start < 1 || static_cast<size_t>(start) > text.size()) return 0;
  const size_t p = text.find(sought, static_cast<size_t>(start - 1));
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// Empty text gives an empty string.
std::string LastChar(std::string_view text) {
  return text.empty() ? std::string() : std::string(1, text.back());
}

std::string DropLastChar(std::string_view text) {
  return text.empty() ? std::string() : std::string(text.substr(0, text.size() - 1));
}

// Form 1 is for a last digit of 1, form 2 for 2–4, and form 3 for 0, 5–9 and 11–14. For example,
// 21 gives 1, 3 gives 2, and 12 gives 3.
std::string PluralEnding(int n, int kind) {
  const int d = n % 10, h = n % 100;
  int form;
  if (d == 0 || d >= 5 || (h >= 11 && h <= 14))
    form = 3;
  else
    form = d == 1 ? 1 : 2;
  static const char* const kEndings[3][3] = {{"а", "ы", ""}, {"о", "а", ""}, {"е", "я", "й"}};
  // kind picks the row of endings; any kind outside 1..3 yields an empty string.
  if (kind < 1 || kind > 3) return std::string();
  return kEndings[kind - 1][form - 1];
}

}  // namespace zuv
