// Undo of asked replacements: the records a pass leaves, their caption, and the undo step
// that puts one letter back in its own colour, newest first.
#include <gtest/gtest.h>

#include "core/UndoStacks.h"
#include "tests/core/EngineFixture.h"

namespace zuv {
namespace {

// Of the three dictionary lines, the tests show that the words from "всё?" and "трёхведёрный?" are
// asked, while "ещё" is replaced with no question and so leaves no record.
class UndoStacksTest : public EngineFixture {
 protected:
  UndoStacksTest() { AddDicLines({"всё?", "ещё", "трёхведёрный?"}); }

  // The records the pass gave the host, pushed as the window pushes them.
  void TakeRecords() {
    // The record pushed last is the first one UndoLastChange takes back; in the two-letter test
    // this is offset 7 before offset 2.
    for (const auto& r : host.UndoRecords)
      undo.PushUndo(r.WordStart, r.CharPos, r.OldChar, r.OldColor, r.OldWord, r.NewWord);
  }
  // The selection shrinks back to zero length, so the caret stays at offset with nothing selected.
  void Paint(int offset, TColor color) {
    pane.SetSelStart(offset);
    pane.SetSelLength(1);
    pane.SetSelColor(color);
    pane.SetSelLength(0);
  }
  TColor ColorAt(int offset) const { return pane.CharFormatAt(offset).Color; }

  TUndoStacks undo;
};

// In "и все будет" offset 4 is the е of "все"; painting it green shows the undo restoring the
// stored colour rather than black.
TEST_F(UndoStacksTest, AnAskedReplacementIsTakenBackInItsOldColour) {
  pane.SetText("и все будет");
  Paint(4, clGreen);
  host.Answers = {arZuv};
  engine.ScanText(0, 1);
  ASSERT_EQ(pane.Text(), "и всё будет");
  ASSERT_EQ(ColorAt(4), clBlue);
  TakeRecords();
  ASSERT_EQ(undo.Count(), 1);
  EXPECT_EQ(undo.UndoCaption(), "Откат \"все -> всё\"");

  // The caret is put at the end of the text (offset 11), so the check below shows that undo moves
  // it to the word's start at offset 2.
  pane.SetSelStart(11);
  undo.UndoLastChange(pane);
  EXPECT_EQ(pane.Text(), "и все будет");
  EXPECT_EQ(ColorAt(4), clGreen);
  // The neighbouring letter с stays black, so only the one recorded letter is recoloured.
  EXPECT_EQ(ColorAt(3), clBlack);
  EXPECT_EQ(pane.SelStart(), 2);  // the word's start
  EXPECT_EQ(pane.SelLength(), 0);
  EXPECT_FALSE(undo.HasRecords());
  EXPECT_EQ(undo.UndoCaption(), "Откат");
}

TEST_F(UndoStacksTest, AWordReplacedWithoutAQuestionLeavesNoRecord) {
  Run("еще", {});
  EXPECT_EQ(pane.Text(), "ещё");
  EXPECT_TRUE(host.UndoRecords.empty());
}

TEST_F(UndoStacksTest, TwoLettersOfOneWordComeBackOneStepEachLastFirst) {
  // The two е letters sit at offsets 2 and 7, each painted its own colour so that each undo step
  // can be traced on its own.
  pane.SetText("трехведерный");
  Paint(2, clRed);
  Paint(7, clGreen);
  host.Answers = {arZuv};
  engine.ScanText(0, 1);
  ASSERT_EQ(pane.Text(), "трёхведёрный");
  TakeRecords();
  ASSERT_EQ(undo.Count(), 2);
  EXPECT_EQ(undo.UndoCaption(), "Откат \"трехведерный -> трёхведёрный\"");

  // The caption does not change because the record left holds the same old and new word.
  undo.UndoLastChange(pane);
  EXPECT_EQ(pane.Text(), "трёхведерный");
  EXPECT_EQ(ColorAt(7), clGreen);
  EXPECT_EQ(ColorAt(2), clBlue);
  EXPECT_EQ(undo.UndoCaption(), "Откат \"трехведерный -> трёхведёрный\"");
  undo.UndoLastChange(pane);
  EXPECT_EQ(pane.Text(), "трехведерный");
  EXPECT_EQ(ColorAt(2), clRed);
  EXPECT_FALSE(undo.HasRecords());
}

TEST_F(UndoStacksTest, AnEmptyStackUndoesNothingAndClearingEmptiesAll) {
  pane.SetText("все");
  pane.SetSelStart(1);
  undo.UndoLastChange(pane);
  EXPECT_EQ(pane.Text(), "все");
  EXPECT_EQ(pane.SelStart(), 1);

  // The arguments are word start, letter offset, old letter, old colour, old word and new word;
  // the caption follows the newest record.
  undo.PushUndo(0, 2, 'е', clBlack, "все", "всё");
  undo.PushUndo(4, 6, 'е', clBlack, "еще", "ещё");
  EXPECT_EQ(undo.UndoCaption(), "Откат \"еще -> ещё\"");
  undo.ClearUndo();
  EXPECT_FALSE(undo.HasRecords());
  EXPECT_TRUE(undo.UndoChars.empty());
  EXPECT_TRUE(undo.UndoOldWords.empty());
  EXPECT_EQ(undo.UndoWordStarts.Count(), 0);
  EXPECT_EQ(undo.UndoCaption(), "Откат");
}

}  // namespace
}  // namespace zuv
