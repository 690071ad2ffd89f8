/*
 * Checks window helpers: message boxes through scripted dialogs, names relative to ProgramDir, the
 * modified mark in a caption, caret and line and column on both pane kinds, a selection's
 * background colour, the busy cursor and status text, and a status line with a very long text.
 * Dialog tests queue their answers before the calls and read back, in order, the boxes that were
 * shown. ProgramDir is a global that its test sets and clears again.
 */
#include "platform/window/WindowRoutines.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QWidget>

#include "core/MemoryPane.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/StatusLine.h"
#include "tests/support/ScriptedDialogsFixture.h"

namespace zuv {
namespace {

TEST(WindowRoutines, ShowErrorAndConfirmOverwriteBoxes) {
  TTestDialogs dialogs;
  // Answers are used in order: Ok for the error box, then Yes and No for the two confirmations.
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  dialogs.Answer(TDialogAnswer::Press(mrYes));
  dialogs.Answer(TDialogAnswer::Press(mrNo));
  ShowError("Файл не найден");
  EXPECT_TRUE(ConfirmOverwrite("/tmp/a.txt"));
  EXPECT_FALSE(ConfirmOverwrite("/tmp/a.txt"));
  const auto& shown = dialogs.Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].Box.Text, "Файл не найден");
  EXPECT_EQ(shown[0].Box.Caption, "Ошибка");
  EXPECT_EQ(shown[0].Box.Icon, TMsgIcon::Error);
  EXPECT_EQ(shown[0].Box.Buttons, TMsgButtons::Ok);
  EXPECT_EQ(shown[1].Box.Text, "Файл /tmp/a.txt существует. Переписать?");
  EXPECT_EQ(shown[1].Box.Caption, "Внимание");
  EXPECT_EQ(shown[1].Box.Icon, TMsgIcon::Warning);
  EXPECT_EQ(shown[1].Box.Buttons, TMsgButtons::YesNo);
  EXPECT_EQ(shown[1].Box.DefaultButton, mrNo);
}

TEST(WindowRoutines, ConfirmOverwriteWithoutAnAnswerDoesNotOverwrite) {
  TScriptedDialogs dialogs;  // the box cannot be answered: its default, No
  // With no answer queued, the scripted dialogs record one failure and the call still returns
  // false.
  EXPECT_FALSE(ConfirmOverwrite("x"));
  EXPECT_EQ(dialogs.Failures().size(), 1u);
}

// Shortening strips ProgramDir and its slash only from a name directly inside it; names in
// subdirectories, paths that differ in letter case and relative names stay as they are. Expanding
// adds the directory only to a bare file name, and the bare directory itself shortens to empty.
TEST(WindowRoutines, NamesInTheProgramDirectory) {
  ProgramDir = "/opt/Zuv";
  const struct {
    const char* name;
    const char* shortened;
    const char* expanded;
  } cases[] = {
      {"zuv.dat", "zuv.dat", "/opt/Zuv/zuv.dat"},
      {"/opt/Zuv/zuv.dat", "zuv.dat", "/opt/Zuv/zuv.dat"},
      {"/opt/Zuv/dics/zuv.dat", "/opt/Zuv/dics/zuv.dat", "/opt/Zuv/dics/zuv.dat"},
      {"/opt/zuv/zuv.dat", "/opt/zuv/zuv.dat", "/opt/zuv/zuv.dat"},  // other letter case
      {"dics/zuv.dat", "dics/zuv.dat", "dics/zuv.dat"},
      {"/opt/Zuv/", "", "/opt/Zuv/"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortenToProgramDir(c.name), c.shortened) << c.name;
    EXPECT_EQ(ExpandFromProgramDir(c.name), c.expanded) << c.name;
  }
  // Cleared so that later tests see no program directory.
  ProgramDir.clear();
}

// The mark is " *", and a caption that already ends with it is left alone; "звезда*", ending in *
// with no blank, gets no second mark. Switching the mark off strips " *".
TEST(WindowRoutines, CaptionModifiedMark) {
  const struct {
    const char* caption;
    bool on;
    const char* expected;
  } cases[] = {
      {"", true, " *"},
      {"/tmp/a.txt", true, "/tmp/a.txt *"},
      {"/tmp/a.txt *", true, "/tmp/a.txt *"},
      {"звезда*", true, "звезда*"},
      {"/tmp/a.txt *", false, "/tmp/a.txt"},
      {"/tmp/a.txt", false, "/tmp/a.txt"},
      {"", false, ""},
  };
  QWidget window;
  for (const auto& c : cases) {
    window.setWindowTitle(QString::fromUtf8(c.caption));
    SetCaptionModifiedMark(window, c.on);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.expected)) << c.caption << c.on;
  }
}

TEST(WindowRoutines, CaretAndLineColOnBothPanes) {
  const std::string text = "один\r\nдва\r\nтри\r\nчетыре";
  TMemoryPane memory(text);
  TRichEdit qt;
  qt.SetText(text);
  for (TEditorPane* pane : {static_cast<TEditorPane*>(&memory), static_cast<TEditorPane*>(&qt)}) {
    pane->SetSelStart(1);
    pane->SetSelLength(3);
    SetRichEditCaret(*pane, -1);
    EXPECT_EQ(pane->SelStart(), 1);
    EXPECT_EQ(pane->SelLength(), 3);
    SetRichEditCaret(*pane, pane->LineIndex(3));
    EXPECT_EQ(pane->SelLength(), 0);
    int line = 0;
    int col = 0;
    GetLineCol(*pane, pane->SelStart(), line, col);
    EXPECT_EQ(line, 3);
    EXPECT_EQ(col, 1);
    pane->SetSelStart(pane->LineIndex(3) + 2);  // offset 18
    GetLineCol(*pane, 0, line, col);            // the column comes from the caret
    // The line comes from position 0, while the column is the caret's offset from that line's
    // start plus one: 18 − 0 + 1 = 19.
    EXPECT_EQ(line, 0);
    EXPECT_EQ(col, 19);
  }
}

// The colour set before must survive the change, so BackColor is the only field allowed to differ.
TEST(WindowRoutines, SelBackColorChangesNothingElse) {
  TRichEdit pane;
  pane.SetText("слово");
  pane.SetSelStart(0);
  pane.SetSelLength(5);
  pane.SetSelColor(clBlue);
  const TCharFormat before = pane.SelFormat();
  SetRichEditSelBackColor(pane, clAqua);
  TCharFormat expected = before;
  expected.BackColor = clAqua;
  EXPECT_EQ(pane.SelFormat(), expected);
}

// Only the editor's viewport gets the wait cursor, the parent window keeps its arrow, and hiding
// puts the I-beam back.
TEST(WindowRoutines, BusyCursorOverTheEditorOnly) {
  QWidget window;
  auto* editor = new TRichEdit(&window);
  ShowEditorBusy(*editor);
  EXPECT_EQ(editor->viewport()->cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  HideEditorBusy(*editor);
  EXPECT_EQ(editor->viewport()->cursor().shape(), Qt::IBeamCursor);
}

// Restore brings back the text that stood before the latest Show, not the one before the first
// Show, and it returns the cursor to the I-beam even after two Shows.
TEST(WindowRoutines, BusyStatusKeepsOneText) {
  TRichEdit editor;
  TStatusLine status;
  status.SetSimpleText("до");
  TBusyStatus busy(editor, status);
  busy.Show("Загрузка словаря zuv.dat ...");
  EXPECT_EQ(status.SimpleText(), "Загрузка словаря zuv.dat ...");
  EXPECT_EQ(editor.viewport()->cursor().shape(), Qt::WaitCursor);
  busy.Show("Загрузка файла a.txt ...");
  busy.Restore();
  EXPECT_EQ(status.SimpleText(), "Загрузка словаря zuv.dat ...");
  EXPECT_EQ(editor.viewport()->cursor().shape(), Qt::IBeamCursor);
}

// A status text of a long name is cut at the window's edge; it never widens the window.
TEST(WindowRoutines, ALongStatusTextLeavesTheWindowItsWidth) {
  QMainWindow window;
  auto* status = new TStatusLine(&window);
  window.setStatusBar(status);
  window.resize(400, 300);
  window.show();
  // 100000 letters are far wider than 400 pixels; processEvents lets the layout run before the
  // sizes are checked.
  status->SetSimpleText("Загрузка файла " + std::string(100000, 'a') + " ...");
  QCoreApplication::processEvents();
  EXPECT_LE(window.minimumSizeHint().width(), 400);
  EXPECT_EQ(window.width(), 400);
}

}  // namespace
}  // namespace zuv
