// A look at the Qt pane on a real screen: with ZUV_PANE_SHOT set to a file name (and a real
// display, e.g. under xvfb-run with QT_QPA_PLATFORM=xcb) the pane is shown with Cyrillic text
// in several formats and saved as a picture. Skipped otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include "platform/pane/RichEdit.h"
#include "platform/window/StatusLine.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {
namespace {

TEST(PaneDemo, ShowsCyrillicText) {
  const QByteArray shot = qgetenv("ZUV_PANE_SHOT");
  if (shot.isEmpty()) GTEST_SKIP() << "set ZUV_PANE_SHOT to a .png file name";
  QMainWindow window;
  window.setWindowTitle(QStringLiteral(u"Ёфикатор"));
  auto* editor = new TRichEdit(&window);
  auto* status = new TStatusLine(&window);
  window.setCentralWidget(editor);
  window.setStatusBar(status);
  window.resize(860, 300);
  QFont font(QStringLiteral("Courier New"));
  font.setPixelSize(22);
  editor->SetFont(font);
  editor->SetText(
      "Ещё раз про всё: ёлка, ёж и жёлтый мёд.\r\n"
      "Все ее слова\xA0— еще не ответ.\r\n"
      "\r\n"
      "Последняя строка: «Съешь же ещё этих мягких французских булок».");
  auto mark = [&](int line, int col, int length, TColor color) {
    editor->SetSelStart(editor->LineIndex(line) + col);
    editor->SetSelLength(length);
    editor->SetSelColor(color);
  };
  for (int col : {2, 14, 17, 23, 29, 36})
    mark(0, col, 1, clBlue);
  mark(1, 4, 2, clRed);
  editor->SetSelStart(editor->LineIndex(1) + 4);
  editor->SetSelLength(2);
  SetRichEditSelBackColor(*editor, clAqua);
  TCharFormat big;
  big.Color = clGreen;
  big.Size = 20;
  big.Bold = true;
  editor->SetSelStart(editor->LineIndex(1) + 15);
  editor->SetSelLength(3);
  editor->SetSelFormat(big, fmColor | fmSize | fmBold);
  SetRichEditCaret(*editor, 0);
  SetCaptionModifiedMark(window, true);
  status->SetSimpleText("Новых ё: 6, новых е: 0");
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(300);
  EXPECT_TRUE(window.grab().save(QString::fromLocal8Bit(shot)));
}

}  // namespace
}  // namespace zuv
