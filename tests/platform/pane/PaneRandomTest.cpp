// Random runs of edits, format changes and reads on both panes at once: the Qt pane keeps
// lookups and format changes back for speed, and must still answer every call as the
// in-memory pane does.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/MemoryPane.h"
#include "platform/pane/RichEdit.h"
#include "tests/support/PaneDefaultFormat.h"

namespace zuv {
namespace {

// Compares only colour, back colour and bold, the three fields that the random steps set; the
// label tells which run, step and offset failed.
void ExpectSameFormat(const TCharFormat& memory, const TCharFormat& qt, const std::string& where) {
  EXPECT_EQ(memory.Color, qt.Color) << where;
  EXPECT_EQ(memory.BackColor, qt.BackColor) << where;
  EXPECT_EQ(memory.Bold, qt.Bold) << where;
}

// Each of 40 runs builds both panes from the same text and default format, then applies 60 random
// steps to both in the same order, and after each step checks that text, selection, formats and
// line lookups agree; a mismatch in text, position or lines stops the test through ASSERT.
TEST(PaneRandom, BothPanesAgreeAfterEveryRun) {
  const std::string start = "еще одна строка\r\nвсе\r\n\r\nее елка, еж и ель\r\nконец";
  const char* const texts[] = {"ё", "Ё", "е", "ёж", "", "\r\n", "x\r\ny"};
  const TColor colours[] = {0xFF0000, 0x0000FF, 0x00FF00};
  // A fixed seed makes every run repeat exactly, so the "run N step M" label of a failure can be
  // traced again.
  std::mt19937 random(20261215);
  for (int run = 0; run < 40; ++run) {
    TMemoryPane memory(start, PaneDefaultFormat());
    TRichEdit qt;
    qt.SetDefaultFormat(PaneDefaultFormat());
    qt.SetText(start);
    TEditorPane* panes[] = {&memory, &qt};
    for (int step = 0; step < 60; ++step) {
      // The length is read before the step, so a and the later probe lie in 0..length; a step that
      // shortens the text can leave the probe past the new end, which exercises clipping on both
      // panes.
      const int length = memory.TextLength();
      // Values 0 to 7: cases 4 and 5 both replace the selection, so replacement is drawn twice as
      // often, and 7 falls to the default that flushes held-back work.
      const int op = static_cast<int>(random() % 8);
      const int a = static_cast<int>(random() % static_cast<unsigned>(length + 1));
      // b in 0..3 serves as a selection length, as a colour index through b % 3 and as the bold
      // switch through b % 2.
      const int b = static_cast<int>(random() % 4);
      const std::string where = "run " + std::to_string(run) + " step " + std::to_string(step);
      for (TEditorPane* p : panes) {
        switch (op) {
          case 0:
            p->SetSelStart(a);
            break;
          case 1:
            p->SetSelLength(b);
            break;
          case 2:
            p->SetSelColor(colours[b % 3]);
            break;
          case 3: {
            TCharFormat bold;
            bold.Bold = b % 2 == 0;
            p->SetSelFormat(bold, fmBold);
            break;
          }
          case 4:
          case 5:
            // (a + b) % 7 picks any of the seven texts, including the empty one, which deletes the
            // selection, and those with breaks, which change the line count.
            p->SetSelText(texts[(a + b) % 7]);
            break;
          case 6:
            p->SetSelBackColor(colours[b % 3]);
            break;
          default:
            p->FlushEdits();
        }
      }
      ASSERT_EQ(memory.Text(), qt.Text()) << where;
      ASSERT_EQ(memory.SelStart(), qt.SelStart()) << where;
      ASSERT_EQ(memory.SelLength(), qt.SelLength()) << where;
      ExpectSameFormat(memory.SelFormat(), qt.SelFormat(), where + " selection");
      const int probe = static_cast<int>(random() % static_cast<unsigned>(length + 1));
      ExpectSameFormat(memory.CharFormatAt(probe), qt.CharFormatAt(probe),
                       where + " at " + std::to_string(probe));
      const int line = memory.LineFromChar(probe);
      ASSERT_EQ(memory.LineFromChar(probe), qt.LineFromChar(probe)) << where;
      ASSERT_EQ(memory.LineIndex(line), qt.LineIndex(line)) << where;
      ASSERT_EQ(memory.Line(line), qt.Line(line)) << where;
    }
    // The Qt pane is flushed and every character compared, catching held-back format changes that
    // one probe per step can miss.
    qt.FlushEdits();
    for (int i = 0; i < memory.TextLength(); ++i)
      ExpectSameFormat(memory.CharFormatAt(i), qt.CharFormatAt(i),
                       "run " + std::to_string(run) + " end at " + std::to_string(i));
  }
}

}  // namespace
}  // namespace zuv
