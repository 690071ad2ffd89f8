// Copy and paste of big texts: the program's own copy is pasted as it was copied, in
// plain-text mode as its characters alone, and memory short for a paste leaves the text as it
// was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <string>

#include "platform/files/Cp1251.h"
#include "platform/pane/RichEdit.h"
#include "tests/support/AddressSpaceLimit.h"
#include "tests/support/ScriptedDialogsFixture.h"

namespace zuv {
namespace {

constexpr int kLines = 100000;

// Lines of 60 letters, the first one's first word red and bold, as a pass marks a word.
TRichText MarkedLines() {
  TRichText text;
  TCharFormat marked;
  marked.Color = clRed;
  marked.Bold = true;
  text.Runs.push_back({"слово", marked});
  std::string rest = " и ещё немного букв, чтобы строка была длиной в шестьдесят\r\n";
  std::string lines;
  for (int i = 1; i < kLines; ++i)
    lines += "Строка простого текста без пометок, шестьдесят букв длиной.\r\n";
  text.Runs.push_back({rest + lines + "конец", TCharFormat()});
  return text;
}

void CopyAllAndPasteAtTheEnd(TRichEdit& pane) {
  pane.SelectAll();
  pane.CopyToClipboard();
  pane.SetSelStart(pane.TextLength());
  pane.PasteFromClipboard();
  pane.FlushEdits();
}

// The program's own copy goes in as it was copied: in RTF mode with its formats, in
// plain-text mode as its characters in the format at the caret. Neither parses HTML, which
// took seconds and hundreds of megabytes for these lines.
TEST(Paste, TheProgramsOwnCopyGoesInAsItWasCopied) {
  for (const bool plain : {true, false}) {
    SCOPED_TRACE(plain ? "plain text" : "RTF");
    TRichEdit pane;
    pane.SetPlainText(plain);
    pane.SetRichText(MarkedLines());
    const int lines = pane.LineCount();
    const int length = pane.TextLength();
    const std::string text = pane.Text();
    CopyAllAndPasteAtTheEnd(pane);
    EXPECT_EQ(pane.LineCount(), 2 * lines - 1);
    EXPECT_EQ(pane.Text(), text + text);
    EXPECT_EQ(pane.SelStart(), 2 * length);
    EXPECT_TRUE(pane.Modified());
    const TCharFormat pasted = pane.CharFormatAt(length + 1);
    EXPECT_EQ(pasted.Color, plain ? TCharFormat().Color : clRed);
    EXPECT_EQ(pasted.Bold, !plain);
    EXPECT_EQ(pane.CharFormatAt(length + 6), pane.CharFormatAt(6));
  }
}

// Another program's text in plain-text mode: its characters, not the formats of its HTML.
TEST(Paste, PlainTextModeTakesTheCharactersOfAnotherProgramsText) {
  TRichEdit pane;
  pane.SetText("[]");
  pane.SetSelStart(1);
  auto* data = new QMimeData;  // the clipboard owns it
  data->setHtml(QStringLiteral(u"<p><b style='color:#ff0000'>жирный</b></p>"));
  data->setText(QStringLiteral(u"простой"));
  QApplication::clipboard()->setMimeData(data);
  pane.PasteFromClipboard();
  EXPECT_EQ(pane.Text(), "[простой]");
  EXPECT_EQ(pane.CharFormatAt(1), pane.CharFormatAt(0));
}

// Other programs read the program's copy as plain text and as HTML with its formats.
TEST(Paste, OtherProgramsReadTheCopyAsTextAndHtml) {
  TRichEdit pane;
  TCharFormat red;
  red.Color = clRed;
  pane.SetRichText({{{"один\r\n", TCharFormat()}, {"два", red}}, {}});
  pane.SelectAll();
  pane.CopyToClipboard();
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  EXPECT_EQ(copied->text(), QStringLiteral(u"один\nдва"));
  ASSERT_TRUE(copied->hasHtml());
  TRichEdit other;  // reads the HTML, as another program's
  other.SetPlainText(false);
  auto* html = new QMimeData;
  html->setHtml(copied->html());
  QApplication::clipboard()->setMimeData(html);
  other.PasteFromClipboard();
  EXPECT_EQ(other.Text(), "один\r\nдва");
  EXPECT_EQ(other.CharFormatAt(6).Color, clRed);
}

// Memory short for a paste, of the program's own copy or another program's HTML, gives the
// message of a text opened, and the text stays as it was; with room for the pasted lines
// themselves the program's own copy goes in.
TEST(Paste, MemoryTooShortForAPasteLeavesTheTextAsItWas) {
  if (!TAddressSpaceLimit::Possible()) GTEST_SKIP() << "no address-space limit here";
  TTestDialogs dialogs;
  QString html;
  for (int i = 0; i < kLines; ++i)
    html += QStringLiteral(u"<p>Строка <b>текста</b> из другой программы</p>");
  const struct {
    const char* Name;
    bool Plain;
    bool Own;
    int64_t Megabytes;  // of address space more than the program has
    bool Fits;
  } cases[] = {
      {"own copy, plain text, short", true, true, 16, false},
      {"own copy, RTF, short", false, true, 16, false},
      {"another program's HTML, short", false, false, 64, false},
      {"own copy, plain text, room for its lines", true, true, 200, true},
      {"own copy, RTF, room for its lines", false, true, 200, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TRichEdit pane;
    pane.SetPlainText(c.Plain);
    pane.SetRichText(MarkedLines());
    pane.SetModified(false);
    const std::string text = pane.Text();
    pane.SelectAll();
    if (c.Own) {
      pane.CopyToClipboard();
    } else {
      auto* data = new QMimeData;
      data->setHtml(html);
      QApplication::clipboard()->setMimeData(data);
    }
    pane.SetSelStart(pane.TextLength());
    const size_t shown = dialogs.Shown().size();
    if (!c.Fits) dialogs.Answer(TDialogAnswer::Press(mrOk));
    {
      const TAddressSpaceLimit limit(c.Megabytes << 20);
      pane.PasteFromClipboard();
      pane.FlushEdits();
    }
    if (c.Fits) {
      EXPECT_EQ(dialogs.Shown().size(), shown);
      EXPECT_EQ(pane.Text(), text + text);
    } else {
      ASSERT_EQ(dialogs.Shown().size(), shown + 1);
      EXPECT_EQ(dialogs.Shown().back().Box.Text, "Текст не вставлен: не хватает памяти");
      EXPECT_EQ(pane.Text(), text);
      EXPECT_FALSE(pane.Modified());
    }
    EXPECT_EQ(dialogs.AnswersLeft(), 0);
    QApplication::clipboard()->clear();
  }
}

}  // namespace
}  // namespace zuv
