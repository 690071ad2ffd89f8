// Big texts: whatever their height, they are laid out to their end, by Qt or, past the height
// Qt can lay out, by the pane itself; past the pane's own they are not taken.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <string>

#include "core/PaneLines.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/RichEdit.h"
#include "platform/pane/TallTextLayout.h"
#include "tests/support/ScriptedDialogsFixture.h"
#include "tests/support/Watchdog.h"

namespace zuv {
namespace {

std::string Lines(int64_t count, const std::string& line) {
  std::string text;
  text.reserve(static_cast<size_t>(count) * (line.size() + 2));
  for (int64_t i = 0; i < count; ++i)
    text += line + "\r\n";
  return text;
}

void ExpectLastLineShown(TRichEdit& pane) {
  const int last = pane.LineCount() - 1;
  pane.SetSelStart(pane.LineIndex(last));
  pane.ScrollCaret();
  pane.FlushEdits();
  EXPECT_TRUE(pane.viewport()->rect().contains(pane.cursorRect().center()));
  EXPECT_EQ(pane.textCursor().block().blockNumber(), last);
}

void Paste(TRichEdit& pane, const std::string& text) {
  auto* plain = new QMimeData;  // the clipboard owns it
  plain->setText(ToQString(text));
  QApplication::clipboard()->setMimeData(plain);
  pane.PasteFromClipboard();
}

// Shown as the main window's pane: unwrapped, in that font.
void ShowUnwrapped(TRichEdit& pane, int points) {
  pane.SetFont(QFont(QStringLiteral("Courier New"), points));
  pane.SetWordWrap(false);
  pane.resize(400, 300);
  pane.show();
}

TEST(BigText, ATextTallerThanQtsChangedStretchIsLaidOutToItsEnd) {
  const struct {
    const char* Way;
    std::function<void(TRichEdit&, const std::string&)> Put;
  } ways[] = {
      {"opened", [](TRichEdit& p, const std::string& text) { p.SetText(text); }},
      {"pasted", Paste},
      // As the word-form dialog's accepted forms go into the dictionary editor.
      {"line by line",
       [](TRichEdit& p, const std::string& text) {
         for (size_t from = 0; from < text.size(); from += 9)
           InsertPaneLine(p, p.LineCount(), text.substr(from, 7));
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Way);
    TRichEdit pane;
    ShowUnwrapped(pane, 36);  // a big font: fewer lines reach that height
    const int lines = (1 << 23) / QFontMetrics(pane.font()).lineSpacing() + 20000;
    std::string text;
    for (int i = 0; i < lines; ++i)
      text += "абв где\r\n";
    const TWatchdog guard(kHangLimit, std::string("the layout of a text ") + way.Way);
    way.Put(pane, text);
    pane.FlushEdits();
    ASSERT_EQ(pane.LineCount(), lines);
    pane.SetSelStart(pane.LineIndex(lines - 1));
    pane.ScrollCaret();
    pane.FlushEdits();
    EXPECT_GT(pane.cursorRect().top() + pane.verticalScrollBar()->value(), 1 << 23);
    EXPECT_TRUE(pane.viewport()->rect().contains(pane.cursorRect().center()));
    EXPECT_EQ(pane.textCursor().block().blockNumber(), lines - 1);
  }
}

int LineHeightOf(const QFont& font) {
  return static_cast<int>(std::ceil(QFontMetricsF(font).lineSpacing()));
}

// Taller than Qt can lay out, a text is laid out line by line by the pane itself: opened,
// pasted or put in by the program (as the word-form dialog's accepted forms), it is shown to
// its last line, and the caret, the mouse, the keys, typing and the font work on it.
TEST(BigText, ATextTallerThanQtCanLayOutIsShownAndEdited) {
  using TPut = void (*)(TRichEdit&, const std::string&);
  const TPut open = [](TRichEdit& p, const std::string& text) { p.SetText(text); };
  const TPut paste = [](TRichEdit& p, const std::string& text) {
    p.SetText("");
    Paste(p, text);
  };
  const TPut insert = [](TRichEdit& p, const std::string& text) {
    p.SetText("");
    InsertPaneLine(p, 0, text.substr(0, text.size() - 2));
  };
  struct Case {
    const char* Way;
    TPut Put;
    int Points;
    int64_t Lines;  // 0: just past Qt's height
  };
  for (const Case c : {Case{"opened", open, 72, 0}, Case{"opened", open, 10, 2000000},
                       Case{"pasted", paste, 10, 2000000}, Case{"inserted", insert, 10, 2000000}}) {
    SCOPED_TRACE(std::string(c.Way) + " at " + std::to_string(c.Points));
    TRichEdit pane;
    pane.SetFont(QFont(QStringLiteral("Courier New"), c.Points));
    pane.SetWordWrap(false);
    pane.resize(400, 300);
    pane.show();
    const int height = LineHeightOf(pane.font());
    const int64_t lines = c.Lines ? c.Lines : MostLinesOfHeight(height) + 1000;
    ASSERT_GT(lines * height, kTallestLayout);
    const std::string line = "абв где";
    const TWatchdog guard(kHangLimit, "a text taller than Qt can lay out");
    c.Put(pane, Lines(lines, line));
    pane.FlushEdits();
    ASSERT_EQ(pane.LineCount(), lines);
    ExpectLastLineShown(pane);
    QScrollBar& v = *pane.verticalScrollBar();
    EXPECT_GT(pane.cursorRect().top() + v.value(), kTallestLayout);
    // The last line is drawn.
    const QImage shown = pane.viewport()->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        dark += qGray(shown.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20);

    QTest::keyClick(&pane, Qt::Key_Up);
    EXPECT_EQ(pane.textCursor().blockNumber(), lines - 2);
    QTest::keyClick(&pane, Qt::Key_PageUp);
    EXPECT_LT(pane.textCursor().blockNumber(), lines - 2);
    EXPECT_GT(pane.textCursor().blockNumber(), lines - 2 - 300 / height - 2);
    // A click takes the caret to the line under the mouse.
    const int top = v.value();
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, QPoint(2, height / 2));
    EXPECT_EQ(pane.textCursor().blockNumber(), (top + height / 2) / height);
    EXPECT_EQ(pane.SelStart(), pane.LineIndex(pane.textCursor().blockNumber()));
    QTest::keyClick(&pane, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(v.value(), 0);
    QTest::keyClicks(&pane, QStringLiteral("x"));
    QTest::keyClick(&pane, Qt::Key_Return);
    EXPECT_EQ(pane.Line(0), "x");
    EXPECT_EQ(pane.Line(1), line);
    EXPECT_EQ(pane.LineCount(), lines + 1);
    // A selection is the program's as well.
    pane.SetSelStart(pane.LineIndex(lines - 1));
    pane.SetSelLength(3);
    pane.ScrollCaret();
    pane.FlushEdits();
    EXPECT_EQ(pane.textCursor().selectedText(), QStringLiteral("абв"));
    // Word wrap cannot be had, and a smaller font is taken.
    pane.SetWordWrap(true);
    pane.SetFont(QFont(QStringLiteral("Courier New"), c.Points - 2));
    ExpectLastLineShown(pane);
  }
}

// A paste that takes a text past Qt's height moves it to the pane's own layout whole: its
// letters, their colours, the selection and the modified mark.
TEST(BigText, APasteTakingTheTextPastQtsHeightKeepsWhatItHad) {
  TRichEdit pane;
  pane.SetFont(QFont(QStringLiteral("Courier New"), 72));
  pane.SetWordWrap(false);
  pane.resize(400, 300);
  pane.show();
  const int64_t lines = MostLinesOfHeight(LineHeightOf(pane.font())) - 300;
  const TWatchdog guard(kHangLimit, "a paste past Qt's height");
  pane.SetText(Lines(lines, "абв где"));
  pane.SetSelStart(pane.LineIndex(5) + 4);
  pane.SetSelLength(3);
  pane.SetSelColor(clRed);
  pane.SetModified(false);
  pane.SetSelStart(pane.LineIndex(7) + 1);
  pane.SetSelLength(2);
  pane.FlushEdits();
  ASSERT_FALSE(qobject_cast<TTallTextLayout*>(pane.document()->documentLayout()));
  Paste(pane, Lines(1000, "ж"));
  pane.FlushEdits();
  EXPECT_TRUE(qobject_cast<TTallTextLayout*>(pane.document()->documentLayout()));
  EXPECT_EQ(pane.LineCount(), lines + 1000);
  EXPECT_EQ(pane.Line(7), "аж");
  EXPECT_EQ(pane.Line(1007), " где");
  EXPECT_EQ(pane.CharFormatAt(pane.LineIndex(5) + 4).Color, clRed);
  EXPECT_EQ(pane.CharFormatAt(pane.LineIndex(5) + 3).Color, clBlack);
  EXPECT_EQ(pane.SelStart(), pane.LineIndex(1007));
  EXPECT_TRUE(pane.Modified());
  ExpectLastLineShown(pane);
}

// A paste, Enter or a bigger font that takes a text past Qt's height hands the document itself
// to the pane's own layout: nothing is copied or laid out again by Qt, which held the window
// for seconds at half a million lines.
TEST(BigText, ACrossingIntoThePanesOwnLayoutKeepsTheDocument) {
  using TCross = void (*)(TRichEdit&);
  const struct {
    const char* Way;
    TCross Cross;
  } ways[] = {
      {"a paste", [](TRichEdit& p) { Paste(p, Lines(1000, "ж")); }},
      {"Enter",
       [](TRichEdit& p) {
         for (int i = 0; i < 400; ++i)
           QTest::keyClick(&p, Qt::Key_Return);
       }},
      {"a font", [](TRichEdit& p) { p.SetFont(QFont(QStringLiteral("Courier New"), 80)); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Way);
    TRichEdit pane;
    ShowUnwrapped(pane, 72);
    const int64_t lines = MostLinesOfHeight(LineHeightOf(pane.font())) - 300;
    const TWatchdog guard(kHangLimit, std::string("a crossing by ") + way.Way);
    pane.SetText(Lines(lines, "абв где"));
    pane.SetSelStart(pane.LineIndex(5) + 4);
    pane.SetSelLength(3);
    pane.SetSelColor(clRed);
    pane.SetSelStart(pane.LineIndex(7));
    pane.FlushEdits();
    const QTextDocument* document = pane.document();
    ASSERT_FALSE(qobject_cast<TTallTextLayout*>(document->documentLayout()));
    way.Cross(pane);
    pane.FlushEdits();
    EXPECT_EQ(pane.document(), document);
    EXPECT_TRUE(qobject_cast<TTallTextLayout*>(pane.document()->documentLayout()));
    EXPECT_GE(pane.LineCount(), lines);
    EXPECT_EQ(pane.CharFormatAt(pane.LineIndex(5) + 4).Color, clRed);
    EXPECT_EQ(pane.Line(pane.LineCount() - 1), "абв где");
    ExpectLastLineShown(pane);
  }
}

// A text cut down below Qt's height goes back to Qt's layout, where word wrap works again:
// when word wrap is asked for, or by itself at the next idle moment. The letters, their
// colours and the selection stay.
TEST(BigText, ATextCutDownBelowQtsHeightGoesBackToQtsLayout) {
  for (const bool wrapAsked : {true, false}) {
    SCOPED_TRACE(wrapAsked ? "word wrap asked for" : "idle");
    TRichEdit pane;
    ShowUnwrapped(pane, 72);
    const int64_t lines = MostLinesOfHeight(LineHeightOf(pane.font())) + 300;
    const TWatchdog guard(kHangLimit, "a text cut down below Qt's height");
    pane.SetText(Lines(lines, "абв где"));
    pane.FlushEdits();
    ASSERT_TRUE(qobject_cast<TTallTextLayout*>(pane.document()->documentLayout()));
    pane.setFocus();
    QTest::keyClick(&pane, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&pane, Qt::Key_Delete);
    std::string line;
    while (line.size() < 1200)
      line += "ёжик где ";
    Paste(pane, line);
    pane.SetSelStart(2);
    pane.SetSelLength(3);
    pane.SetSelColor(clRed);
    pane.FlushEdits();
    if (wrapAsked) {
      pane.SetWordWrap(true);
    } else {
      QApplication::processEvents();
    }
    EXPECT_FALSE(qobject_cast<TTallTextLayout*>(pane.document()->documentLayout()));
    EXPECT_EQ(pane.Text(), line);
    EXPECT_EQ(pane.CharFormatAt(2).Color, clRed);
    EXPECT_EQ(pane.SelStart(), 2);
    EXPECT_EQ(pane.SelLength(), 3);
    pane.SetWordWrap(true);
    pane.FlushEdits();
    EXPECT_EQ(pane.lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_GT(
        pane.document()->documentLayout()->blockBoundingRect(pane.document()->begin()).height(),
        2 * LineHeightOf(pane.font()));
  }
}

// Past the pane's own layout nothing is taken: a text, a font, Enter, a paste or the
// program's lines, each refused with a message.
TEST(BigText, NothingPastThePanesOwnLayoutIsTaken) {
  TTestDialogs dialogs;
  TRichEdit pane;
  QFont huge(QStringLiteral("Courier New"));
  huge.setPixelSize(1500);
  pane.SetFont(huge);
  pane.SetWordWrap(false);
  pane.resize(400, 300);
  pane.show();
  const std::string line = "ж";
  int64_t lines = pane.RoomFor("").Most;
  for (TLineRoom room; !(room = pane.RoomFor(Lines(lines, line))).Fits();)
    lines -= room.Lines - room.Most;
  while (pane.RoomFor(Lines(lines + 1, line)).Fits())
    ++lines;
  EXPECT_FALSE(pane.RoomFor(Lines(lines + 1, line)).Fits());
  const TWatchdog guard(kHangLimit, "the tallest text");
  pane.SetText(Lines(lines, line));
  pane.SetSelStart(pane.TextLength());
  pane.ScrollCaret();
  pane.FlushEdits();  // a line is taller than the pane: the caret's line shows in part

  // The text's bytes count its breaks as two characters: Enter may still go in a few times.
  for (int i = 0; i < 3; ++i)
    dialogs.Answer(TDialogAnswer::Press(mrOk));
  for (int pressed = 0; pressed < 30 && dialogs.Shown().empty(); ++pressed)
    QTest::keyClick(&pane, Qt::Key_Return);
  const int full = pane.LineCount();
  EXPECT_LE(full, lines + 30);
  Paste(pane, Lines(100, line));
  InsertPaneLine(pane, 0, Lines(100, line));
  pane.FlushEdits();
  EXPECT_EQ(pane.LineCount(), full);
  ASSERT_EQ(dialogs.Shown().size(), 3u);
  for (const TShownDialog& shown : dialogs.Shown())
    EXPECT_EQ(shown.Box.Text.rfind("Текст не вставлен: строк в окне стало бы ", 0), 0u)
        << shown.Box.Text;
  huge.setPixelSize(1600);
  EXPECT_FALSE(pane.RoomIn(huge).Fits());
  huge.setPixelSize(1300);
  EXPECT_TRUE(pane.RoomIn(huge).Fits());
  EXPECT_EQ(dialogs.AnswersLeft(), 0);
}

// The pane's own layout draws a line whole, with no break: a long line pasted or put in by the
// program is refused while the text is taller than Qt's layout holds (its end could not be
// scrolled to), and takes the text back to Qt's layout once it is no longer.
TEST(BigText, ALongLineIsNotPutIntoThePanesOwnLayout) {
  TTestDialogs dialogs;
  TRichEdit pane;
  pane.SetFont(QFont(QStringLiteral("Courier New"), 72));
  pane.SetWordWrap(false);
  pane.resize(400, 300);
  pane.show();
  const int64_t lines = MostLinesOfHeight(LineHeightOf(pane.font())) + 1000;
  const std::string line = "абв где";
  const TWatchdog guard(kHangLimit, "a long line in the pane's own layout");
  pane.SetText(Lines(lines, line));
  pane.FlushEdits();
  ASSERT_TRUE(qobject_cast<TTallTextLayout*>(pane.document()->documentLayout()));
  std::string longLine;
  while (longLine.size() <= 600000)
    longLine += "абвгд жзий ";
  const std::string text = pane.Text();
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  pane.SetSelStart(pane.LineIndex(5) + 3);
  Paste(pane, longLine);
  InsertPaneLine(pane, 7, longLine);
  pane.FlushEdits();
  EXPECT_TRUE(pane.Text() == text);  // no diff of a text this size
  // The refusal gives the lines the text would have and the long line as the cause.
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const std::string& shown = dialogs.Shown()[i].Box.Text;
    EXPECT_EQ(shown.rfind("Текст не вставлен: строк в окне стало бы " +
                              std::to_string(pane.LineCount() + i) +
                              ", а при этом шрифте окно показывает не больше ",
                          0),
              0u)
        << shown;
    const std::string cause = ", пока в тексте есть строка длиннее 100000 символов.";
    EXPECT_EQ(shown.substr(shown.size() - std::min(shown.size(), cause.size())), cause) << shown;
  }

  // Lines deleted: Qt's layout holds the text with the long line.
  pane.SetSelStart(pane.LineIndex(2000));
  pane.SetSelLength(pane.TextLength());
  pane.SetSelText("");
  pane.SetSelStart(pane.LineIndex(5) + 3);
  Paste(pane, longLine);
  pane.FlushEdits();
  EXPECT_FALSE(qobject_cast<TTallTextLayout*>(pane.document()->documentLayout()));
  EXPECT_EQ(pane.Line(5), "абв" + longLine + " где");
  EXPECT_EQ(pane.Line(4), line);
  QTest::keyClick(&pane, Qt::Key_End);
  EXPECT_EQ(pane.SelStart(), pane.LineIndex(6) - 2);
  EXPECT_TRUE(pane.viewport()->rect().contains(pane.cursorRect().center()));
  EXPECT_EQ(dialogs.Shown().size(), 2u);
}

// A line longer than Qt can shape is not taken: counted over line breaks of either kind and
// over the runs of a formatted text, and together with the line it is pasted into.
TEST(BigText, ALineLongerThanThePaneShowsIsNotTaken) {
  TTestDialogs dialogs;
  TRichEdit pane;
  const std::string longest(kLongestLine, 'x');
  EXPECT_TRUE(pane.RoomFor("ab\r\n" + longest + "\ncd\r").Fits());
  EXPECT_EQ(pane.RoomFor("ab\r\n" + longest + "y\n").LongestLine, kLongestLine + 1);
  EXPECT_FALSE(pane.RoomFor("ab\r\n" + longest + "y\n").Fits());
  TRichText rich;
  rich.Runs = {{"ab\r\nx", {}}, {longest, {}}};
  EXPECT_FALSE(pane.RoomFor(rich).Fits());

  pane.SetText("ab\r\ncd");
  pane.SetSelStart(1);
  const std::string room(kLongestLine - 1, 'y');  // with "a" and "b" one too many
  for (int i = 0; i < 2; ++i)
    dialogs.Answer(TDialogAnswer::Press(mrOk));
  Paste(pane, room);
  pane.SetSelText(room);
  pane.FlushEdits();
  EXPECT_EQ(pane.Text(), "ab\r\ncd");
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  for (const TShownDialog& shown : dialogs.Shown())
    EXPECT_EQ(shown.Box.Text, "Текст не вставлен: в окне была бы строка длиной " +
                                  std::to_string(kLongestLine + 1) +
                                  ", а окно показывает строки не длиннее " +
                                  std::to_string(kLongestLine) + " символов.");
}

// A text whose wrapped lines would be laid out taller than Qt can go breaks its lines only
// when very long, opened in a narrow pane or in a wide one that is then narrowed.
TEST(BigText, WrappedLinesThatWouldPassQtsHeightAreNotWrapped) {
  TTestDialogs dialogs;
  for (const bool narrowed : {false, true}) {
    SCOPED_TRACE(narrowed ? "narrowed" : "opened narrow");
    TRichEdit pane;
    pane.SetFont(QFont(QStringLiteral("Courier New"), 72));
    pane.SetWordWrap(true);
    pane.resize(narrowed ? 30000 : 400, 300);
    pane.show();
    // Each line wraps in two at 400 pixels: the wrapped text would be a fifth taller than Qt
    // can lay out.
    const std::string line = "абв где абв где абв где";
    const std::string text = Lines(MostLinesOfHeight(LineHeightOf(pane.font())) * 3 / 5, line);
    ASSERT_TRUE(pane.RoomFor(text).Fits());
    const TWatchdog guard(kHangLimit, "the layout of a wrapped text");
    pane.SetText(text);
    pane.FlushEdits();
    if (narrowed) {
      QApplication::processEvents();
      pane.resize(400, 300);
    }
    ExpectLastLineShown(pane);
    EXPECT_TRUE(pane.WordWrap());
  }
  EXPECT_TRUE(dialogs.Shown().empty());
}

// A text whose wrapped lines stay well below Qt's height is wrapped, though at the widest
// letter and half-full rows its lines might have passed it: opened in a narrow pane, or in a
// wide one then narrowed.
TEST(BigText, WrappedLinesCountedBelowQtsHeightAreWrapped) {
  for (const bool narrowed : {false, true}) {
    SCOPED_TRACE(narrowed ? "narrowed" : "opened narrow");
    TRichEdit pane;
    pane.SetFont(QFont(QStringLiteral("Courier New"), 72));
    pane.SetWordWrap(true);
    pane.resize(narrowed ? 30000 : 1000, 300);
    pane.show();
    std::string line;
    while (line.size() < 60)
      line += "абв где ";
    const int64_t most = MostLinesOfHeight(LineHeightOf(pane.font()));
    const std::string text = Lines(most / 8, line);
    const TWatchdog guard(kHangLimit, "the layout of a wrapped text");
    pane.SetText(text);
    pane.FlushEdits();
    if (narrowed) {
      QApplication::processEvents();
      pane.resize(1000, 300);
    }
    EXPECT_EQ(pane.lineWrapMode(), QTextEdit::WidgetWidth);
    ExpectLastLineShown(pane);
    const QTextBlock last = pane.document()->lastBlock().previous();
    EXPECT_GT(last.layout()->lineCount(), 1);
    EXPECT_LT(pane.document()->documentLayout()->blockBoundingRect(last).bottom(), kTallestLayout);
  }
}

// With word wrap Qt finds each break of a line by going to the end of its word: a word past
// 100,000 letters, opened, pasted or put in by the program, shows the text unwrapped, however
// the pane is resized or word wrap set again, rather than take minutes to wrap.
TEST(BigText, AWordTooLongToWrapIsShownUnwrapped) {
  const std::string word(kLongestWrappedWord + 1, 'ж');
  std::string words;
  while (words.size() <= word.size())
    words += "жжжжжж ";
  const struct {
    const char* Way;
    std::function<void(TRichEdit&)> Put;
    bool Wrapped;
  } ways[] = {
      {"a long line of words", [&](TRichEdit& p) { p.SetText(words); }, true},
      {"opened", [&](TRichEdit& p) { p.SetText("аб\r\n" + word); }, false},
      {"pasted", [&](TRichEdit& p) { Paste(p, word); }, false},
      {"by the program", [&](TRichEdit& p) { p.SetSelText(word); }, false},
      {"pasted in halves that join a word",
       [&](TRichEdit& p) {
         p.SetSelStart(p.TextLength());
         Paste(p, word.substr(0, word.size() / 2));
         Paste(p, word.substr(0, word.size() / 2));
       },
       false},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Way);
    TRichEdit pane;
    pane.SetWordWrap(true);
    pane.resize(400, 300);
    pane.show();
    pane.SetText("аб");
    const TWatchdog guard(kHangLimit, std::string("wrapping a text ") + way.Way);
    way.Put(pane);
    pane.FlushEdits();
    EXPECT_EQ(pane.lineWrapMode() == QTextEdit::WidgetWidth, way.Wrapped);
    pane.resize(300, 300);
    pane.SetWordWrap(false);
    pane.SetWordWrap(true);
    QApplication::processEvents();
    EXPECT_EQ(pane.lineWrapMode() == QTextEdit::WidgetWidth, way.Wrapped);
    EXPECT_TRUE(pane.WordWrap());
  }
}

// Left to itself, Qt lays a text out in the background, in steps that grow to 200,000
// characters; one that took a line across 2^23 pixels never ended. Every text, in Qt's
// layout up to its height and in the pane's own past it, is laid out to its end while only
// the events go on: plain lines; lines that Qt lays out taller than the font's line spacing,
// of two fonts or of letters the font lacks, drawn in another; and lines of tabs, which reach
// to their tab stops, wrapped in a narrow pane.
TEST(BigText, TheBackgroundLayoutOfATextEnds) {
  const QFont courier(QStringLiteral("Courier New"), 10);
  const QFont times(QStringLiteral("Times New Roman"), 10);
  const QFont noCyrillic(QStringLiteral("DejaVu Math TeX Gyre"), 10);
  ASSERT_EQ(QFontInfo(noCyrillic).family(), noCyrillic.family());
  const auto plain = [](const std::string& line, int64_t lines) {
    return [=](TRichEdit& pane) { pane.SetText(Lines(lines, line)); };
  };
  // Just below Qt's height for lines of either font alone.
  const int64_t qtMost =
      MostLinesOfHeight(std::max(LineHeightOf(courier), LineHeightOf(times))) - 1000;
  const auto mixed = [&](TRichEdit& pane) {
    TCharFormat first;
    first.Name = "Courier New";
    TCharFormat second;
    second.Name = "Times New Roman";
    TRichText text;
    for (int64_t i = 0; i < qtMost; ++i) {
      text.Runs.push_back({"абв", first});
      text.Runs.push_back({" где\r\n", second});
    }
    pane.SetRichText(text);
  };
  const int64_t noCyrillicMost = MostLinesOfHeight(LineHeightOf(noCyrillic)) - 20000;
  const struct {
    const char* What;
    QFont Font;
    int Width;
    int64_t Lines;
    std::function<void(TRichEdit&)> Put;
    int Jump;  // a line shown at once, or -1
    bool OwnLayout;
  } cases[] = {
      {"600,000 short lines", courier, 900, 600000, plain("ель", 600000), -1, true},
      {"1,000,000 lines", courier, 900, 1000000, plain("абв где", 1000000), -1, true},
      {"the most lines Qt lays out", courier, 900, qtMost, plain("абв где", qtMost), -1, false},
      {"lines of two fonts", courier, 900, qtMost, mixed, -1, true},
      {"letters the font lacks", noCyrillic, 900, noCyrillicMost, plain("абв где", noCyrillicMost),
       450000, true},
      {"lines of tabs", courier, 300, 250000, plain(std::string(10, '\t') + "ж", 250000), -1,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TRichEdit pane;
    pane.SetFont(c.Font);
    pane.resize(c.Width, 700);
    pane.show();
    c.Put(pane);
    ASSERT_EQ(pane.LineCount(), c.Lines);
    EXPECT_EQ(qobject_cast<TTallTextLayout*>(pane.document()->documentLayout()) != nullptr,
              c.OwnLayout);
    const TWatchdog guard(kHangLimit, std::string("the background layout of ") + c.What);
    if (c.Jump >= 0) {
      pane.SetSelStart(pane.LineIndex(c.Jump));
      pane.ScrollCaret();
      pane.FlushEdits();
    }
    const int height = LineHeightOf(c.Font);
    const QScrollBar& v = *pane.verticalScrollBar();
    QElapsedTimer waited;
    waited.start();
    // The pane's own layout places every line at once; Qt's lays them out in order.
    const auto laidOut = [&pane] {
      return qobject_cast<TTallTextLayout*>(pane.document()->documentLayout()) ||
             pane.document()->lastBlock().layout()->lineCount() > 0;
    };
    const auto shownWhole = [&] {
      return laidOut() && v.maximum() + pane.viewport()->height() >= c.Lines * height;
    };
    while (!shownWhole() && waited.elapsed() < kHangLimitMs)
      QApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_GE(v.maximum() + pane.viewport()->height(), c.Lines * height);
    QApplication::processEvents();
  }
}

// A caret deep in a text just opened: the first picture shows the top of the text at once,
// and the view goes to the caret once Qt's background layout has reached its line. A key
// takes it there without holding the window: it waits for the caret's line, which the pane
// lays out in short steps, and then goes in; the wheel or a click keeps the view where the
// user is.
TEST(BigText, ACaretDeepInANewTextIsScrolledToOnceItsLineIsLaidOut) {
  const std::string line = "абв где";
  const std::string text = Lines(300000, line);
  using TAct = void (*)(TRichEdit&);
  const TAct clicked = [](TRichEdit& p) {
    QTest::mouseClick(p.viewport(), Qt::LeftButton, {}, {5, 5});
  };
  const struct {
    const char* What;
    TAct Act;
    bool AtOnce;   // the view is at the caret as the act is done
    bool AtCaret;  // the view ends at the caret
    int Moved;     // how far the caret ends from where it was
  } cases[] = {
      {"left alone", [](TRichEdit&) {}, false, true, 0},
      {"keys",
       [](TRichEdit& p) {
         QTest::keyClick(&p, Qt::Key_Right);
         QTest::keyClick(&p, Qt::Key_Right, Qt::ShiftModifier);
       },
       false, true, 1},
      {"the wheel",
       [](TRichEdit& p) {
         QWheelEvent wheel(QPointF(10, 10), p.viewport()->mapToGlobal(QPointF(10, 10)), {},
                           QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
         QApplication::sendEvent(p.viewport(), &wheel);
       },
       false, false, 0},
      {"a click", clicked, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TRichEdit pane;
    pane.SetFont(QFont(QStringLiteral("Courier New"), 10));
    pane.resize(400, 300);
    pane.show();
    const TWatchdog guard(kHangLimit, std::string("a caret deep in a new text, ") + c.What);
    pane.SetText(text);
    const int last = pane.LineCount() - 1;
    pane.SetSelStart(pane.LineIndex(last));
    pane.ScrollCaretWhenLaidOut();
    pane.FlushEdits();
    QApplication::processEvents();
    // Shown without laying out the text down to the caret.
    EXPECT_EQ(pane.document()->lastBlock().layout()->lineCount(), 0);
    EXPECT_EQ(pane.verticalScrollBar()->value(), 0);
    const auto atCaret = [&] {
      return pane.viewport()->rect().contains(pane.cursorRect().center()) &&
             pane.textCursor().blockNumber() == last;
    };
    c.Act(pane);
    EXPECT_EQ(atCaret(), c.AtOnce);
    // Nothing is laid out down to the caret at once.
    EXPECT_EQ(pane.document()->lastBlock().layout()->lineCount(), 0);
    QElapsedTimer waited;
    waited.start();
    while (pane.document()->lastBlock().layout()->lineCount() == 0 &&
           waited.elapsed() < kHangLimitMs)
      QApplication::processEvents(QEventLoop::AllEvents, 100);
    for (int i = 0; i < 5; ++i)  // the pane looks for the caret's line every 50 ms
      QTest::qWait(60);
    EXPECT_EQ(atCaret(), c.AtCaret);
    if (!c.AtCaret) {
      EXPECT_LT(pane.verticalScrollBar()->value(), 1000);
    }
    // A click takes the caret where it is; keys move it from where it was, in their order.
    if (c.Act == clicked) {
      EXPECT_EQ(pane.LineFromChar(pane.SelStart()), 0);
    } else {
      EXPECT_EQ(pane.SelStart(), pane.LineIndex(last) + c.Moved);
      EXPECT_EQ(pane.SelLength(), c.Moved);
    }
  }
}

}  // namespace
}  // namespace zuv
