// What the Qt pane does beyond the behaviour shared with the in-memory pane: grouping of its
// own edits, events, the user's typing and pasting, find, formatted text, clipboard.
#include "platform/pane/RichEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <set>

#include "platform/files/Cp1251.h"
#include "tests/support/TypedText.h"
#include "tests/support/Watchdog.h"

namespace zuv {
namespace {

TEST(RichEdit, OwnEditsReachTheWidgetAtFlush) {
  TRichEdit pane;
  pane.SetText("все ещё тут");
  pane.FlushEdits();
  pane.SetSelStart(4);
  pane.SetSelLength(3);
  pane.SetSelText("еще");
  EXPECT_EQ(pane.textCursor().position(), 0);  // not shown yet
  EXPECT_EQ(pane.SelStart(), 7);
  pane.FlushEdits();
  EXPECT_EQ(pane.textCursor().position(), 7);
  EXPECT_EQ(pane.toPlainText(), QStringLiteral(u"все еще тут"));
  // Or when control returns to the event loop.
  pane.SetSelStart(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(pane.textCursor().position(), 1);
  EXPECT_FALSE(pane.document()->isUndoRedoEnabled());
}

TEST(RichEdit, EventsComeAtOnceAndModifiedIsTheCallersToClear) {
  TRichEdit pane;
  int changes = 0;
  int moves = 0;
  pane.OnChange = [&] { ++changes; };
  pane.OnSelectionChange = [&] { ++moves; };
  pane.SetText("слово");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(pane.Modified());
  pane.SetModified(false);
  pane.SetSelStart(2);
  EXPECT_EQ(moves, 1);
  pane.SetSelStart(2);
  EXPECT_EQ(moves, 1);  // no move, no event
  pane.SetSelLength(1);
  pane.SetSelColor(clRed);
  EXPECT_EQ(changes, 2);
  pane.SetModified(false);
  pane.FlushEdits();  // the grouped edits are not reported a second time
  QCoreApplication::processEvents();
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(pane.Modified());
}

TEST(RichEdit, TypingGoesThroughOnKeyPress) {
  TRichEdit pane;
  pane.SetText("");
  std::string typed;
  int changes = 0;
  pane.OnChange = [&] { ++changes; };
  pane.OnKeyPress = [&](char& key) {
    typed += key;
    if (key == '5') key = 0;  // swallowed
  };
  Type(pane, QStringLiteral(u"ё5ж"));
  QTest::keyClick(&pane, Qt::Key_Return);
  QTest::keyClick(&pane, Qt::Key_Backspace);
  EXPECT_EQ(typed, "ё5ж\r\b");
  EXPECT_EQ(pane.Text(), "ёж");
  EXPECT_GT(changes, 0);
  EXPECT_TRUE(pane.Modified());
}

// What the pane shows is what a save writes: a typed letter the code page lacks becomes what
// a paste makes of it, whether a key types it or an input method commits it.
TEST(RichEdit, TypedLettersOutsideTheCodePageAreWhatAPasteMakesOfThem) {
  const QString text = QStringLiteral(u"Müller café ™ € № 😀 ω ё");
  TRichEdit pasted;
  auto* data = new QMimeData;  // the clipboard owns it
  data->setText(text);
  QApplication::clipboard()->setMimeData(data);
  pasted.PasteFromClipboard();
  ASSERT_EQ(pasted.Text(), FromQString(text));

  TRichEdit typed;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A letter beyond U+FFFF comes as one key press of two UTF-16 units.
    const qsizetype units = text[i].isHighSurrogate() ? 2 : 1;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, units));
    QApplication::sendEvent(&typed, &press);
    i += units - 1;
  }
  EXPECT_EQ(typed.toPlainText(), pasted.toPlainText());
  EXPECT_EQ(typed.Text(), pasted.Text());

  TRichEdit composed;
  QInputMethodEvent preedit(QStringLiteral(u"é"), {});
  QApplication::sendEvent(&composed, &preedit);
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(&composed, &commit);
  EXPECT_EQ(composed.toPlainText(), pasted.toPlainText());
}

// Alt with a letter is a menu key, as in the system's control: it types nothing and goes on
// to the window. Ctrl+Alt (AltGr on some systems) still types its character.
TEST(RichEdit, AltWithALetterTypesNothing) {
  TRichEdit pane;
  pane.SetText("ab");
  pane.SetModified(false);
  pane.SetSelStart(1);
  std::string typed;
  pane.OnKeyPress = [&](char& key) { typed += key; };
  for (const QString& text : {QStringLiteral("r"), QStringLiteral(u"ф"), QStringLiteral("1")}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::AltModifier, text);
    QApplication::sendEvent(&pane, &press);
    EXPECT_FALSE(press.isAccepted());
  }
  EXPECT_EQ(typed, "");
  EXPECT_EQ(pane.Text(), "ab");
  EXPECT_FALSE(pane.Modified());
  QKeyEvent altGr(QEvent::KeyPress, Qt::Key_unknown, Qt::ControlModifier | Qt::AltModifier,
                  QStringLiteral("@"));
  QApplication::sendEvent(&pane, &altGr);
  EXPECT_EQ(typed, "@");
  EXPECT_EQ(pane.Text(), "a@b");
}

TEST(RichEdit, ShiftEnterMakesARealLineBreak) {
  TRichEdit pane;
  pane.SetText("ab");
  pane.SetSelStart(1);
  QTest::keyClick(&pane, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(pane.LineCount(), 2);
  EXPECT_EQ(pane.Text(), "a\r\nb");
  EXPECT_EQ(pane.SelStart(), 3);
}

TEST(RichEdit, ReadOnlyStopsTheUserOnly) {
  TRichEdit pane;
  pane.SetText("abc");
  pane.SetReadOnly(true);
  char seen = 0;
  pane.OnKeyPress = [&](char& key) { seen = key; };
  Type(pane, QStringLiteral("x"));
  EXPECT_EQ(seen, 'x');  // the window still hears the key
  EXPECT_EQ(pane.Text(), "abc");
  pane.SetSelStart(0);
  pane.SetSelLength(1);
  pane.SetSelText("Z");
  EXPECT_EQ(pane.Text(), "Zbc");
}

// The control has no pop-up menu of its own (Qt's would offer Select All and Paste in English,
// also under a question waiting in the window).
TEST(RichEdit, ARightClickShowsNoMenu) {
  TRichEdit pane;
  pane.SetText("текст");
  pane.show();
  bool menuShown = false;
  QTimer::singleShot(50, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      menuShown = true;
      popup->close();
    }
  });
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                          pane.viewport()->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(pane.viewport(), &click);
  QTest::qWait(100);
  EXPECT_FALSE(menuShown);
  EXPECT_EQ(pane.Text(), "текст");
}

TEST(RichEdit, LengthLimitHoldsForTheUser) {
  TRichEdit pane;
  pane.SetText("ab");
  pane.SetMaxLength(3);
  pane.SetSelStart(2);
  Type(pane, QStringLiteral("xyz"));
  EXPECT_EQ(pane.Text(), "abx");
  pane.SetSelText("long");  // the program is not limited
  EXPECT_EQ(pane.Text(), "abxlong");
}

TEST(RichEdit, PastedTextKeepsEveryLineABlock) {
  TRichEdit pane;
  pane.SetText("[]");
  pane.SetSelStart(1);
  auto* plain = new QMimeData;  // the clipboard owns it
  plain->setText(QStringLiteral(u"раз\u2028два\u2029три\nчетыре"));
  QApplication::clipboard()->setMimeData(plain);
  pane.PasteFromClipboard();
  EXPECT_EQ(pane.Text(), "[раз\r\nдва\r\nтри\r\nчетыре]");
  EXPECT_EQ(pane.document()->blockCount(), 4);
  EXPECT_TRUE(pane.Modified());

  pane.SetText("");
  pane.SetPlainText(false);  // formats are pasted in RTF mode
  auto* html = new QMimeData;
  html->setHtml(QStringLiteral(u"<p>ещё<br><span style='color:#ff0000'>красный</span></p>"));
  QApplication::clipboard()->setMimeData(html);
  pane.PasteFromClipboard();
  EXPECT_EQ(pane.Text(), "ещё\r\nкрасный");
  EXPECT_EQ(pane.CharFormatAt(6).Color, clRed);
  for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next())
    EXPECT_FALSE(b.text().contains(QChar::LineSeparator));
}

// Text dropped from another program goes where it is dropped; a selection elsewhere stays.
TEST(RichEdit, DroppedTextGoesWhereItIsDropped) {
  TRichEdit pane;
  pane.resize(400, 300);
  pane.show();
  pane.SetText("абвгдеёжзийклмнопрст");
  pane.SetSelStart(0);
  pane.SetSelLength(2);
  pane.FlushEdits();
  QTextCursor at(pane.document());
  at.setPosition(15);
  const QPoint p = pane.cursorRect(at).center();
  QMimeData data;
  data.setText(QStringLiteral(u"Ж"));
  QDragEnterEvent enter(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pane.viewport(), &enter);
  QDragMoveEvent move(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pane.viewport(), &move);
  QDropEvent drop(QPointF(p), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pane.viewport(), &drop);
  pane.FlushEdits();
  EXPECT_EQ(pane.Text(), "абвгдеёжзийклмнЖопрст");
  EXPECT_EQ(pane.SelStart(), 16);
  EXPECT_EQ(pane.SelLength(), 0);
}

TEST(RichEdit, CopyAndPasteThroughTheClipboard) {
  TRichEdit pane;
  pane.SetText("один\r\nдва");
  pane.SelectAll();
  EXPECT_EQ(pane.SelLength(), 9);
  pane.CopyToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral(u"один\nдва"));
  pane.SetSelStart(9);
  pane.PasteFromClipboard();
  EXPECT_EQ(pane.Text(), "один\r\nдваодин\r\nдва");
  pane.SetSelStart(0);
  pane.SetSelLength(4);
  pane.CutToClipboard();
  EXPECT_EQ(pane.Text(), "\r\nдваодин\r\nдва");
}

TEST(RichEdit, FindForward) {
  TRichEdit pane;
  pane.SetText("Всеми силами\r\nвсе, кто мог; ВСЕ");
  const int end = pane.TextLength();
  const struct {
    const char* text;
    int start;
    bool wholeWord;
    bool matchCase;
    int found;
  } cases[] = {
      {"все", 0, false, false, 0},  // inside «Всеми», case ignored
      {"все", 0, true, false, 14},  // a whole word only
      {"все", 0, false, true, 14},  // the case must match
      {"ВСЕ", 0, true, true, 28},      {"все", 15, true, false, 28},  // from a position
      {"силами", 7, false, false, -1},                                // started past it
      {"", 0, false, false, -1},       {"нет", 0, false, false, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pane.FindText(c.text, c.start, end - c.start, c.wholeWord, c.matchCase), c.found)
        << c.text << " " << c.start;
  EXPECT_EQ(pane.FindText("ВСЕ", 0, 30, true, true), -1);  // the match passes the length
}

TEST(RichEdit, FormattedTextRoundTrip) {
  TCharFormat plain;
  plain.Name = "Arial";
  plain.Size = 12;
  TCharFormat red = plain;
  red.Color = clRed;
  red.Bold = true;
  TCharFormat marked = plain;
  marked.BackColor = clAqua;
  marked.Italic = true;
  marked.Underline = true;
  marked.StrikeOut = true;
  marked.Size = 30;
  TCharFormat note = plain;
  note.Script = TScript::Super;
  TCharFormat raised = plain;
  raised.Raise = -4;
  TRichText text;
  text.Runs = {{"Начало ", plain}, {"красное\r\n", red}, {"ещё", marked},
               {"1", note},        {"\r\nконец", plain}, {"2", raised}};
  TParaFormat centred;
  centred.Align = TAlign::Center;
  text.Paragraphs = {{0, centred}, {2, {TAlign::Justify, 720, 360, -360, 120, 240, 276, true}}};
  TRichEdit pane;
  pane.SetRichText(text);
  EXPECT_EQ(pane.Text(), "Начало красное\r\nещё1\r\nконец2");
  EXPECT_EQ(pane.SelStart(), 0);
  const TRichText back = pane.RichText();
  ASSERT_EQ(back.Runs.size(), text.Runs.size());
  for (size_t i = 0; i < text.Runs.size(); ++i) {
    EXPECT_EQ(back.Runs[i].Text, text.Runs[i].Text) << i;
    EXPECT_EQ(back.Runs[i].Format, text.Runs[i].Format) << i;
  }
  EXPECT_EQ(back.Paragraphs, text.Paragraphs);
  // As shown: the note reference above the line, the first line centred.
  QTextCursor at(pane.document());
  at.setPosition(19);
  EXPECT_EQ(at.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(pane.document()->begin().blockFormat().alignment(), Qt::AlignHCenter);
}

// A text of thousands of fonts is measured without laying a line out in each of them (which
// took minutes), by the fonts of the machine; and no font of it is taller than that measure:
// the room for such a text is at most that for its tallest font alone.
TEST(RichEdit, ATextOfManyFontsIsMeasuredByTheMachinesFonts) {
  const auto manyFonts = [](const std::string& name, int fromSize) {
    TRichText text;
    for (int i = 0; i < 1000; ++i) {
      TCharFormat f;
      f.Name = name.empty() ? "Шрифт " + std::to_string(i) : name;
      f.Size = fromSize + i % 500;
      f.Bold = i % 2 == 1;
      text.Runs.push_back({i % 40 == 0 ? "ж\r\n" : "ж", f});
    }
    return text;
  };
  TCharFormat tall;  // of a big leading, with Cyrillic from a fallback font
  tall.Name = "DejaVu Math TeX Gyre";
  tall.Size = 899;
  TRichText tallAlone;
  tallAlone.Runs = {{"ж\r\nж", tall}};
  TRichText withTall = manyFonts("Liberation Sans", 400);
  withTall.Runs.push_back({"ж", tall});
  TRichEdit pane;
  const struct {
    const char* What;
    TRichText Text;
    int64_t Most;  // of the lines the room has
  } cases[] = {
      {"a tall font among many", withTall, pane.RoomFor(tallAlone).Most},
      {"fonts the machine lacks", manyFonts("", 10), kTallestOwnLayout},
  };
  const int64_t before = TRichEdit::FontLayouts();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const TLineRoom room = pane.RoomFor(c.Text);
    EXPECT_LE(room.Most, c.Most);
    EXPECT_TRUE(room.Fits());
    pane.SetRichText(c.Text);
    EXPECT_EQ(pane.LineCount(), 26);
  }
  // Each of the machine's fonts and Qt's default once, in four styles, whatever fonts the
  // texts have.
  EXPECT_LE(TRichEdit::FontLayouts() - before, 4 * (QFontDatabase::families().size() + 1));
}

// One line of every size of a face from the first, in four styles, as runs of one letter.
TRichText EverySize(int first, int last) {
  TRichText text;
  for (int size = first; size <= last; ++size)
    for (const bool bold : {false, true})
      for (const bool italic : {false, true}) {
        TCharFormat f;
        f.Name = "Liberation Sans";
        f.Size = size;
        f.Bold = bold;
        f.Italic = italic;
        text.Runs.push_back({"ж", f});
      }
  return text;
}

// The same as HTML, as another program puts it on the clipboard.
QString AsHtml(const TRichText& text) {
  QString html;
  for (const TTextRun& run : text.Runs)
    html += QStringLiteral("<span style='font-size:%1pt;font-weight:%2;font-style:%3'>ж</span>")
                .arg(run.Format.Size)
                .arg(run.Format.Bold ? 700 : 400)
                .arg(run.Format.Italic ? QStringLiteral("italic") : QStringLiteral("normal"));
  return html;
}

size_t ShownFontsOf(const TRichEdit& pane) {
  std::set<QString> fonts;
  for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      fonts.insert(it.fragment().charFormat().font().key());
  return fonts.size();
}

void Paste(TRichEdit& pane, QMimeData* data) {
  QApplication::clipboard()->setMimeData(data);  // which owns it
  pane.PasteFromClipboard();
}

// Qt sweeps its whole font cache at each font it loads past a few hundred, and a document
// keeps every font of its text loaded: one line of 13,100 fonts froze the window for half a
// minute. Such a text is shown in fewer fonts, and each character keeps its own.
TEST(RichEdit, ATextOfThousandsOfFontsIsShownInFewerAndKeepsItsOwn) {
  TRichText text = EverySize(1, 600);
  text.Runs[2000].Format.Name = "DejaVu Serif";  // a face used least: shown in the main one
  TRichEdit pane;
  pane.SetPlainText(false);
  pane.SetRichText(text);
  EXPECT_LE(ShownFontsOf(pane), TShownFonts::kMostShownFonts);
  // A pass colours letters, and a size is set: the others stay as they were.
  TCharFormat change;
  change.Color = clRed;
  change.Size = 599;
  pane.SetSelStart(100);
  pane.SetSelLength(10);
  pane.SetSelFormat(change, fmColor);
  pane.SetSelStart(1000);
  pane.SetSelLength(1);
  pane.SetSelFormat(change, fmSize);
  TRichText expected = text;
  for (int i = 100; i < 110; ++i)
    expected.Runs[i].Format.Color = clRed;
  expected.Runs[1000].Format.Size = 599;
  const TRichText back = pane.RichText();
  ASSERT_EQ(back.Runs.size(), expected.Runs.size());
  for (size_t i = 0; i < back.Runs.size(); ++i)
    EXPECT_EQ(back.Runs[i].Format, expected.Runs[i].Format) << i;
  EXPECT_EQ(pane.CharFormatAt(2399).Size, 600);

  // Copied inside the text and pasted at its end, a letter keeps its own font.
  pane.SetSelStart(2000);
  pane.SetSelLength(1);
  pane.CopyToClipboard();
  pane.SetSelStart(2400);
  pane.PasteFromClipboard();
  EXPECT_EQ(pane.CharFormatAt(2400), text.Runs[2000].Format);

  // The font command gives the whole text one font, shown as it is.
  pane.SetFont(QFont(QStringLiteral("DejaVu Serif"), 14));
  pane.SelectAll();
  pane.SetSelFormat(pane.DefaultFormat(), fmSize | fmName | fmStyle);
  pane.FlushEdits();
  EXPECT_EQ(ShownFontsOf(pane), 1u);
  const QFont shown = pane.document()->begin().begin().fragment().charFormat().font();
  EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(shown.pointSize(), 14);
}

// Pastes of other fonts into a text shown as it is: once the text would pass the most fonts,
// the whole of it is shown in fewer.
TEST(RichEdit, PastesKeepTheWholeTextWithinTheFontsItIsShownIn) {
  const TRichText opened = EverySize(1, 250);  // 1,000 fonts, shown as they are
  TRichEdit pane;
  pane.SetPlainText(false);
  pane.SetRichText(opened);
  ASSERT_EQ(ShownFontsOf(pane), 1000u);
  int length = 1000;
  for (const int first : {251, 501}) {
    SCOPED_TRACE(first);
    const TRichText pasted = EverySize(first, first + 249);
    pane.SetSelStart(500);
    auto* html = new QMimeData;
    html->setHtml(AsHtml(pasted));
    Paste(pane, html);
    length += 1000;
    EXPECT_EQ(pane.TextLength(), length);
    EXPECT_EQ(pane.SelStart(), 1500);
    EXPECT_LE(ShownFontsOf(pane), TShownFonts::kMostShownFonts);
    for (int i : {0, 499})
      EXPECT_EQ(pane.CharFormatAt(i).Size, opened.Runs[i].Format.Size);
    for (int i : {500, 1499}) {
      const TCharFormat f = pane.CharFormatAt(i);
      EXPECT_EQ(f.Size, pasted.Runs[i - 500].Format.Size) << i;
      EXPECT_EQ(f.Bold, pasted.Runs[i - 500].Format.Bold) << i;
      EXPECT_EQ(f.Italic, pasted.Runs[i - 500].Format.Italic) << i;
    }
  }
  EXPECT_EQ(pane.CharFormatAt(length - 1).Size, 250);
}

// The whole text put in again by a paste: the view goes to the pasted text's end, as after
// any paste, rather than to the top.
TEST(RichEdit, APasteThatShowsTheTextAnewShowsItsEnd) {
  TRichText opened;  // 4,000 lines in 1,000 fonts
  for (int i = 0; i < 4; ++i)
    for (TTextRun run : EverySize(1, 250).Runs) {
      run.Text = "жж\r\n";
      opened.Runs.push_back(run);
    }
  TRichEdit pane;
  pane.SetPlainText(false);
  pane.resize(400, 300);
  pane.show();
  pane.SetRichText(opened);
  pane.SetSelStart(pane.LineIndex(3000));
  pane.ScrollCaret();
  pane.FlushEdits();
  auto* html = new QMimeData;
  html->setHtml(AsHtml(EverySize(251, 260)));
  Paste(pane, html);
  const auto atCaret = [&pane] {
    return pane.viewport()->rect().contains(pane.cursorRect().center());
  };
  QElapsedTimer waited;
  waited.start();
  while (!atCaret() && waited.elapsed() < kHangLimitMs)
    QApplication::processEvents(QEventLoop::AllEvents, 100);
  EXPECT_TRUE(atCaret());
  EXPECT_EQ(pane.textCursor().blockNumber(), 3000);
  EXPECT_EQ(pane.SelStart(), pane.LineIndex(3000) + 40);
  EXPECT_LE(ShownFontsOf(pane), TShownFonts::kMostShownFonts);
}

TEST(RichEdit, WordWrapLeavesTheHardLines) {
  TRichEdit pane;
  pane.resize(120, 200);
  pane.SetWordWrap(true);
  pane.SetText(std::string(300, 'a') + "\r\nb");
  pane.FlushEdits();
  EXPECT_TRUE(pane.WordWrap());
  EXPECT_EQ(pane.LineCount(), 2);
  EXPECT_EQ(pane.LineIndex(1), 302);
  pane.SetWordWrap(false);
  EXPECT_EQ(pane.lineWrapMode(), QTextEdit::NoWrap);
}

TEST(RichEdit, FontIsTheFormatOfNewText) {
  TRichEdit pane;
  QFont font(QStringLiteral("Courier New"));
  font.setPointSize(14);
  pane.SetFont(font);
  pane.SetText("текст");
  const TCharFormat f = pane.CharFormatAt(0);
  EXPECT_EQ(f.Name, "Courier New");
  EXPECT_EQ(f.Size, 14);
  EXPECT_EQ(f.Color, clBlack);
}

}  // namespace
}  // namespace zuv
