// What the shown Qt pane does with its view: the program's selection moves leave it where it
// is, ScrollCaret brings the caret into it, and a long unwatched run of edits stops the layout
// and freezes the picture until the run ends.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>
#include <functional>
#include <string>

#include "platform/files/Cp1251.h"
#include "platform/pane/RichEdit.h"
#include "platform/pane/RichText.h"
#include "tests/support/PaintRecorder.h"
#include "tests/support/Watchdog.h"

namespace zuv {
namespace {

std::string NumberedLines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += std::to_string(i) + " " + line + "\r\n";
  return text;
}

// Lets Qt work until the condition holds; false once it looks hung.
template <typename Condition>
bool WaitFor(Condition condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > kHangLimitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

class ShownPane : public testing::Test {
 protected:
  void Open(const std::string& text) {
    pane.resize(400, 300);
    pane.show();
    pane.SetText(text);
    pane.FlushEdits();
    pane.document()->documentLayout()->documentSize();  // laid out, as once opened
  }
  // A line of 200,000 characters at the top, 200 short ones below, the caret on the first.
  void OpenLongLineFocused() {
    std::string line;
    while (line.size() < 200000)
      line += "слово еще ";
    Open(line + "\r\n" + NumberedLines(200, "ель"));
    QApplication::setActiveWindow(&pane);
    pane.setFocus();
  }
  int Top() const { return pane.verticalScrollBar()->value(); }
  // The line of the offset is inside the view.
  bool InView(int offset) const {
    QTextCursor c(pane.document());
    c.setPosition(pane.document()->findBlockByNumber(pane.LineFromChar(offset)).position());
    return pane.viewport()->rect().contains(pane.cursorRect(c).center());
  }
  TRichEdit pane;
};

TEST_F(ShownPane, SelectionMovesLeaveTheViewScrollCaretMovesIt) {
  Open(NumberedLines(400, "строка еще"));
  const int deep = pane.LineIndex(300);
  pane.SetSelStart(deep);
  pane.SetSelLength(3);
  pane.FlushEdits();
  EXPECT_EQ(pane.textCursor().selectionStart(), pane.document()->findBlockByNumber(300).position());
  EXPECT_EQ(Top(), 0);
  EXPECT_FALSE(InView(deep));

  pane.SetSelLength(0);
  pane.ScrollCaret();
  pane.FlushEdits();
  EXPECT_TRUE(InView(deep));
}

TEST_F(ShownPane, TheTwoLastScrollsShowAWordWithTheLinesBelowIt) {
  Open(NumberedLines(400, "строка еще"));
  const int word = pane.LineIndex(200);
  const int below = pane.LineIndex(205);
  pane.SetSelStart(below);
  pane.ScrollCaret();
  pane.SetSelStart(word);
  pane.ScrollCaret();
  pane.SetSelLength(3);
  pane.FlushEdits();
  EXPECT_TRUE(InView(word));
  EXPECT_TRUE(InView(below));
  EXPECT_EQ(pane.textCursor().selectionStart(), pane.document()->findBlockByNumber(200).position());
}

// Colours the first letter of every line, flushing as the Escape poll does.
void ColourEveryLine(TRichEdit& pane, int from, int to) {
  TCharFormat blue;
  blue.Color = 0xFF0000;
  for (int i = from; i < to; ++i) {
    pane.SetSelStart(pane.LineIndex(i));
    pane.SetSelLength(1);
    pane.SetSelFormat(blue, fmColor);
    pane.SetSelText("Ё");
    pane.SetSelLength(0);
  }
}

TEST_F(ShownPane, ABigUnwatchedRunStopsTheLayoutUntilItEnds) {
  constexpr int kLines = 6000;  // half of them hold far more characters than Qt lays out at once
  Open(NumberedLines(kLines, "строка, которую перекладывает Qt"));
  pane.BeginBulkEdits();
  ColourEveryLine(pane, 0, kLines / 2);
  pane.FlushEdits();
  EXPECT_FALSE(pane.document()->isLayoutEnabled());
  EXPECT_FALSE(pane.viewport()->updatesEnabled());
  ColourEveryLine(pane, kLines / 2, kLines);
  pane.FlushEdits();
  // The caret waits with the picture: after the last line's new letter.
  const int caret = pane.document()->findBlockByNumber(kLines - 1).position() + 1;
  EXPECT_NE(pane.textCursor().position(), caret);

  pane.EndBulkEdits();
  EXPECT_TRUE(pane.document()->isLayoutEnabled());
  EXPECT_TRUE(pane.viewport()->updatesEnabled());
  // Qt lays the text out in the background; the caret follows when its line is laid out.
  ASSERT_TRUE(WaitFor([&] { return pane.textCursor().position() == caret; }));
  EXPECT_EQ(Top(), 0);
  EXPECT_EQ(pane.Line(kLines - 1).substr(0, 1), "Ё");
  EXPECT_EQ(pane.CharFormatAt(pane.LineIndex(kLines - 1)).Color, 0xFF0000u);
}

TEST_F(ShownPane, AfterABulkRunOnlyInputAtTheCaretWaitsForTheLayout) {
  constexpr int kLines = 6000;
  Open(NumberedLines(kLines, "строка, которую перекладывает Qt"));
  pane.BeginBulkEdits();
  ColourEveryLine(pane, 0, kLines);
  pane.FlushEdits();
  pane.EndBulkEdits();
  const int caret = pane.document()->findBlockByNumber(kLines - 1).position() + 1;
  // Moving the mouse over the text leaves Qt its background layout.
  const QPointF at(10, 10);
  QMouseEvent move(QEvent::MouseMove, at, pane.viewport()->mapToGlobal(at), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(pane.viewport(), &move);
  EXPECT_NE(pane.textCursor().position(), caret);
  // A key works at the caret: it is put there first.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QCoreApplication::sendEvent(&pane, &key);
  EXPECT_EQ(pane.textCursor().position(), caret + 1);
}

TEST_F(ShownPane, ScrollCaretEndsABulkRunForGood) {
  constexpr int kLines = 6000;
  Open(NumberedLines(kLines, "строка, которую перекладывает Qt"));
  pane.BeginBulkEdits();
  ColourEveryLine(pane, 0, kLines / 2);
  pane.FlushEdits();
  ASSERT_FALSE(pane.document()->isLayoutEnabled());
  // A question: the user is to see the word.
  const int word = pane.LineIndex(kLines / 4);
  pane.SetSelStart(word);
  pane.ScrollCaret();
  pane.FlushEdits();
  EXPECT_TRUE(pane.document()->isLayoutEnabled());
  EXPECT_TRUE(InView(word));
  // The rest of the run lays out as it goes, however slow.
  ColourEveryLine(pane, kLines / 2, kLines);
  pane.FlushEdits();
  EXPECT_TRUE(pane.document()->isLayoutEnabled());
  pane.EndBulkEdits();
  EXPECT_EQ(pane.textCursor().position(), pane.document()->lastBlock().previous().position() + 1);
}

// A line wider than Qt's layout can measure (here a text of one long line in a big font,
// some 35 million pixels): without word wrap the view still scrolls along it and shows its
// end and a word selected there, and word wrap goes on and off over it; its hard lines stay.
TEST_F(ShownPane, ALineTooWideForQtStillScrollsAndWraps) {
  pane.SetFont(QFont(QStringLiteral("Courier New"), 36));
  pane.SetWordWrap(false);
  std::string line;
  while (line.size() < 1200000)
    line += "слово еще ";
  Open(line + "\r\nконец");
  ASSERT_GT(QFontMetrics(pane.font()).horizontalAdvance(QStringLiteral("w")) * 1200000, 1 << 25);
  const int word = 1100000;  // "слово" there
  ASSERT_EQ(pane.Line(0).substr(word, 5), "слово");
  pane.SetSelStart(word);
  pane.SetSelLength(5);
  pane.ScrollCaret();
  pane.FlushEdits();
  EXPECT_GT(pane.horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(pane.horizontalScrollBar()->value(), 0);
  EXPECT_TRUE(pane.viewport()->rect().contains(pane.cursorRect().center()));
  EXPECT_EQ(pane.textCursor().selectedText(), QString::fromUtf16(u"слово"));

  // Wide enough for the wrapped line to stay below Qt's height.
  pane.resize(1000, 300);
  pane.SetWordWrap(true);
  pane.document()->documentLayout()->documentSize();
  EXPECT_EQ(pane.horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(pane.document()->firstBlock().layout()->lineCount(), 1000);
  pane.SetWordWrap(false);
  pane.document()->documentLayout()->documentSize();
  EXPECT_GT(pane.horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(pane.LineCount(), 2);
  EXPECT_EQ(pane.Line(0), line);

  // The same line from an RTF text, in runs of several formats.
  TRichText rich;
  TCharFormat bold = pane.DefaultFormat();
  bold.Bold = true;
  rich.Runs = {{"начало\r\n" + line.substr(0, 600000), pane.DefaultFormat()},
               {line.substr(600000), bold},
               {"\r\nконец", pane.DefaultFormat()}};
  pane.SetRichText(rich);
  pane.SetSelStart(pane.LineIndex(1) + word);
  pane.ScrollCaret();
  pane.FlushEdits();
  EXPECT_GT(pane.horizontalScrollBar()->value(), 0);
  EXPECT_TRUE(pane.viewport()->rect().contains(pane.cursorRect().center()));
}

// Without word wrap a long line scrolls to its end and no further: Qt breaks it only at a width
// far past its end, and the scroll range stopped there.
TEST_F(ShownPane, ALongLineScrollsToItsEndAndNoFurther) {
  pane.SetWordWrap(false);
  std::string line;
  while (line.size() < 150000)
    line += "слово еще ";
  Open(line + "\r\nконец");
  QCoreApplication::processEvents();  // the pane answers the new size of the text
  const QTextLayout& layout = *pane.document()->firstBlock().layout();
  ASSERT_EQ(layout.lineCount(), 1);
  const int margin = static_cast<int>(pane.document()->documentMargin());
  const int end = static_cast<int>(std::ceil(layout.lineAt(0).naturalTextWidth())) + 2 * margin;
  const QScrollBar& bar = *pane.horizontalScrollBar();
  EXPECT_GE(bar.maximum() + pane.viewport()->width(), end);
  EXPECT_LE(bar.maximum() + pane.viewport()->width(), end + 2);
  pane.SetSelStart(static_cast<int>(line.size()));
  pane.ScrollCaret();
  pane.FlushEdits();
  EXPECT_TRUE(pane.viewport()->rect().contains(pane.cursorRect().center()));
  // Word wrap on and off again, and a narrower pane: the same.
  pane.SetWordWrap(true);
  pane.SetWordWrap(false);
  pane.resize(300, 300);
  pane.document()->documentLayout()->documentSize();
  QCoreApplication::processEvents();
  EXPECT_LE(bar.maximum() + pane.viewport()->width(), end + 2);
  EXPECT_GE(bar.maximum() + pane.viewport()->width(), end);
}

// The same line made by the user's editing, as a paste or by joining two lines with Delete:
// the pane treats it as one opened, so the view scrolls along it to its end and its layout is
// kept between pictures.
TEST_F(ShownPane, ALineTooWideForQtMadeByEditingStillScrolls) {
  std::string half;
  while (half.size() < 600000)
    half += "слово еще ";
  const struct {
    const char* Edit;
    std::string Text;
    std::function<void(TRichEdit&)> Make;
  } cases[] = {
      {"paste", "начало\r\nконец",
       [&](TRichEdit& p) {
         p.SetSelStart(8);
         auto* plain = new QMimeData;  // the clipboard owns it
         plain->setText(ToQString(half + half));
         QApplication::clipboard()->setMimeData(plain);
         p.PasteFromClipboard();
       }},
      {"join", half + "\r\n" + half,
       [&](TRichEdit& p) {
         p.SetSelStart(static_cast<int>(half.size()));
         p.ScrollCaret();
         p.FlushEdits();
         QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
         QCoreApplication::sendEvent(&p, &del);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Edit);
    pane.SetFont(QFont(QStringLiteral("Courier New"), 36));
    pane.SetWordWrap(false);
    Open(c.Text);
    c.Make(pane);
    pane.FlushEdits();
    pane.document()->documentLayout()->documentSize();
    QTextBlock longest = pane.document()->firstBlock();
    for (QTextBlock b = longest; b.isValid(); b = b.next())
      if (b.length() > longest.length()) longest = b;
    ASSERT_GT(longest.length(), 1200000);
    EXPECT_TRUE(longest.layout()->cacheEnabled());
    QTextCursor end(longest);
    end.movePosition(QTextCursor::EndOfBlock);
    pane.setTextCursor(end);
    pane.ensureCursorVisible();
    EXPECT_GT(pane.horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(pane.viewport()->rect().contains(pane.cursorRect().center()));
  }
}

// A line of over 100,000 characters takes long to draw, and each picture of the caret drew
// it whole, twice a second; so does a line of thousands of sizes from an RTF text. While
// either is in view the caret stays on without blinking and an idle pane paints nothing;
// among short lines it blinks as before.
TEST_F(ShownPane, TheCaretDoesNotBlinkOverALineSlowToDraw) {
  const auto thousandsOfSizes = [this] {
    TRichText text;
    for (int i = 0; i < 4000; ++i) {
      TCharFormat f = pane.DefaultFormat();
      f.Size = 1 + i % 1000;
      f.Italic = i % 3 == 0;
      f.Bold = i % 2;
      text.Runs.push_back({"жж ", f});
    }
    text.Runs.push_back({"\r\n" + NumberedLines(200, "ель"), pane.DefaultFormat()});
    pane.SetRichText(text);
    pane.FlushEdits();
    pane.document()->documentLayout()->documentSize();
    QApplication::setActiveWindow(&pane);
    pane.setFocus();
  };
  const struct {
    const char* Line;
    std::function<void()> Open;
  } cases[] = {{"long", [this] { OpenLongLineFocused(); }},
               {"of thousands of sizes", thousandsOfSizes}};
  const auto paintsWhileIdle = [&] {
    QTest::qWait(100);
    const TPaintRecorder paints(*pane.viewport(), [] { return std::string(); });
    QTest::qWait(1300);  // two turns of the caret's blink and more
    return paints.Seen().size();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    c.Open();
    ASSERT_TRUE(pane.hasFocus());
    EXPECT_EQ(paintsWhileIdle(), 0u);
    pane.SetSelStart(pane.LineIndex(150));
    pane.ScrollCaret();
    pane.FlushEdits();
    EXPECT_GE(paintsWhileIdle(), 2u);
  }
}

// While the caret is held over a long line, the text control's other timer still ends the
// time in which a click after a double click selects the whole line: a click long after it,
// where it was, only puts the caret there.
TEST_F(ShownPane, AClickLongAfterADoubleClickOverALongLineOnlyPutsTheCaret) {
  OpenLongLineFocused();
  const TPaintRecorder painted(*pane.viewport(), [] { return std::string(); });
  ASSERT_TRUE(WaitFor([&] { return !painted.Seen().empty(); }));  // the caret is held
  const QPoint at(30, pane.cursorRect(QTextCursor(pane.document())).center().y());
  QTest::mouseDClick(pane.viewport(), Qt::LeftButton, {}, at);
  ASSERT_GT(pane.SelLength(), 0);  // the word
  // Well past the time in which a click would be a third one.
  QTest::qWait(5 * QApplication::doubleClickInterval());
  QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(pane.SelLength(), 0);
}

}  // namespace
}  // namespace zuv
