// The in-memory pane. Its behaviour shared with the Qt pane is checked on both panes by the
// platform's pane table; here: the cases the engine leans on most, and a random run of edits
// against a plain string, which catches any drift of the incremental line index.
#include "core/MemoryPane.h"

#include <gtest/gtest.h>

#include <random>

namespace zuv {
namespace {

TCharFormat Colored(TColor color, int size = 10) {
  TCharFormat f;
  f.Color = color;
  f.Size = size;
  return f;
}

TEST(MemoryPane, LinesAndOffsets) {
  TMemoryPane pane("один\r\nдва\r\n\r\nтри");
  EXPECT_EQ(pane.LineCount(), 4);
  EXPECT_EQ(pane.Line(1), "два");
  EXPECT_EQ(pane.Line(2), "");
  EXPECT_EQ(pane.Line(4), "");
  EXPECT_EQ(pane.LineIndex(0), 0);
  EXPECT_EQ(pane.LineIndex(1), 6);
  EXPECT_EQ(pane.LineIndex(3), 13);
  EXPECT_EQ(pane.LineIndex(4), -1);
  EXPECT_EQ(pane.LineIndex(-2), -1);
  EXPECT_EQ(pane.LineFromChar(4), 0);  // CR
  EXPECT_EQ(pane.LineFromChar(5), 0);  // LF
  EXPECT_EQ(pane.LineFromChar(6), 1);
  EXPECT_EQ(pane.LineFromChar(999), 3);
  EXPECT_EQ(pane.TextLength(), 16);
  pane.SetSelStart(8);
  EXPECT_EQ(pane.LineIndex(-1), 6);  // the caret's line
}

TEST(MemoryPane, EmptyLastLineIsNotCounted) {
  TMemoryPane empty("");
  EXPECT_EQ(empty.LineCount(), 0);
  EXPECT_EQ(empty.LineIndex(0), 0);
  EXPECT_EQ(empty.LineIndex(1), -1);
  TMemoryPane ended("a\r\n");
  EXPECT_EQ(ended.LineCount(), 1);
  EXPECT_EQ(ended.LineIndex(1), 3);  // the control's empty last line still has a start
  EXPECT_EQ(ended.Text(), "a\r\n");
  TMemoryPane lone("a\nb\rc");
  EXPECT_EQ(lone.Text(), "a\r\nb\r\nc");
}

TEST(MemoryPane, ReplacementTakesTheFormatOfWhatItReplaces) {
  TMemoryPane pane("все ещё");
  pane.SetSelStart(4);
  pane.SetSelLength(3);
  pane.SetSelFormat(Colored(clGreen, 30), fmColor | fmSize);
  pane.SetSelStart(6);
  pane.SetSelLength(1);
  pane.SetSelText("е");
  EXPECT_EQ(pane.Text(), "все еще");
  EXPECT_EQ(pane.CharFormatAt(6), Colored(clGreen, 30));
  EXPECT_EQ(pane.CharFormatAt(3), Colored(clBlack));
  EXPECT_EQ(pane.SelStart(), 7);
  EXPECT_EQ(pane.SelLength(), 0);
  // Insertion point: the character before the caret, or a format set there just before.
  pane.SetSelText("ж");
  EXPECT_EQ(pane.CharFormatAt(7), Colored(clGreen, 30));
  pane.SetSelStart(0);
  pane.SetSelColor(clRed);
  EXPECT_EQ(pane.SelColor(), clRed);
  pane.SetSelText("X");
  EXPECT_EQ(pane.CharFormatAt(0).Color, clRed);
  EXPECT_EQ(pane.CharFormatAt(1).Color, clBlack);
}

TEST(MemoryPane, SelectionIsClippedAndKeepsLineBreaksWhole) {
  TMemoryPane pane("ab\r\ncd");
  pane.SetSelStart(3);  // on the LF: moves onto the CR
  EXPECT_EQ(pane.SelStart(), 2);
  pane.SetSelLength(100);
  EXPECT_EQ(pane.SelLength(), 4);
  EXPECT_EQ(pane.SelText(), "\r\ncd");
  pane.SetSelStart(5);
  pane.SetSelLength(-4);
  EXPECT_EQ(pane.SelStart(), 1);
  EXPECT_EQ(pane.SelLength(), 4);
  pane.SetSelText("1\r\n2\r\n3");
  EXPECT_EQ(pane.Text(), "a1\r\n2\r\n3d");
  EXPECT_EQ(pane.SelStart(), 8);
  EXPECT_EQ(pane.LineCount(), 3);
  pane.SetSelStart(-5);
  EXPECT_EQ(pane.SelStart(), 0);
}

TEST(MemoryPane, FormatOfALineBreakAndOfTheEnd) {
  TMemoryPane pane("ab\r\n\r\ncd");
  pane.SetSelStart(1);
  pane.SetSelLength(3);  // "b" and the first line break
  pane.SetSelColor(clBlue);
  EXPECT_EQ(pane.CharFormatAt(2).Color, clBlue);
  EXPECT_EQ(pane.CharFormatAt(4).Color, clBlack);
  pane.SetSelStart(4);  // an empty line: the break before it
  EXPECT_EQ(pane.SelColor(), clBlue);
  pane.SetSelStart(6);  // a line with text: its first character
  EXPECT_EQ(pane.SelColor(), clBlack);
  EXPECT_EQ(pane.CharFormatAt(8).Color, clBlack);  // the end: the last character's
}

// Random edits against a plain string with CR LF breaks: the line index, the offsets and the
// text must never drift apart.
TEST(MemoryPane, RandomEditsAgreeWithAPlainText) {
  std::mt19937 random(20240607);
  const char* const inserts[] = {"", "ё", "слово", "\r\n", "а\r\nб", "\r\n\r\n", "xy\r\n"};
  TMemoryPane pane("первая\r\nвторая\r\n\r\nчетвёртая");
  std::string model = pane.Text();
  auto clip = [&](int o) {
    o = std::clamp(o, 0, static_cast<int>(model.size()));
    if (o > 0 && o < static_cast<int>(model.size()) && model[o] == '\n' && model[o - 1] == '\r')
      --o;
    return o;
  };
  for (int step = 0; step < 3000; ++step) {
    const int from = clip(static_cast<int>(random() % (model.size() + 3)));
    const int to = clip(from + static_cast<int>(random() % 8));
    const std::string text = inserts[random() % std::size(inserts)];
    pane.SetSelStart(from);
    pane.SetSelLength(to - from);
    ASSERT_EQ(pane.SelText(), model.substr(from, to - from));
    pane.SetSelText(text);
    model.replace(from, to - from, text);
    ASSERT_EQ(pane.SelStart(), from + static_cast<int>(text.size()));
    ASSERT_EQ(pane.TextLength(), static_cast<int>(model.size()));
    if (step % 50 != 0) continue;
    ASSERT_EQ(pane.Text(), model);
    int start = 0;
    for (int line = 0;; ++line) {
      ASSERT_EQ(pane.LineIndex(line), start) << line;
      const size_t end = model.find("\r\n", start);
      const std::string expected = model.substr(start, end - start);
      ASSERT_EQ(pane.Line(line), expected);
      for (int o = start; o <= static_cast<int>(std::min(end + 1, model.size() - 1)); ++o)
        ASSERT_EQ(pane.LineFromChar(o), line) << o;
      if (end == std::string::npos) {
        ASSERT_EQ(pane.LineCount(), expected.empty() ? line : line + 1);
        ASSERT_EQ(pane.LineIndex(line + 1), -1);
        break;
      }
      start = static_cast<int>(end) + 2;
    }
  }
}

}  // namespace
}  // namespace zuv
