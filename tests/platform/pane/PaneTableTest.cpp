// One table of behaviour run on both editor panes: the engine runs on the in-memory pane in
// tests and on the Qt pane in the program, so they must agree on every operation.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/MemoryPane.h"
#include "platform/pane/RichEdit.h"
#include "tests/support/PaneDefaultFormat.h"

namespace zuv {
namespace {

// Chooses what MakePane builds; every case is run once with each value.
enum class TPaneKind { Memory, Qt };

// The Qt pane gets the default format before its text, to match the memory pane, which takes both
// in its constructor.
std::unique_ptr<TEditorPane> MakePane(TPaneKind kind, std::string_view text) {
  if (kind == TPaneKind::Memory) return std::make_unique<TMemoryPane>(text, PaneDefaultFormat());
  auto pane = std::make_unique<TRichEdit>();
  pane->SetDefaultFormat(PaneDefaultFormat());
  pane->SetText(text);
  return pane;
}

// The start is set first because setting it drops the length (the case with start -5 shows the
// length going to 0).
void Select(TEditorPane& pane, int start, int length) {
  pane.SetSelStart(start);
  pane.SetSelLength(length);
}

// The name becomes part of the test's name, so each must be unique and usable in a gtest name.
struct TPaneCase {
  const char* name;
  std::string text;
  std::function<void(TEditorPane&)> check;
};

// Lets gtest print a parameter by its name instead of its bytes.
void PrintTo(const TPaneCase& c, std::ostream* os) {
  *os << c.name;
}
void PrintTo(TPaneKind kind, std::ostream* os) {
  *os << (kind == TPaneKind::Memory ? "Memory" : "Qt");
}

std::vector<TPaneCase> Cases() {
  return {
      {"LinesAndOffsets", "один\r\nдва\r\n\r\nтри",
       [](TEditorPane& p) {
         EXPECT_EQ(p.LineCount(), 4);
         // 4 + 2 + 3 + 2 + 2 + 3 = 16: each letter counts one and each CR LF two.
         EXPECT_EQ(p.TextLength(), 16);
         EXPECT_EQ(p.Text(), "один\r\nдва\r\n\r\nтри");
         const std::string lines[] = {"один", "два", "", "три", ""};
         // Starts follow from those counts: 0, then 4 + 2 = 6, 6 + 5 = 11, 11 + 2 = 13; a line
         // past the last gives -1 and an empty string.
         const int starts[] = {0, 6, 11, 13, -1};
         for (int i = 0; i < 5; ++i) {
           EXPECT_EQ(p.Line(i), lines[i]) << i;
           EXPECT_EQ(p.LineIndex(i), starts[i]) << i;
         }
         // A negative index other than -1 gives -1.
         EXPECT_EQ(p.LineIndex(-2), -1);
         EXPECT_EQ(p.Line(-1), "");
         const int charLines[][2] = {{0, 0},  {4, 0},  {5, 0},  {6, 1},  {11, 2},
                                     {12, 2}, {13, 3}, {16, 3}, {99, 3}, {-3, 0}};
         for (const auto& [offset, line] : charLines)
           EXPECT_EQ(p.LineFromChar(offset), line) << offset;
         p.SetSelStart(8);
         EXPECT_EQ(p.LineIndex(-1), 6);  // the caret's line
       }},
      {"EmptyText", "",
       [](TEditorPane& p) {
         EXPECT_EQ(p.LineCount(), 0);
         EXPECT_EQ(p.LineIndex(0), 0);
         EXPECT_EQ(p.LineIndex(1), -1);
         EXPECT_EQ(p.LineFromChar(5), 0);
         EXPECT_EQ(p.Text(), "");
         Select(p, 3, 5);
         EXPECT_EQ(p.SelStart(), 0);
         EXPECT_EQ(p.SelLength(), 0);
         EXPECT_EQ(p.SelText(), "");
         // With no character to read, the default format is returned, and the first inserted text
         // takes it too.
         EXPECT_EQ(p.CharFormatAt(0), PaneDefaultFormat());
         p.SetSelText("ё");
         EXPECT_EQ(p.Text(), "ё");
         EXPECT_EQ(p.CharFormatAt(0), PaneDefaultFormat());
         EXPECT_EQ(p.LineCount(), 1);
       }},
      {"LastLineWithBreakIsNotCounted", "a\r\n",
       [](TEditorPane& p) {
         EXPECT_EQ(p.LineCount(), 1);
         EXPECT_EQ(p.LineIndex(1), 3);  // the control's empty last line still has a start
         EXPECT_EQ(p.LineIndex(2), -1);
         EXPECT_EQ(p.LineFromChar(3), 1);
         EXPECT_EQ(p.Text(), "a\r\n");
       }},
      {"LastLineWithoutBreak", "a\r\nb",
       [](TEditorPane& p) {
         EXPECT_EQ(p.LineCount(), 2);
         EXPECT_EQ(p.Line(1), "b");
         EXPECT_EQ(p.LineIndex(2), -1);
       }},
      {"LoneBreaksBecomeCrLf", "a\nb\rc",
       [](TEditorPane& p) {
         // A lone LF or CR becomes CR LF both in the loaded text and in inserted text.
         EXPECT_EQ(p.Text(), "a\r\nb\r\nc");
         EXPECT_EQ(p.LineCount(), 3);
         Select(p, 1, 0);
         p.SetSelText("x\ny");
         EXPECT_EQ(p.Text(), "ax\r\ny\r\nb\r\nc");
       }},
      {"NoBreakSpaceIsKept", "все\xA0ещё\r\n\xA0",
       [](TEditorPane& p) {
         // Byte 0xA0 stays one character: offsets 2 to 4 are the last letter of the first word,
         // that byte and the next letter.
         EXPECT_EQ(p.Line(0), "все\xA0ещё");
         EXPECT_EQ(p.Line(1), "\xA0");
         EXPECT_EQ(p.Text(), "все\xA0ещё\r\n\xA0");
         Select(p, 2, 3);
         EXPECT_EQ(p.SelText(), "е\xA0е");
       }},
      {"SelectionIsClippedAndKeepsBreaksWhole", "ab\r\ncd",
       [](TEditorPane& p) {
         p.SetSelStart(999);
         EXPECT_EQ(p.SelStart(), 6);
         p.SetSelStart(3);  // on the LF: onto the CR
         EXPECT_EQ(p.SelStart(), 2);
         p.SetSelLength(100);
         EXPECT_EQ(p.SelLength(), 4);
         EXPECT_EQ(p.SelText(), "\r\ncd");
         Select(p, 0, 3);  // ends on the LF: the break stays out
         EXPECT_EQ(p.SelLength(), 2);
         Select(p, 5, -4);  // backwards from the start
         EXPECT_EQ(p.SelStart(), 1);
         // Offsets 5 back to 1 give start 1 and length 4.
         EXPECT_EQ(p.SelLength(), 4);
         EXPECT_EQ(p.SelText(), "b\r\nc");
         // A negative start clamps to 0 and drops the length.
         p.SetSelStart(-5);
         EXPECT_EQ(p.SelStart(), 0);
         EXPECT_EQ(p.SelLength(), 0);
       }},
      {"ReplacementTakesTheFormatOfWhatItReplaces", "все ещё тут",
       [](TEditorPane& p) {
         TCharFormat big;
         big.Color = clGreen;
         big.Size = 30;
         big.Bold = true;
         // Offsets 4 to 6 are the second word; 6 alone is its last letter, which is replaced next.
         Select(p, 4, 3);
         p.SetSelFormat(big, fmColor | fmSize | fmBold);
         Select(p, 6, 1);
         p.SetSelText("е");
         EXPECT_EQ(p.Text(), "все еще тут");
         EXPECT_EQ(p.SelStart(), 7);
         EXPECT_EQ(p.SelLength(), 0);
         // Fields outside the mask keep the default values.
         TCharFormat expected = PaneDefaultFormat();
         expected.Color = clGreen;
         expected.Size = 30;
         expected.Bold = true;
         EXPECT_EQ(p.CharFormatAt(6), expected);
         EXPECT_EQ(p.CharFormatAt(7), PaneDefaultFormat());
         EXPECT_EQ(p.CharFormatAt(3), PaneDefaultFormat());
         // With no selection: the character before the caret.
         p.SetSelText("!!");
         EXPECT_EQ(p.CharFormatAt(8), expected);
         // The two inserted characters sit at 7 and 8, taking the format of offset 6, and the
         // caret ends after them at 9.
         EXPECT_EQ(p.SelStart(), 9);
         // A longer and a shorter text than the one replaced.
         Select(p, 4, 5);
         // Offsets 4 to 8 hold the word and the two marks; the one letter put in takes their
         // format.
         p.SetSelText("x");
         EXPECT_EQ(p.Text(), "все x тут");
         EXPECT_EQ(p.CharFormatAt(4), expected);
       }},
      {"InsertionPointFormat", "ab\r\n\r\ncd",
       [](TEditorPane& p) {
         Select(p, 1, 3);  // "b" and the first break
         p.SetSelColor(clBlue);
         Select(p, 7, 1);  // "d"
         p.SetSelColor(clRed);
         EXPECT_EQ(p.CharFormatAt(2).Color, clBlue);  // the break
         EXPECT_EQ(p.CharFormatAt(4).Color, clBlack);
         p.SetSelStart(4);  // an empty line: the break before it
         EXPECT_EQ(p.SelColor(), clBlue);
         p.SetSelStart(6);  // the start of a line with text: its first character
         EXPECT_EQ(p.SelColor(), clBlack);
         p.SetSelStart(7);
         EXPECT_EQ(p.SelColor(), clBlack);
         p.SetSelStart(8);  // the end: the last character
         EXPECT_EQ(p.SelColor(), clRed);
         EXPECT_EQ(p.CharFormatAt(8).Color, clRed);
         // At offset 0 there is no character before the caret; the inserted letter is black, as
         // the text there was.
         p.SetSelStart(0);
         p.SetSelText("z");
         EXPECT_EQ(p.CharFormatAt(0).Color, clBlack);
       }},
      {"FormatSetAtTheCaretIsUsedByTheNextInsertion", "ab",
       [](TEditorPane& p) {
         // Only the caret's insertion format turns red.
         p.SetSelStart(1);
         p.SetSelColor(clRed);
         EXPECT_EQ(p.SelColor(), clRed);
         EXPECT_EQ(p.CharFormatAt(0).Color, clBlack);  // no character changed
         p.SetSelText("x");
         EXPECT_EQ(p.CharFormatAt(1).Color, clRed);
         p.SetSelColor(clBlue);
         p.SetSelStart(3);  // a move forgets it
         p.SetSelStart(2);
         // Back at 2, the format comes from the character before, the red x at 1.
         EXPECT_EQ(p.SelColor(), clRed);
       }},
      {"LinesMadeAndJoinedByReplacement", "начало конец",
       [](TEditorPane& p) {
         // Offset 6 is the space; all of the replacement takes its blue: the 1 at 6, the breaks at
         // 7–8 and 10–11, the 2 at 9 and the 3 at 12, leaving the next word at 13 black.
         Select(p, 6, 1);
         p.SetSelColor(clBlue);
         p.SetSelText("1\r\n2\r\n3");
         EXPECT_EQ(p.Text(), "начало1\r\n2\r\n3конец");
         EXPECT_EQ(p.LineCount(), 3);
         EXPECT_EQ(p.LineIndex(2), 12);
         EXPECT_EQ(p.SelStart(), 13);
         EXPECT_EQ(p.CharFormatAt(10).Color, clBlue);
         EXPECT_EQ(p.CharFormatAt(12).Color, clBlue);
         EXPECT_EQ(p.CharFormatAt(13).Color, clBlack);
         Select(p, 7, 5);  // both new breaks and the "2"
         p.SetSelText("");
         EXPECT_EQ(p.Text(), "начало13конец");
         EXPECT_EQ(p.LineCount(), 1);
         EXPECT_EQ(p.LineIndex(1), -1);
         // The caret sits at 7 after the deletion, so the break goes between 1 and 3 and the caret
         // moves past it to 9.
         p.SetSelText("\r\n");
         EXPECT_EQ(p.Text(), "начало1\r\n3конец");
         EXPECT_EQ(p.LineIndex(1), 9);
         EXPECT_EQ(p.SelStart(), 9);
       }},
      {"ColoursOfTheSelection", "один два",
       [](TEditorPane& p) {
         Select(p, 0, 4);
         p.SetSelColor(clRed);
         // Offsets 2 to 5 span red and black letters.
         Select(p, 2, 4);  // mixed: the first character's colour
         EXPECT_EQ(p.SelColor(), clRed);
         // Offsets 5 to 7 are the second word: only the back colour changes, and the space at 4
         // keeps none.
         Select(p, 5, 3);
         p.SetSelBackColor(clAqua);
         EXPECT_EQ(p.CharFormatAt(6).BackColor, clAqua);
         EXPECT_EQ(p.CharFormatAt(6).Color, clBlack);
         EXPECT_EQ(p.CharFormatAt(4).BackColor, clNone);
         p.SetSelBackColor(clWhite);
         EXPECT_EQ(p.SelFormat().BackColor, clWhite);
         TCharFormat style;
         style.Italic = true;
         style.Underline = true;
         style.StrikeOut = true;
         style.Name = "Courier New";
         Select(p, 0, 8);
         // The mask leaves colour, bold and size alone: the red set earlier stays, bold stays off,
         // and the size stays at 10.
         p.SetSelFormat(style, fmStyle | fmName);
         const TCharFormat f = p.CharFormatAt(1);
         EXPECT_EQ(f.Color, clRed);
         EXPECT_EQ(f.Name, "Courier New");
         EXPECT_TRUE(f.Italic && f.Underline && f.StrikeOut);
         EXPECT_FALSE(f.Bold);
         EXPECT_EQ(f.Size, 10);
       }},
      {"SetTextResetsFormatAndCaret", "старый",
       [](TEditorPane& p) {
         // Colour and caret set here must not outlast the new text.
         Select(p, 0, 6);
         p.SetSelColor(clRed);
         p.SetSelStart(3);
         p.SetText("новый\r\nтекст");
         EXPECT_EQ(p.SelStart(), 0);
         EXPECT_EQ(p.SelLength(), 0);
         EXPECT_EQ(p.CharFormatAt(0), PaneDefaultFormat());
         EXPECT_EQ(p.CharFormatAt(5), PaneDefaultFormat());
         EXPECT_EQ(p.LineCount(), 2);
       }},
  };
}

// Each parameter pairs a pane kind with a case.
class PaneTable : public testing::TestWithParam<std::tuple<TPaneKind, TPaneCase>> {};

TEST_P(PaneTable, Behaves) {
  const auto& [kind, c] = GetParam();
  auto pane = MakePane(kind, c.text);
  c.check(*pane);
}

// Every case runs on both panes, with test names such as Memory_EmptyText and Qt_EmptyText.
INSTANTIATE_TEST_SUITE_P(BothPanes, PaneTable,
                         testing::Combine(testing::Values(TPaneKind::Memory, TPaneKind::Qt),
                                          testing::ValuesIn(Cases())),
                         [](const testing::TestParamInfo<PaneTable::ParamType>& info) {
                           const char* kind =
                               std::get<0>(info.param) == TPaneKind::Memory ? "Memory" : "Qt";
                           return std::string(kind) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace zuv
