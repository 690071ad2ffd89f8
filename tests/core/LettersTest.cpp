/*
 * Checks the byte-level character classes, case mapping, line and word predicates, and string
 * helpers that dictionary loading and the engine build on. Classes are checked over all 256 byte
 * values and case mapping over every pair. IsCandidateWord reads the program-wide EngineOptions,
 * so that test saves them and puts them back.
 */
#include "core/Letters.h"

#include <gtest/gtest.h>

#include "core/EngineOptions.h"

namespace zuv {
namespace {

TEST(Letters, CharacterClasses) {
  for (int c = 0; c < 256; ++c) {
    const unsigned char b = static_cast<unsigned char>(c);
    // The Russian letters are the bytes from 0xC0 up, plus 0xA8 and 0xB8; the capitals are 0xC0 to
    // 0xDF, plus 0xA8.
    const bool russian = c >= 0xC0 || c == 0xA8 || c == 0xB8;
    EXPECT_EQ(IsRussianLetter(b), russian) << c;
    EXPECT_EQ(IsRussianUpper(b), (c >= 0xC0 && c <= 0xDF) || c == 0xA8) << c;
    // Dictionary line characters are exactly the Russian letters plus '*' and '?'.
    EXPECT_EQ(IsDicLineChar(b), russian || c == '*' || c == '?') << c;
    EXPECT_EQ(IsBlankChar(b), c == 9 || c == 32 || c == 0xA0) << c;
    EXPECT_EQ(IsAsciiDigit(b), c >= '0' && c <= '9') << c;
  }
}

TEST(Letters, CaseMappingIsTheCodePagePairs) {
  const char* const pairs[][2] = {{"ABCXYZ", "abcxyz"},
                                  {"АБВЭЮЯ", "абвэюя"},
                                  {"Ё", "ё"},
                                  {"ЂЃЉЊЌЋЏ", "ђѓљњќћџ"},
                                  {"ЎЈҐЄЇІЅ", "ўјґєїіѕ"}};
  for (const auto& p : pairs) {
    // Each pair must map both ways, so lowering and raising are exact inverses on these letters.
    EXPECT_EQ(LowerCaseWord(p[0]), p[1]);
    EXPECT_EQ(UpperCaseWord(p[1]), p[0]);
  }
  // Everything else has no partner: 26 + 32 + 1 + 7 + 7 pairs in all.
  int mapped = 0;
  for (int c = 0; c < 256; ++c) {
    const unsigned char b = static_cast<unsigned char>(c);
    // Every byte whose lower form differs must map back to itself, so no two capitals share a
    // small letter.
    if (LowerChar(b) != b) {
      ++mapped;
      EXPECT_EQ(UpperChar(LowerChar(b)), b) << c;
    }
  }
  EXPECT_EQ(mapped, 73);
  EXPECT_EQ(LowerChar(0xB5), 0xB5);  // µ
  // Digits, blanks and the number sign pass through unchanged.
  EXPECT_EQ(LowerCaseWord("ВСЁ Ёж QWERTY №5"), "всё ёж qwerty №5");
}

TEST(Letters, LineAndWordPredicates) {
  // A line counts as a comment when it is empty or starts with '#'. A leading blank makes it a bad
  // word line instead.
  EXPECT_TRUE(IsCommentLine(""));
  EXPECT_TRUE(IsCommentLine("# note"));
  EXPECT_FALSE(IsCommentLine(" #"));
  EXPECT_TRUE(IsRuleLine("полёт*?"));
  // Any '*', even inside a word, makes a rule line.
  EXPECT_TRUE(IsRuleLine("ab*cd"));
  EXPECT_FALSE(IsRuleLine("все?"));
  // The empty word counts as Russian. A hyphen, blank, digit or a letter outside the Russian set
  // does not.
  EXPECT_TRUE(IsRussianWord(""));
  EXPECT_TRUE(IsRussianWord("всё"));
  for (const char* w : {"всё-таки", "лёт ", "ёж1", "їжак"})
    EXPECT_FALSE(IsRussianWord(w)) << w;
  EXPECT_TRUE(IsDicLineText("*рублёв*"));
  EXPECT_TRUE(IsDicLineText("все?"));
  EXPECT_FALSE(IsDicLineText("о чём"));
  EXPECT_TRUE(HasRussianUpper("Лёвин"));
  // Only Russian capitals count; the Latin L does not.
  EXPECT_FALSE(HasRussianUpper("Lёвин"));
  EXPECT_FALSE(HasRussianUpper(""));
  EXPECT_TRUE(HasZuv("ЁЖ"));
  EXPECT_FALSE(HasZuv("еж"));
  EXPECT_TRUE(HasYeOrZuv("Еж"));
  EXPECT_FALSE(HasYeOrZuv("дом"));
}

TEST(Letters, CountWords) {
  // A hyphen separates words and lone hyphens make none. In "\\0 лет" only "лет" is counted.
  const std::pair<const char*, int> cases[] = {{"", 0},         {"--", 0},   {"о чём", 2},
                                               {"всё-таки", 2}, {"Тер-", 1}, {"\\0 лет", 1}};
  for (const auto& [text, n] : cases)
    EXPECT_EQ(CountWords(text), n) << text;
}

TEST(Letters, KeyFormAndCase) {
  EXPECT_EQ(ZuvToYe("ЁЛКА ёлка"), "ЕЛКА елка");
  // The first character keeps its case and the rest is lowered, so "ёЖИК" keeps its small first
  // letter.
  EXPECT_EQ(KeepFirstLowerRest("ЁЖИК"), "Ёжик");
  EXPECT_EQ(KeepFirstLowerRest("ёЖИК"), "ёжик");
  EXPECT_EQ(KeepFirstLowerRest("Ё"), "Ё");
  EXPECT_EQ(KeepFirstLowerRest(""), "");
  // Capitals are copied position by position from the second argument. The result keeps the length
  // of the first: "аб" under "ВГДЕ" gives "АБ", and the third letter of "aбв" keeps its case.
  EXPECT_EQ(CopyUpperCase("ёлка", "Елка"), "Ёлка");
  EXPECT_EQ(CopyUpperCase("всё", "ВСЕ"), "ВСЁ");
  EXPECT_EQ(CopyUpperCase("всё", "Все"), "Всё");
  EXPECT_EQ(CopyUpperCase("aбв", "ББ"), "AБв");  // a Latin letter under a capital too
  EXPECT_EQ(CopyUpperCase("Абв", "аQ"), "Абв");  // never makes a capital small
  EXPECT_EQ(CopyUpperCase("аб", "ВГДЕ"), "АБ");
}

TEST(Letters, CollapseBlanksAndPosFrom) {
  // Runs of tab, space and 0xA0 become one space, also at the ends.
  EXPECT_EQ(CollapseBlanks(" \t a  b"), " a b");
  EXPECT_EQ(CollapseBlanks("\t"), " ");
  EXPECT_EQ(CollapseBlanks("a\xA0\xA0"
                           "b "),
            "a b ");
  // Positions count from 1. The search begins at the given position, so the "<B" at 2 is skipped
  // and the one at 5 is found. 0 means not found, an empty pattern, or a start past the end.
  EXPECT_EQ(PosFrom("<B", "a<Bc<B", 3), 5);
  EXPECT_EQ(PosFrom("<B", "a<B", 3), 0);
  EXPECT_EQ(PosFrom("<B", "a<B", 2), 2);
  EXPECT_EQ(PosFrom("", "abc", 1), 0);
  EXPECT_EQ(PosFrom("c", "abc", 4), 0);
  // Empty input gives empty output instead of failing.
  EXPECT_EQ(LastChar(""), "");
  EXPECT_EQ(DropLastChar(""), "");
  EXPECT_EQ(LastChar("?"), "?");
  EXPECT_EQ(DropLastChar("?"), "");
}

TEST(Letters, IsCandidateWordFollowsTheOptions) {
  struct Case {
    bool collect, checkZuv;
    const char* word;
    bool expected;
  };
  // Outside collect mode, any word with е or Е is a candidate, and ё words are candidates only
  // with CheckZuv1. In collect mode only ё words with CheckZuv1 qualify. The empty word never
  // does.
  const Case cases[] = {
      {false, false, "все", true}, {false, false, "Ещё", true}, {false, false, "ёж", false},
      {false, true, "ёж", true},   {true, false, "все", false}, {true, false, "ёж", false},
      {true, true, "ЁЖ", true},    {true, true, "все", false},  {false, true, "", false},
  };
  // Restored afterwards because the options are program-wide and other tests read them.
  const TEngineOptions saved = EngineOptions;
  for (const Case& c : cases) {
    EngineOptions.CollectMode = c.collect;
    EngineOptions.CheckZuv1 = c.checkZuv;
    EXPECT_EQ(IsCandidateWord(c.word), c.expected) << c.word << c.collect << c.checkZuv;
  }
  EngineOptions = saved;
}

TEST(Letters, PluralEnding) {
  // Form 1 is for numbers ending in 1 except 11, and 111 too. Form 2 is for endings 2 to 4 except
  // 12 to 14. Anything else, 0 and 1000 included, takes form 3.
  const std::pair<int, int> forms[] = {{1, 1},  {21, 1}, {101, 1}, {2, 2},   {3, 2},
                                       {4, 2},  {22, 2}, {0, 3},   {5, 3},   {11, 3},
                                       {12, 3}, {14, 3}, {111, 3}, {112, 3}, {1000, 3}};
  // Row kind-1 holds the three endings for one word family, and the test checks every kind for
  // every number.
  const char* const endings[3][3] = {{"а", "ы", ""}, {"о", "а", ""}, {"е", "я", "й"}};
  for (const auto& [n, form] : forms)
    for (int kind = 1; kind <= 3; ++kind)
      EXPECT_EQ(PluralEnding(n, kind), endings[kind - 1][form - 1]) << n << " " << kind;
}

}  // namespace
}  // namespace zuv
