// Texts taller than Qt's layout of a changed stretch can reach (2^23 pixels): opened, pasted
// or put in line by line, they are laid out, and their last line can be shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <functional>
#include <string>

#include "core/PaneLines.h"
#include "platform/Cp1251.h"
#include "platform/RichEdit.h"
#include "tests/platform/Watchdog.h"

namespace zuv {
namespace {

TEST(BigText, ATextTallerThanQtsChangedStretchIsLaidOutToItsEnd) {
  const struct {
    const char* Way;
    std::function<void(TRichEdit&, const std::string&)> Put;
  } ways[] = {
      {"opened", [](TRichEdit& p, const std::string& text) { p.SetText(text); }},
      {"pasted",
       [](TRichEdit& p, const std::string& text) {
         auto* plain = new QMimeData;  // the clipboard owns it
         plain->setText(ToQString(text));
         QApplication::clipboard()->setMimeData(plain);
         p.PasteFromClipboard();
       }},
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

}  // namespace
}  // namespace zuv
