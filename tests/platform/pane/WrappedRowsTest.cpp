// The rows a line wraps into, at most, counted letter by letter: every letter 1 pixel wide
// here, a blank 1, so that the rows can be counted by eye; a row may begin with a letter, not
// with punctuation.
#include <gtest/gtest.h>

#include <string>

#include "platform/pane/LayoutLimit.h"

namespace zuv {
namespace {

int64_t RowsOf(const std::string& line, int width) {
  TWrappedRows rows(width);
  for (const char c : line) {
    if (c == ' ') {
      rows.Blank(1);
    } else {
      rows.Letter(1, c != '!' && c != ')');
    }
  }
  rows.EndLine();
  return rows.Rows();
}

TEST(WrappedRows, BreaksOnlyAtBlanksAndHangsThem) {
  const struct {
    const char* Name;
    std::string Line;
    int Width;
    int64_t Rows;
  } cases[] = {
      {"empty line", "", 10, 1},
      {"fits exactly", "абв где", 7, 1},
      {"a word to the next row", "абв где", 6, 2},
      {"blanks at a break hang", "абв       где", 3, 2},
      {"leading blanks count", "   абв", 5, 2},
      {"a word too wide starts its own row, broken anywhere", "аб вгдежзи", 4, 3},
      {"a word too wide for any row", "абвгдежзик", 3, 4},
      {"trailing blanks add nothing", "абв     ", 3, 1},
      {"no break before punctuation", "аб ! в", 4, 2},
      {"a word with blanks it cannot break at, too wide", "абв ) где", 4, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(RowsOf(c.Line, c.Width), c.Rows);
  }
}

// Rows of several lines add up, and a letter wider than the row still takes a row.
TEST(WrappedRows, CountsEveryLineAndAWideLetter) {
  TWrappedRows rows(5);
  for (int i = 0; i < 3; ++i) {
    rows.Letter(1);
    rows.EndLine();
  }
  rows.Letter(9);
  rows.EndLine();
  EXPECT_EQ(rows.Rows(), 4);
}

}  // namespace
}  // namespace zuv
