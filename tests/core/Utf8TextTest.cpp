/*
 * Checks that IsNonAsciiUtf8 tells UTF-8 text holding non-ASCII characters apart from Windows-1251
 * text, over a table of named byte strings each with its expected answer. ASCII-only and empty
 * text give false, as do broken UTF-8 sequences: a character cut short, an overlong form, a
 * surrogate and a code point past U+10FFFF.
 */
#include "core/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace zuv {
namespace {

// Narrow literals here are Windows-1251 bytes; u8 literals stay UTF-8.
std::string Utf8(std::u8string_view text) {
  // Copies the char8_t units one by one into a narrow string, so the UTF-8 bytes reach the
  // function unchanged.
  return std::string(text.begin(), text.end());
}

struct TUtf8Case {
  const char* name;
  std::string bytes;
  bool utf8;
};

// Lets gtest print a failing case by its name rather than by its raw bytes.
void PrintTo(const TUtf8Case& c, std::ostream* out) {
  *out << c.name;
}

class Utf8Text : public ::testing::TestWithParam<TUtf8Case> {};

TEST_P(Utf8Text, TellsUtf8RussianFromWindows1251) {
  EXPECT_EQ(IsNonAsciiUtf8(GetParam().bytes), GetParam().utf8);
}

// The last argument names each instantiated test after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Text,
    ::testing::Values(TUtf8Case{"Utf8Russian", Utf8(u8"Ещё раз: «ёлка» — №5\r\nВсё.\r\n"), true},
                      TUtf8Case{"Utf8WithByteOrderMark", "\xEF\xBB\xBFtext", true},
                      TUtf8Case{"Utf8FourByteCharacter", Utf8(u8"ёж 😀"), true},
                      TUtf8Case{"Windows1251Russian", "Ещё раз: «ёлка» — №5\r\nВсё.\r\n", false},
                      // "Р«" and "С»" are valid UTF-8 pairs (Ы, ъ): only the whole text tells.
                      TUtf8Case{"Windows1251WithUtf8LookingStart", "Р«С» ещё", false},
                      TUtf8Case{"Windows1251WithUtf8LookingEnd", "ещё Р«", false},
                      TUtf8Case{"Windows1251WithUtf8LookingMiddle", "мир «Р«С»» мир", false},
                      TUtf8Case{"AsciiOnly", "plain text\r\n", false},
                      TUtf8Case{"Empty", "", false},
                      TUtf8Case{"CutInTheLastCharacter", Utf8(u8"ёж").substr(0, 3), false},
                      TUtf8Case{"OverlongSlash", "a\xC0\xAF", false},
                      TUtf8Case{"Surrogate", "\xED\xA0\x80", false},
                      TUtf8Case{"PastTheLastCodePoint", "\xF4\x90\x80\x80", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv
