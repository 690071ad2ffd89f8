// zuvmini's frame: its command line, the kinds of text file, the enabling that follows the
// text, the unsaved-edits question, save as, drops and the About box.
#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include "compact/AboutForm.h"
#include "platform/dialogs/FindDialog.h"
#include "platform/pane/LayoutLimit.h"
#include "tests/compact/CompactWindowFixture.h"
#include "tests/support/AddressSpaceLimit.h"
#include "tests/support/FailingOpens.h"
#include "tests/support/MinimisedWhileUp.h"
#include "tests/support/PaintRecorder.h"

namespace zuvmini {
namespace {

using zuv::TDialogAnswer;

class CompactShellTest : public CompactWindowTest {
 protected:
  // Only the file choice is queued, so this suits an editor with no unsaved edits or with
  // confirmation off; tests that expect a further box queue their own answers in the order the
  // boxes come.
  void Open(const std::string& path) {
    dialogs.Answer(TDialogAnswer::Choose(path));
    Menu().Open1->trigger();
  }
  // The editor is focused first so the keys go in at its caret as a user's typing would, and so
  // the window's edit tracking sees them.
  void Type(const char* text) {
    Editor().setFocus();
    QTest::keyClicks(&Editor(), zuv::ToQString(text));
  }
  // A drop on the text goes to the widget that accepted the drag's entry.
  void Drop(const std::vector<std::string>& names) {
    // Every name becomes a local-file URL in one mime payload, so a single drop can carry several
    // files.
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& name : names)
      urls << QUrl::fromLocalFile(QString::fromStdString(name));
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Editor().viewport(), &enter);
    // The drop is sent only after the entry was accepted; a drag the viewport refused would make
    // the drop below test nothing.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Editor().viewport(), &drop);
  }
};

// One dictionary switch, upper or lower case, names the dictionary when it comes first. With two
// text names the last one is opened. A switch after the names leaves zuv.dat, and a bare "-d" is
// opened as a text.
TEST_F(CompactShellTest, TheCommandLineNamesADictionaryAndATextInTheStartFolder) {
  struct Case {
    std::vector<std::string> params;
    const char* dictionary;
    const char* text;
  };
  const Case cases[] = {
      {{"-dmy.dat", "text.txt"}, "my.dat", "text.txt"},
      {{"-Dx.dat"}, "x.dat", ""},
      {{"a.txt", "b.txt"}, "zuv.dat", "b.txt"},
      {{"a.txt", "b.txt", "-dmy.dat"}, "zuv.dat", "b.txt"},
      {{"-d"}, "zuv.dat", "-d"},
  };
  // Each dictionary holds one word, so every case expects the same status line.
  for (const char* name : {"zuv.dat", "my.dat", "x.dat"})
    PutFile(name, "ёлка\r\n");
  // Each text starts with "текст " followed by its own name, so the first line tells which file
  // was opened.
  for (const char* name : {"text.txt", "a.txt", "b.txt", "-d"})
    PutFile(name, std::string("текст ") + name);
  for (const Case& c : cases) {
    Start(c.params);
    EXPECT_EQ(Main().DictionaryFile, c.dictionary);
    EXPECT_EQ(Main().TextFileName, c.text);
    EXPECT_EQ(Caption(), c.text);
    // An empty name means no text was opened, and there is no line to check.
    if (*c.text) {
      EXPECT_EQ(Editor().Line(0), std::string("текст ") + c.text);
    }
    EXPECT_EQ(Status(), "Словарь: 1 словоформа, 0 правил");
    EXPECT_FALSE(Main().IsModified());
    // Closing between cases makes each Start read its own command line into a fresh window.
    ASSERT_TRUE(Close());
  }
  EXPECT_TRUE(Messages().empty());
}

// Opening "a.rtf" (rich), then "notes.fb2", gives rich, but "notes.fb2" after "b.txt" gives plain.
// Only .rtf or .txt, in any case, choose the mode; other names keep the previous one.
TEST_F(CompactShellTest, TheExtensionSetsTheModeOrKeepsIt) {
  PutDictionary();
  Start();
  // The same RTF source is used for every name: rich mode shows the decoded word, plain mode shows
  // the source as written.
  const std::string rtf = "{\\rtf1\\ansi\\ansicpg1251 \\'e5\\'f9\\'e5\\par}";
  struct Case {
    const char* name;
    bool rtfMode;
  };
  for (const Case c : {Case{"a.rtf", true}, Case{"notes.fb2", true}, Case{"b.txt", false},
                       Case{"notes.fb2", false}, Case{"c.RTF", true}, Case{"README", true},
                       Case{"x.Txt", false}, Case{"README", false}}) {
    PutFile(c.name, rtf);
    Open(Path(c.name));
    EXPECT_EQ(!Editor().PlainText(), c.rtfMode) << c.name;
    EXPECT_EQ(Menu().RTF1->isChecked(), c.rtfMode) << c.name;
    // The font command works only on plain text, so it is enabled exactly when rich mode is off.
    EXPECT_EQ(Menu().Font1->isEnabled(), !c.rtfMode) << c.name;
    EXPECT_EQ(Editor().Line(0), c.rtfMode ? "еще" : rtf) << c.name;
    EXPECT_EQ(Caption(), Path(c.name));
  }
  // A file that cannot be read changes nothing.
  dialogs.Answer(TDialogAnswer::Choose(Path("missing.txt")));
  dialogs.Answer(TDialogAnswer::Press(zuv::mrOk));
  Menu().Open1->trigger();
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Caption(), Path("README"));
  EXPECT_EQ(Editor().Line(0), rtf);
}

// A picture of an RTF document is named as it opens, since a save drops it.
TEST_F(CompactShellTest, AnRtfDocumentTellsWhatASaveDrops) {
  PutDictionary();
  Start();
  // The picture and object groups are dropped from the view, and the text around them joins into
  // "ab".
  PutFile("a.rtf", "{\\rtf1 a{\\pict\\pngblip 00}{\\object{\\*\\objdata 00}}b\\par}");
  dialogs.Answer(TDialogAnswer::Choose(Path("a.rtf")));
  dialogs.Answer(TDialogAnswer::Press(zuv::mrOk));
  Menu().Open1->trigger();
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"В файле \"" + Path("a.rtf") +
                                     "\" есть рисунки и объекты: редактор их не показывает, и при "
                                     "сохранении текста они пропадут."});
  EXPECT_EQ(Editor().Line(0), "ab");
}

// A big file takes seconds to read: the window is drawn again (where the open dialog was)
// while the old text is still in the editor.
TEST_F(CompactShellTest, TheWindowIsPaintedBeforeAFileIsRead) {
  PutDictionary();
  Start();
  PutFile("a.txt", "первая");
  PutFile("b.txt", "вторая");
  Open(Path("a.txt"));
  // Paints still pending from the first open are flushed here, so the recorder sees only what
  // happens during the second open.
  QApplication::processEvents();
  // The recorder notes the editor's first line each time the viewport paints.
  const zuv::TPaintRecorder pane(*Editor().viewport(), [&] { return Editor().Line(0); });
  Editor().viewport()->update();  // as the part of the window a closed dialog uncovers
  Open(Path("b.txt"));
  // One paint showing the old line proves the uncovered area was drawn before the new file
  // replaced the text.
  EXPECT_EQ(pane.Seen(), std::vector<std::string>{"первая"});
  EXPECT_EQ(Editor().Line(0), "вторая");
}

TEST_F(CompactShellTest, ALineLongerThanThePaneShowsIsRefused) {
  PutDictionary();
  PutFile("a.txt", "текст");
  // The file has one character more than the pane allows, the smallest line that must be refused.
  PutFile("long.txt", std::string(zuv::kLongestLine + 1, 'x'));
  Start();
  Open(Path("a.txt"));
  dialogs.Answer(TDialogAnswer::Choose(Path("long.txt")));
  dialogs.Answer(TDialogAnswer::Press(zuv::mrOk));
  Menu().Open1->trigger();
  EXPECT_EQ(Messages().back(),
            "Не удаётся показать файл \"" + Path("long.txt") + "\": в нём есть строка длиной " +
                std::to_string(zuv::kLongestLine + 1) + ", а окно показывает строки не длиннее " +
                std::to_string(zuv::kLongestLine) + " символов.");
  EXPECT_EQ(Editor().Text(), "текст");
  EXPECT_EQ(Caption(), Path("a.txt"));
}

TEST_F(CompactShellTest, MemoryTooShortForATextLeavesThePaneAsItWas) {
  if (!zuv::TAddressSpaceLimit::Possible()) GTEST_SKIP() << "no address-space limit here";
  PutDictionary();
  PutFile("a.txt", "текст");
  std::string big;
  for (int i = 0; i < 80000; ++i)
    big += std::string(97, 'x') + "\r\n";  // 8 MB
  PutFile("big.txt", big);
  Start();
  Open(Path("a.txt"));
  // Short for the window's copy of the text, then for its document and layout.
  for (const int64_t megabytes : {16, 64}) {
    SCOPED_TRACE(megabytes);
    dialogs.Answer(TDialogAnswer::Choose(Path("big.txt")));
    dialogs.Answer(TDialogAnswer::Press(zuv::mrOk));
    {
      // Shifting by 20 turns megabytes into bytes, so 16 becomes 16,777,216. The limit ends with
      // this block, before the checks run.
      const zuv::TAddressSpaceLimit limit(megabytes << 20);
      Menu().Open1->trigger();
    }
    EXPECT_EQ(Messages().back(),
              "Не удаётся прочитать файл \"" + Path("big.txt") + "\": не хватает памяти");
    EXPECT_EQ(Editor().Text(), "текст");
    EXPECT_EQ(Caption(), Path("a.txt"));
  }
  // With no limit the same file opens whole, so the earlier failures came from the limit alone.
  Open(Path("big.txt"));
  EXPECT_EQ(Editor().LineCount(), 80000);
}

// However an open fails, the edited text stays with its mark, so its edits are still asked
// about before anything drops them.
TEST_F(CompactShellTest, AFailedOpenKeepsTheEditsAndTheirMark) {
  PutDictionary();
  PutFile("a.txt", "текст");
  // The failing opens from the support list, plus a missing file, each fail in their own way.
  std::vector<zuv::TFailingOpen> cases = zuv::FailingOpens(dir, ".txt");
  cases.push_back({"Missing", Path("missing.txt"), 0});
  Start();
  Open(Path("a.txt"));
  Type("x");
  ASSERT_EQ(Caption(), Path("a.txt") + " *");
  for (const zuv::TFailingOpen& c : cases) {
    SCOPED_TRACE(c.Name);
    const size_t shown = Messages().size();
    // Each case takes three answers: Yes lets the edits go, then the file choice, then OK to the
    // error box. That is why each case adds two messages.
    dialogs.Answer(TDialogAnswer::Press(zuv::mrYes));  // the edits may go
    dialogs.Answer(TDialogAnswer::Choose(c.Path));
    dialogs.Answer(TDialogAnswer::Press(zuv::mrOk));
    zuv::OpenWithin(c, [&] { Menu().Open1->trigger(); });
    EXPECT_EQ(Messages().size(), shown + 2);
    EXPECT_EQ(Editor().Text(), "xтекст");
    EXPECT_EQ(Caption(), Path("a.txt") + " *");
    EXPECT_TRUE(Main().IsModified());
  }
  // Still marked after every failure, the edits are asked about once more; No keeps the window
  // open.
  dialogs.Answer(TDialogAnswer::Press(zuv::mrNo));
  EXPECT_FALSE(Close());
  EXPECT_EQ(Messages().back(), "Результаты редактирования будут потеряны. Продолжить операцию?");
}

TEST_F(CompactShellTest, CommandsFollowWhetherThereIsText) {
  PutDictionary();
  Start();
  const std::vector<QAction*> textCommands = {Menu().Saveas1, Menu().Close1, Menu().Copy1,
                                              Menu().Copy2,   Menu().Find1,  Menu().ZuvBegin1,
                                              Menu().ZuvPos1};
  // At start the pass command is enabled although the editor is empty. Save as and Close are not.
  EXPECT_FALSE(Menu().Saveas1->isEnabled());
  EXPECT_FALSE(Menu().Close1->isEnabled());
  EXPECT_TRUE(Menu().ZuvBegin1->isEnabled());
  Type("a");
  for (QAction* item : textCommands)
    EXPECT_TRUE(item->isEnabled()) << zuv::FromQString(item->text());
  EXPECT_TRUE(Main().IsModified());
  // A modified text with no name shows only the mark in the caption.
  EXPECT_EQ(Caption(), " *");
  QTest::keyClick(&Editor(), Qt::Key_Backspace);
  // Once the typed letter is erased, every text command is disabled, the pass command included.
  // Paste and select all stay enabled.
  for (QAction* item : textCommands)
    EXPECT_FALSE(item->isEnabled()) << zuv::FromQString(item->text());
  EXPECT_TRUE(Menu().Paste1->isEnabled());
  EXPECT_TRUE(Menu().Selectall1->isEnabled());
}

TEST_F(CompactShellTest, SelectAllTakesTheLastLineBreakToo) {
  PutDictionary();
  PutFile("a.txt", "аб\r\nвг\r\n");
  Start();
  Open(Path("a.txt"));
  Menu().Selectall1->trigger();
  // The selection ends after the final CRLF, so deleting it leaves length 0, and save as is
  // disabled again.
  EXPECT_EQ(Editor().SelText(), "аб\r\nвг\r\n");
  QTest::keyClick(&Editor(), Qt::Key_Delete);
  EXPECT_EQ(Editor().TextLength(), 0);
  EXPECT_FALSE(Menu().Saveas1->isEnabled());
}

TEST_F(CompactShellTest, EditsAreDiscardedOnlyAfterYesUnlessConfirmationIsOff) {
  PutDictionary();
  PutFile("a.txt", "первый");
  PutFile("b.txt", "второй");
  Start();
  Open(Path("a.txt"));
  Type("x");
  // Open, the close command, a drop and closing the window each ask the same question. Each No
  // keeps the edits, giving four messages.
  dialogs.Answer(TDialogAnswer::Press(zuv::mrNo));
  Menu().Open1->trigger();
  dialogs.Answer(TDialogAnswer::Press(zuv::mrNo));
  Menu().Close1->trigger();
  dialogs.Answer(TDialogAnswer::Press(zuv::mrNo));
  Drop({Path("b.txt")});
  dialogs.Answer(TDialogAnswer::Press(zuv::mrNo));
  EXPECT_FALSE(Close());
  EXPECT_EQ(Editor().Line(0), "xпервый");
  for (const std::string& text : Messages())
    EXPECT_EQ(text, "Результаты редактирования будут потеряны. Продолжить операцию?");
  EXPECT_EQ(Messages().size(), 4u);

  // With confirmation off, nothing more is asked. Of the three dropped names, the editor ends with
  // b.txt, the first.
  Menu().ToConfirm1->trigger();
  Drop({Path("b.txt"), Path("a.txt"), Path("a.txt")});
  EXPECT_EQ(Editor().Line(0), "второй");
  EXPECT_EQ(Caption(), Path("b.txt"));
  Type("y");
  Menu().Close1->trigger();
  EXPECT_EQ(Editor().TextLength(), 0);
  EXPECT_EQ(Caption(), "");
  EXPECT_EQ(Status(), "");
  Type("z");
  EXPECT_TRUE(Close());
  EXPECT_EQ(Messages().size(), 4u);
}

TEST_F(CompactShellTest, SaveAsTakesTheOpenedNameAndAsksBeforeOverwriting) {
  PutDictionary();
  PutFile("a.txt", "еще");
  Start();
  // With an empty editor save as shows no dialog at all, which is why Shown() stays empty.
  Menu().Saveas1->trigger();  // an empty editor: nothing happens
  EXPECT_TRUE(dialogs.Shown().empty());
  Open(Path("a.txt"));
  Type("x");
  dialogs.Answer(TDialogAnswer::Choose(Path("a.txt")));
  dialogs.Answer(TDialogAnswer::Press(zuv::mrNo));
  Menu().Saveas1->trigger();
  // Index 1 is the save dialog, since index 0 was the open dialog; it starts with the opened name.
  EXPECT_EQ(dialogs.Shown()[1].File.FileName, Path("a.txt"));
  EXPECT_EQ(Messages().back(), "Файл " + Path("a.txt") + " существует. Переписать?");
  EXPECT_EQ(FileText("a.txt"), "еще");
  EXPECT_TRUE(Main().IsModified());

  dialogs.Answer(TDialogAnswer::Choose(Path("b.txt")));
  Menu().Saveas1->trigger();
  EXPECT_EQ(FileText("b.txt"), "xеще");
  EXPECT_FALSE(Main().IsModified());
  // After saving to b.txt the edits are clean, but the title still names a.txt. The next save
  // dialog starts from b.txt.
  EXPECT_EQ(Caption(), Path("a.txt"));  // the title keeps its name
  dialogs.Answer(TDialogAnswer::Dismiss());
  Menu().Saveas1->trigger();
  EXPECT_EQ(dialogs.Shown().back().File.FileName, Path("b.txt"));
}

// A device is refused with a box that says why, before the overwrite question.
TEST_F(CompactShellTest, SavingOntoADeviceIsRefusedBeforeAnyQuestion) {
  PutDictionary();
  PutFile("a.txt", "еще");
  Start();
  Open(Path("a.txt"));
  Type("x");
  // /dev/null exists, yet the only box is the refusal; no overwrite question is ever asked.
  dialogs.Answer(TDialogAnswer::Choose("/dev/null"));
  dialogs.Answer(TDialogAnswer::Press(zuv::mrOk));
  Menu().Saveas1->trigger();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages().back(),
            "Не удаётся записать файл \"/dev/null\": это не обычный файл, а устройство или канал");
  EXPECT_TRUE(Main().IsModified());
}

TEST_F(CompactShellTest, FindSearchesThePlainTextForward) {
  PutDictionary();
  PutFile("a.txt", "всеми все\r\nВСЕ");
  Start({"a.txt"});
  // Caret 3 is inside "всеми". Whole words skip it and select "все" at 6.
  Main().RichEdit1->SetSelStart(3);
  Menu().Find1->trigger();
  EXPECT_EQ(Editor().SelLength(), 0);
  Main().FindDialog1->SetFindText("все");
  Main().FindDialog1->SetWholeWord(true);
  Main().FindDialog1->FindNext();
  EXPECT_EQ(Editor().SelStart(), 6);
  EXPECT_EQ(Editor().SelLength(), 3);
  Main().FindDialog1->FindNext();
  // 11 is 9 plus 2: the CRLF after the second word takes two positions, so "ВСЕ" starts at 11.
  EXPECT_EQ(Editor().SelStart(), 11);  // letter case does not count
  Main().FindDialog1->SetMatchCase(true);
  Menu().Find1->trigger();  // a new find starts at the caret
  Main().FindDialog1->FindNext();
  EXPECT_EQ(Editor().SelLength(), 0);  // no more match: nothing selected
  Main().FindDialog1->close();
}

TEST_F(CompactShellTest, TheAboutBoxNamesTheVersionAndTheDictionary) {
  PutDictionary();
  Start();
  // The queued check runs only once the About box's modal loop is turning; Escape then ends that
  // loop so trigger can return.
  QTimer::singleShot(0, [this] {
    EXPECT_TRUE(windows->AboutForm->isVisible());
    QTest::keyClick(windows->AboutForm.get(), Qt::Key_Escape);
  });
  Menu().About1->trigger();
  EXPECT_EQ(zuv::FromQString(windows->AboutForm->lVersion->text()), "Версия 0.86");
  EXPECT_EQ(zuv::FromQString(windows->AboutForm->lDictionary->text()), "Словарь: zuv.dat");
  const QRect box = windows->AboutForm->geometry();
  // The box is centred across the main window to within 2 pixels.
  EXPECT_NEAR(box.center().x(), Main().geometry().center().x(), 2);
}

// The window manager may minimise the About box although it shows no button for it: it comes
// back with the main window, which it keeps waiting.
TEST_F(CompactShellTest, AMinimisedAboutBoxComesBackWithTheWindow) {
  PutDictionary();
  Start();
  // The box is minimised while it is up. The result records whether it was up, whether the main
  // window came back, and whether the box came back with it.
  const zuv::TMinimisedWhileUp seen =
      zuv::MinimiseWhileUp(*windows->AboutForm, Main(), [&] { Menu().About1->trigger(); });
  EXPECT_TRUE(seen.Up);
  EXPECT_TRUE(seen.WindowBack);
  EXPECT_TRUE(seen.OwnerBack);
  EXPECT_FALSE(windows->AboutForm->isVisible());
}

}  // namespace
}  // namespace zuvmini
