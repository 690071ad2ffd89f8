// Texts taller than Qt's layout of a changed stretch can reach (2^23 pixels): opened, pasted
// or put in line by line, they are laid out, and their last line can be shown. Texts that
// would be laid out taller than Qt's layout can reach at all (2^25 pixels) are not taken.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <string>

#include "core/PaneLines.h"
#include "platform/Cp1251.h"
#include "platform/RichEdit.h"
#include "tests/platform/ScriptedDialogsFixture.h"
#include "tests/platform/Watchdog.h"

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
    // A big font: fewer lines reach that height.
    pane.SetFont(QFont(QStringLiteral("Courier New"), 36));
    pane.SetWordWrap(false);
    pane.resize(400, 300);
    pane.show();
    const int lines = (1 << 23) / QFontMetrics(pane.font()).lineSpacing() + 20000;
    std::string text;
    for (int i = 0; i < lines; ++i)
      text += "абв где\r\n";
    const TWatchdog guard(std::chrono::seconds(60), std::string("the layout of a text ") + way.Way);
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

// The most lines the pane takes are laid out to the end, with or without word wrap; one more
// is refused, and so is anything that would go past them, each with a message.
TEST(BigText, TheTallestTextThePaneTakesIsLaidOutToItsEndAndNoMore) {
  for (const bool wrap : {false, true}) {
    SCOPED_TRACE(wrap ? "wrapped" : "unwrapped");
    TTestDialogs dialogs;
    TRichEdit pane;
    pane.SetFont(QFont(QStringLiteral("Courier New"), 72));
    pane.SetWordWrap(wrap);
    pane.resize(400, 300);
    pane.show();
    const std::string line = "абв где";
    // The long-line allowance counts a few lines more than the text has.
    int64_t lines = pane.RoomFor("").Most;
    for (TLineRoom room; !(room = pane.RoomFor(Lines(lines, line))).Fits();)
      lines -= room.Lines - room.Most;
    while (pane.RoomFor(Lines(lines + 1, line)).Fits())
      ++lines;
    ASSERT_GT(lines, pane.RoomFor("").Most - 1000);
    const std::string text = Lines(lines, line);
    const TWatchdog guard(std::chrono::seconds(60), "the layout of the tallest text");
    pane.SetText(text);
    pane.FlushEdits();
    ExpectLastLineShown(pane);
    EXPECT_GT(pane.cursorRect().top() + pane.verticalScrollBar()->value(), 1 << 24);
    EXPECT_FALSE(pane.RoomFor(text + Lines(20, line)).Fits());

    // Enter, a paste and the program's insertion of lines are refused with a message (the
    // text's bytes count its breaks as two characters: Enter may still go in a few times).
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
    EXPECT_FALSE(pane.RoomIn(QFont(QStringLiteral("Courier New"), 80)).Fits());
    EXPECT_TRUE(pane.RoomIn(QFont(QStringLiteral("Courier New"), 60)).Fits());
    EXPECT_EQ(dialogs.AnswersLeft(), 0);
    // Typing within a line still works.
    pane.SetSelStart(0);
    pane.FlushEdits();
    QTest::keyClicks(&pane, QStringLiteral("x"));
    EXPECT_EQ(pane.Line(0), "x" + line);
  }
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
    const std::string text = Lines(pane.RoomFor("").Most * 3 / 5, line);
    ASSERT_TRUE(pane.RoomFor(text).Fits());
    const TWatchdog guard(std::chrono::seconds(60), "the layout of a wrapped text");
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

}  // namespace
}  // namespace zuv
