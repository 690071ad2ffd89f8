// The dictionary editor's checks of a list of lines: mode, line check, order check, error
// search and repeated lines.
#include "core/DicChecks.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

// A null message marks a good line, for which the check must leave the message empty.
struct LineCase {
  const char* line;
  bool combi;
  const char* message;  // nullptr: good
};

TEST(DicChecks, LineCheckInBothModes) {
  const LineCase cases[] = {
      {"ёж", false, nullptr},
      {"еж", false, "Ошибка: строка без Ё"},
      {"ёЖ", false, "Ошибка: неверный регистр"},
      {"Ёлка", false, nullptr},
      {"ёж-ик", false, "Ошибка: некорректное слово"},
      {"полёт*?", false, nullptr},
      {"*рублёв*", false, nullptr},
      {"#ёж", false, "Ошибка: некорректное слово"},
      {"", false, ""},
      {"всё равно", true, nullptr},
      {"все-таки", true, nullptr},
      {"так что", true, "Ошибка: строка без Е/Ё"},
      {"всё равно и так же", true, "Ошибка: словосочетание длиной более 3 слов"},
      {"всё", true, nullptr},
      {"", true, ""},
  };
  // The message is seeded so that a check which failed to overwrite it would show.
  for (const LineCase& c : cases) {
    std::string message = "left over";
    // True means bad; the limit passed here is three words for combination mode, and an empty line
    // counts as bad with an empty message.
    const bool bad = CheckDicLine(c.line, c.combi, 3, message);
    EXPECT_EQ(bad, c.message != nullptr) << c.line;
    EXPECT_EQ(message, c.message ? c.message : "") << c.line;
  }
}

// Only the first hundred lines decide: a combination at index 100 does not switch the mode, one at
// index 50 does, and an empty list is word mode.
TEST(DicChecks, ModeComesFromTheFirstHundredLines) {
  TDicLines words(100, "ёж");
  words[3] = "# a comment with blanks";
  words[4] = "";
  EXPECT_FALSE(DetectCombiDic(words));
  TDicLines late = words;
  late.push_back("все-таки");
  EXPECT_FALSE(DetectCombiDic(late));
  words[50] = "все-таки";
  EXPECT_TRUE(DetectCombiDic(words));
  EXPECT_FALSE(DetectCombiDic({}));
}

// Comments and empty lines are not counted; the five word forms include the out-of-order "ёж" and
// "всё", and only the first break is kept.
TEST(DicChecks, OrderCheckCountsAndFindsTheFirstBreak) {
  const TDicLines lines = {"#hdr", "*рублёв*", "ёж", "", "ёлка", "ёж", "ёжик", "всё"};
  const TOrderCheck check = CheckDicOrder(lines);
  EXPECT_EQ(check.Counts.WordFormCount, 5);
  EXPECT_EQ(check.Counts.RuleCount, 1);
  EXPECT_EQ(check.FirstOrderError, 5);  // «ёж» below «ёлка»; «всё» is not reported again
  EXPECT_EQ(DicCountsText(check.Counts), "Словоформ/сочетаний: 5, правил: 1");
  EXPECT_EQ(OrderErrorText("ёж"), "Порядок слов в словаре нарушен словом \"ёж\"");
  // Equal neighbours and a trailing "?" keep the order; a comment is compared with nothing.
  EXPECT_EQ(CheckDicOrder({"Ёж", "ёж", "ёж?", "# z", "ёлка"}).FirstOrderError, -1);
  // "полёт*?" is a rule, yet it still takes part in the order check against the word form after
  // it.
  EXPECT_EQ(CheckDicOrder({"полёт*?", "полёт?"}).FirstOrderError, 1);
}

struct SearchCase {
  const char* name;
  TDicLines lines;
  int start;
  // When no line is found, StopLine must equal the list's size, meaning the search ran to the end.
  int line;  // -1: none
  const char* message;
};

// Starting at a line still compares it with the line above, and a comment line breaks that
// comparison.
TEST(DicChecks, ErrorSearchFromALine) {
  const SearchCase cases[] = {
      {"Repeat", {"ёж", "ёж?"}, 0, 1, "Ошибка: повторение слова"},
      {"Order", {"ёж", "всё"}, 0, 1, "Ошибка: нарушен порядок слов"},
      {"FirstLineOnlyChecked", {"ёж", "всё"}, 1, 1, "Ошибка: нарушен порядок слов"},
      {"BadLine", {"всё", "еж"}, 0, 1, "Ошибка: строка без Ё"},
      {"ComparedWithTheCommentAbove", {"ёлка", "# комментарий", "ёж"}, 0, -1, ""},
      {"CommentsSkipped", {"# x", "# x"}, 0, -1, ""},
      {"StartPastTheEnd", {"еж"}, 1, -1, ""},
      {"NoError", {"всё", "ёж", "ёлка"}, 0, -1, ""},
  };
  for (const SearchCase& c : cases) {
    // Word mode, three words at most, with neither a stop poll nor a progress callback.
    const TDicErrorSearch search = FindNextDicError(c.lines, c.start, false, 3, nullptr, nullptr);
    EXPECT_EQ(search.Line, c.line) << c.name;
    if (c.line >= 0) {
      EXPECT_EQ(search.Message, c.message) << c.name;
    } else {
      EXPECT_EQ(search.StopLine, static_cast<int>(c.lines.size())) << c.name;
    }
    EXPECT_FALSE(search.Stopped) << c.name;
  }
}

// Seven hundred comment lines from index 250: one poll per line, so the 400th poll stops at 649,
// and progress passes only the lines whose index is a multiple of 300.
TEST(DicChecks, ErrorSearchStopsAndShowsEvery300thLine) {
  TDicLines lines(700, "ёж");
  for (size_t i = 0; i < lines.size(); ++i)
    lines[i] = std::string("#").append(std::to_string(i));
  std::vector<std::string> shown;
  int polls = 0;
  const TDicErrorSearch search = FindNextDicError(
      lines, 250, false, 3, [&] { return ++polls == 400; },
      [&](const std::string& line) { shown.push_back(line); });
  EXPECT_TRUE(search.Stopped);
  EXPECT_EQ(search.StopLine, 250 + 399);
  EXPECT_EQ(shown, (std::vector<std::string>{"#300", "#600"}));
}

// Only exact repeats are deleted (indexes 1, 2 and 10); "ёж?" and "Ёж" differ from "ёж", and
// repeated comments and empty lines stay.
TEST(DicChecks, RepeatedLinesGoCommentsStay) {
  const TDuplicateSearch search = FindDuplicateLines(
      {"ёж", "ёж", "ёж", "ёж?", "Ёж", "#x", "#x", "", "", "*ёж", "*ёж"}, nullptr, nullptr);
  EXPECT_EQ(search.Deleted, (std::vector<int>{1, 2, 10}));
  EXPECT_EQ(search.Counts.WordFormCount, 3);
  EXPECT_EQ(search.Counts.RuleCount, 1);
  EXPECT_EQ(DuplicatesText(search), "Словоформ/сочетаний: 3, правил: 1, удалено дублей: 3");
}

// Stopped at the third poll, the result keeps the one deletion and the counts of the lines scanned
// so far, and its text leads with the interruption.
TEST(DicChecks, StoppedDuplicateSearchKeepsWhatItFound) {
  int polls = 0;
  const TDuplicateSearch search = FindDuplicateLines(
      {"ёж", "ёж", "ёлка", "ёлка"}, [&] { return ++polls == 3; }, nullptr);
  EXPECT_TRUE(search.Stopped);
  EXPECT_EQ(search.Deleted, std::vector<int>{1});
  EXPECT_EQ(search.Counts.WordFormCount, 1);
  EXPECT_EQ(DuplicatesText(search),
            "Операция прервана. Словоформ/сочетаний: 1, правил: 0, удалено дублей: 1");
}

}  // namespace
}  // namespace zuv
