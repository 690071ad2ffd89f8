/*
 * Checks TRegExpr on Cyrillic text: table-driven find cases, error reporting, stepping through
 * successive matches with ExecNext, and the ExpandRussianRanges rewrite of bracket classes. Each
 * find case sets the six modifier flags from a string of letters, then the expression, then the
 * input, and calls ExecPos from a 1-based start. Positions and lengths count characters, and a CR
 * LF counts as two: in "все\r\nещё" the match of ^ещ starts at 6, since в, с, е, CR and LF take
 * positions 1 to 5. A bad expression must leave MatchPos at -1 and a message naming TRegExpr in
 * ErrorText.
 */
#include "platform/regexpr/RegExpr.h"

#include <gtest/gtest.h>

#include "platform/regexpr/RussianRanges.h"

namespace zuv {
namespace {

// One find case. The letters in Modifiers turn flags on, From is the 1-based start handed to
// ExecPos, and a Pos of -1 means no match is expected, in which case Len is -1 too, since that is
// what MatchLen must then return.
struct TFindCase {
  const char* Name;
  const char* Modifiers;  // the modifiers switched on; the others are off
  std::string Expression;
  std::string Input;
  int From;
  int Pos;  // 1-based; -1: no match
  int Len;
};

class RegExprFind : public ::testing::TestWithParam<TFindCase> {};

TEST_P(RegExprFind, Finds) {
  // Each flag is on when its letter occurs anywhere in Modifiers, so the order and repeats of
  // letters do not matter; the flags are all set before SetExpression and SetInputString.
  const TFindCase& c = GetParam();
  TRegExpr re;
  const std::string m = c.Modifiers;
  re.ModifierI = m.find('i') != std::string::npos;
  re.ModifierM = m.find('m') != std::string::npos;
  re.ModifierS = m.find('s') != std::string::npos;
  re.ModifierG = m.find('g') != std::string::npos;
  re.ModifierR = m.find('r') != std::string::npos;
  re.ModifierX = m.find('x') != std::string::npos;
  re.SetExpression(c.Expression);
  re.SetInputString(c.Input);
  // ExecPos must return true exactly when a match is expected, while ErrorText must stay empty
  // even when nothing matches, so a search that finds nothing is told apart from an expression
  // that failed to compile.
  EXPECT_EQ(re.ExecPos(c.From), c.Pos >= 0);
  EXPECT_EQ(re.ErrorText(), "");
  EXPECT_EQ(re.MatchPos(), c.Pos);
  EXPECT_EQ(re.MatchLen(), c.Len);
}

// The find command's object: m, s, g and r on, x off; i follows the match-case box.
INSTANTIATE_TEST_SUITE_P(
    RegExpr, RegExprFind,
    ::testing::Values(TFindCase{"LineStartWithM", "msgr", "^ещ", "все\r\nещё", 1, 6, 2},
                      TFindCase{"LineStartWithoutM", "sgr", "^ещ", "все\r\nещё", 1, -1, -1},
                      TFindCase{"LineEndBeforeCrLf", "msgr", "все$", "все\r\nещё", 1, 1, 3},
                      TFindCase{"LineEndBeforeCr", "msgr", "а$", "а\rб", 1, 1, 1},
                      TFindCase{"SmallRangeTakesYo", "msgr", "[а-я]+", "  ёлочка!", 1, 3, 6},
                      TFindCase{"CapitalRangeTakesYo", "msgr", "[А-Я]+", "xЁЛКА", 1, 2, 4},
                      TFindCase{"WholeRangeTakesBoth", "msgr", "^[а-Я]+$", "ЁёЯяАа", 1, 1, 6},
                      TFindCase{"NegatedRange", "msgr", "[^а-я]", "ёжX", 1, 3, 1},
                      TFindCase{"WithoutRYoIsOutside", "msg", "[а-я]+", "ёлка", 1, 2, 3},
                      TFindCase{"EscapedRangeUntouched", "msgr", "[а\\-я]+", "ё-я", 1, 2, 2},
                      TFindCase{"WordCharsAreCyrillic", "msgr", "\\w+", "«Ёжик»", 1, 2, 4},
                      TFindCase{"WordBoundary", "msgr", "\\bвсе\\b", "всеми все", 1, 7, 3},
                      TFindCase{"PosixAlpha", "msgr", "[[:alpha:]]+", "12ёж3", 1, 3, 2},
                      TFindCase{"CaseInsensitive", "imsgr", "ещё", "ЕЩЁ", 1, 1, 3},
                      TFindCase{"CaseSensitive", "msgr", "ещё", "ЕЩЁ ещё", 1, 5, 3},
                      TFindCase{"DotTakesLineBreaksWithS", "msgr", "а.+б", "а\r\nб", 1, 1, 4},
                      TFindCase{"DotStopsAtLineBreaksWithoutS", "mgr", "а.+б", "а\r\nб", 1, -1, -1},
                      TFindCase{"Greedy", "msgr", "а.*б", "аxбxб", 1, 1, 5},
                      TFindCase{"NotGreedy", "msr", "а.*б", "аxбxб", 1, 1, 3},
                      TFindCase{"Extended", "msgrx", "ё ж # comment [а-я", "ёж", 1, 1, 2},
                      TFindCase{"ExtendedCommentWithClass", "msgrx", "[а-я]+ # а-я", "ёж", 1, 1, 2},
                      TFindCase{"FromPosition", "msgr", "ё", "ёёё", 2, 2, 1},
                      TFindCase{"FromPositionKeepsLookBehind", "msgr", "(?<=ж)ё", "жёё", 2, 2, 1},
                      TFindCase{"FromBeyondTheText", "msgr", "b?", "ab", 4, -1, -1},
                      TFindCase{"EmptyMatchAtTheEnd", "msgr", "$", "ab", 3, 3, 0},
                      TFindCase{"PositionsAfterLineBreaks", "msgr", "ё", "а\r\nб\r\nё", 1, 7, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

// SetExpression alone reports nothing; the failure shows at Exec, which returns false, puts a
// message naming TRegExpr in ErrorText and leaves MatchPos at -1. The same object is reused for
// every bad expression.
TEST(RegExpr, BadExpressionIsReported) {
  TRegExpr re;
  for (const std::string bad : {"(", "[а-", "a{2,1}", "*", "\\"}) {
    SCOPED_TRACE(bad);
    re.SetExpression(bad);
    EXPECT_FALSE(re.Exec("text"));
    EXPECT_NE(re.ErrorText().find("TRegExpr"), std::string::npos);
    EXPECT_EQ(re.MatchPos(), -1);
  }
  // An empty expression is an error too, though only a non-empty message is required of it.
  re.SetExpression("");
  EXPECT_FALSE(re.Exec("text"));
  EXPECT_FALSE(re.ErrorText().empty());
  re.ModifierR = false;
  re.SetExpression("[а-Я]");  // a reversed range without the Russian ranges
  EXPECT_FALSE(re.Exec("ё"));
  EXPECT_FALSE(re.ErrorText().empty());
  // A good expression after the failures must clear ErrorText back to empty, so an error does not
  // stick to the object.
  re.SetExpression("ё");
  EXPECT_TRUE(re.Exec("ё"));
  EXPECT_EQ(re.ErrorText(), "");
}

// With ё* over "aёёb": an empty match at 1 before a, then ёё at 2 with length 2, then empty
// matches at 4 before b and at 5 past the end. No empty match is reported at 4 straight after the
// ёё ends there, and after an empty match the search moves on one character; the walk ends when
// ExecNext finds nothing more.
TEST(RegExpr, ExecNextWalksThroughMatchesAndEmptyOnes) {
  TRegExpr re;
  re.SetExpression("ё*");
  ASSERT_TRUE(re.Exec("aёёb"));
  std::vector<std::pair<int, int>> found;
  do
    found.emplace_back(re.MatchPos(), re.MatchLen());
  while (re.ExecNext());
  EXPECT_EQ(found, (std::vector<std::pair<int, int>>{{1, 0}, {2, 2}, {4, 0}, {5, 0}}));
  // Group 2 takes no part in the match on "жё", so its position is -1, while group 1 holds the
  // captured letter.
  re.SetExpression("(ё)(x)?");
  ASSERT_TRUE(re.Exec("жё"));
  EXPECT_EQ(re.Match(1), "ё");
  EXPECT_EQ(re.MatchPos(2), -1);
}

// Only а-я and А-Я ranges inside a bracket class gain ё or Ё; a range outside a class, an escaped
// bracket and text between \Q and \E stay as they are, while a class opened by [] or [\] still
// counts. A reversed а-Я becomes the whole alphabet, А-яЁё, and a POSIX class inside does not end
// the class. With the second argument true, # starts a comment to the line end, so the [ in it
// opens nothing. An unfinished class or a lone backslash comes back unchanged.
TEST(RussianRanges, OnlyLiteralRangesInClassesAreWidened) {
  EXPECT_EQ(ExpandRussianRanges("а-я[а-я][А-Я][а-Я][^а-яa-z]", false),
            "а-я[а-яё][А-ЯЁ][А-яЁё][^а-яёa-z]");
  EXPECT_EQ(ExpandRussianRanges("\\[а-я][\\]а-я]\\Q[а-я]\\E[]а-я]", false),
            "\\[а-я][\\]а-яё]\\Q[а-я]\\E[]а-яё]");
  EXPECT_EQ(ExpandRussianRanges("[[:alpha:]а-я]", false), "[[:alpha:]а-яё]");
  EXPECT_EQ(ExpandRussianRanges("# [\n[а-я]", true), "# [\n[а-яё]");
  EXPECT_EQ(ExpandRussianRanges("[а-", false), "[а-");
  EXPECT_EQ(ExpandRussianRanges("\\", false), "\\");
}

}  // namespace
}  // namespace zuv
