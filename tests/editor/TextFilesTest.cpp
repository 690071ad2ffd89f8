// Texts in and out of the editor: the kinds of file, saving by mode with the overwrite
// question, failures that change nothing, the unsaved-edits question, the recent list,
// dropped files and the display commands.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>
#include <cstdio>

#include "editor/ProgramState.h"
#include "editor/RecentFiles.h"
#include "editor/TextFiles.h"
#include "editor/WindowSettings.h"
#include "platform/pane/LayoutLimit.h"
#include "platform/rtf/RtfReader.h"
#include "platform/window/StatusLine.h"
#include "tests/core/SpecialFiles.h"
#include "tests/editor/WindowFixture.h"
#include "tests/support/AddressSpaceLimit.h"
#include "tests/support/FailingOpens.h"
#include "tests/support/PaintRecorder.h"
#include "tests/support/Watchdog.h"

namespace zuv {
namespace {

class TextFilesTest : public WindowTest {
 protected:
  void SetUp() override {
    PutDictionary();
    Start();
  }
  TTextFiles& Texts() const { return *Main().Texts; }
  // Opens a file through the open dialog.
  void Open(const std::string& path) {
    dialogs.Answer(TDialogAnswer::Choose(path));
    Menu().Open1->trigger();
  }
  void SaveAs(const std::string& path) {
    dialogs.Answer(TDialogAnswer::Choose(path));
    Menu().Saveas1->trigger();
  }
  void Type(const char* text) {
    Editor().setFocus();
    QTest::keyClicks(&Editor(), ToQString(text));
  }
};

TEST_F(TextFilesTest, APlainTextOpensWithItsBookkeeping) {
  PutFile("a.txt", "первая\r\nвторая\nтретья\rчетвёртая");
  Open(Path("a.txt"));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"первая", "вторая", "третья", "четвёртая"}));
  EXPECT_EQ(Caption(), Path("a.txt"));
  EXPECT_EQ(CurrentFileName, Path("a.txt"));
  EXPECT_EQ(TextDirectory, dir.Folder());
  EXPECT_FALSE(Main().IsModified());
  EXPECT_EQ(Main().Recent->FindRecentFile(Path("a.txt")), 1);
  EXPECT_TRUE(Menu().Saveas1->isEnabled());
  EXPECT_EQ(dialogs.Shown()[0].File.Filter,
            "Any text|*.txt;*.rtf;*.fb2|Plain text|*.txt|Rich text|*.rtf|FictionBook text|*.fb2|"
            "All types|*.*");
  EXPECT_EQ(Main().StatusText(), "");
}

TEST_F(TextFilesTest, TheExtensionDecidesTheMode) {
  const std::string rtf = "{\\rtf1\\ansi\\ansicpg1251 {\\b \\'e5\\'f9\\'e5}\\par}";
  struct Case {
    const char* name;
    bool rtfMode;
  };
  for (const Case c : {Case{"a.rtf", true}, Case{"b.RTF", true}, Case{"c.rtfx", true},
                       Case{"d.fb2", false}, Case{"e.txt", false}, Case{"f", false}}) {
    PutFile(c.name, rtf);
    Open(Path(c.name));
    EXPECT_EQ(!Editor().PlainText(), c.rtfMode) << c.name;
    EXPECT_EQ(Menu().RTF1->isChecked(), c.rtfMode) << c.name;
    EXPECT_EQ(Menu().Font1->isEnabled(), !c.rtfMode) << c.name;
    EXPECT_EQ(Editor().Line(0), c.rtfMode ? "еще" : rtf) << c.name;
  }
  // A file named as RTF that is none opens as its plain text.
  PutFile("g.rtf", "просто текст");
  Open(Path("g.rtf"));
  EXPECT_EQ(Editor().Line(0), "просто текст");
}

TEST_F(TextFilesTest, SavingFollowsTheModeNotTheExtension) {
  PutFile("a.txt", "один\nдва");
  Open(Path("a.txt"));
  SaveAs(Path("plain.rtf"));
  EXPECT_EQ(FileBytes(Path("plain.rtf")), "один\r\nдва");
  EXPECT_EQ(CurrentFileName, Path("plain.rtf"));
  EXPECT_EQ(Caption(), Path("a.txt"));  // the caption keeps the name loaded last
  EXPECT_EQ(Main().Recent->RecentCount(), 1);
  Menu().RTF1->trigger();
  SaveAs(Path("rich.txt"));
  EXPECT_EQ(FileBytes(Path("rich.txt")).rfind("{\\rtf", 0), 0u);
  Open(Path("rich.txt"));  // read back as plain text: it is RTF source
  EXPECT_NE(Editor().Text().find("\\rtf"), std::string::npos);
}

TEST_F(TextFilesTest, OverwritingAsksEvenWithoutConfirmation) {
  PutFile("a.txt", "старое");
  Open(Path("a.txt"));
  Menu().ToConfirm1->trigger();
  Type("x");
  dialogs.Answer(TDialogAnswer::Choose(Path("a.txt")));
  dialogs.Answer(TDialogAnswer::Press(mrNo));
  Menu().Saveas1->trigger();
  const TMessageBox& box = dialogs.Shown().back().Box;
  EXPECT_EQ(box.Text, "Файл " + Path("a.txt") + " существует. Переписать?");
  EXPECT_EQ(box.DefaultButton, mrNo);
  EXPECT_EQ(FileBytes(Path("a.txt")), "старое");
  EXPECT_TRUE(Main().IsModified());
  dialogs.Answer(TDialogAnswer::Choose(Path("a.txt")));
  dialogs.Answer(TDialogAnswer::Press(mrYes));
  Menu().Saveas1->trigger();
  EXPECT_EQ(FileBytes(Path("a.txt")), "xстарое");
  EXPECT_FALSE(Main().IsModified());
}

TEST_F(TextFilesTest, AnEmptyEditorSavesNothing) {
  Main().Texts->Saveas1Click();
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(TextFilesTest, AFailedSaveChangesNothingAndSaysWhy) {
  PutFile("a.txt", "текст");
  Open(Path("a.txt"));
  Type("x");
  dialogs.Answer(TDialogAnswer::Choose(Path("missing/b.txt")));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Menu().Saveas1->trigger();
  const TMessageBox& box = dialogs.Shown().back().Box;
  EXPECT_EQ(box.Caption, "Ошибка");
  EXPECT_NE(box.Text.find(Path("missing/b.txt")), std::string::npos);
  EXPECT_EQ(CurrentFileName, Path("a.txt"));
  EXPECT_EQ(TextDirectory, dir.Folder());
  EXPECT_TRUE(Main().IsModified());
  EXPECT_EQ(Caption(), Path("a.txt") + " *");
}

// A name no save may write is refused with a box that says why, before the overwrite
// question; the text stays unsaved. A link to a missing file makes the file it names.
TEST_F(TextFilesTest, ANameNoSaveMayWriteIsRefusedBeforeAnyQuestion) {
  PutFile("a.txt", "текст");
  Open(Path("a.txt"));
  Type("x");
  const TSpecialFile fifo(TSpecialKind::Fifo, Path("pipe.txt"));
  ASSERT_TRUE(fifo.Made());
  ASSERT_EQ(::symlink("loop.txt", Path("loop.txt").c_str()), 0);
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {fifo.Path(), "это не обычный файл, а устройство или канал"},
      {"/dev/null", "это не обычный файл, а устройство или канал"},
      {Path("loop.txt"), "символьные ссылки ведут по кругу"},
  };
  for (const auto& c : cases) {
    const size_t before = dialogs.Shown().size();
    dialogs.Answer(TDialogAnswer::Choose(c.path));
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    Menu().Saveas1->trigger();
    ASSERT_EQ(dialogs.Shown().size(), before + 2) << c.path;
    EXPECT_EQ(dialogs.Shown().back().Box.Text,
              "Не удаётся записать файл \"" + c.path + "\": " + c.reason);
    EXPECT_TRUE(Main().IsModified());
  }
  ASSERT_EQ(::symlink("new.txt", Path("dangle.txt").c_str()), 0);
  SaveAs(Path("dangle.txt"));
  EXPECT_EQ(dialogs.Shown().back().Kind, TShownDialog::SaveFile);  // no question
  EXPECT_EQ(FileBytes(Path("new.txt")), "xтекст");
  EXPECT_FALSE(Main().IsModified());
}

TEST_F(TextFilesTest, AFileThatCannotBeReadChangesNothing) {
  PutFile("a.txt", "текст");
  Open(Path("a.txt"));
  Type("x");
  // Exists as a file, but every read of it fails, whoever runs the test.
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  ASSERT_FALSE(Texts().LoadTextFile("/proc/self/mem"));
  EXPECT_EQ(dialogs.Shown().back().Box.Caption, "Ошибка");
  EXPECT_EQ(Lines(), std::vector<std::string>{"xтекст"});
  EXPECT_EQ(CurrentFileName, Path("a.txt"));
  EXPECT_EQ(Caption(), Path("a.txt") + " *");
  EXPECT_TRUE(Main().IsModified());
  EXPECT_EQ(Main().StatusText(), "");
  EXPECT_EQ(Main().Recent->RecentCount(), 1);
}

// A device, a FIFO or a file of a gigabyte is refused before a byte is read, with a box
// naming it and why; the unsaved text stays as it was.
TEST_F(TextFilesTest, AFileNoReaderMayReadIsRefusedAndTheUnsavedTextStays) {
  PutFile("a.txt", "текст");
  Open(Path("a.txt"));
  Type("x");
  for (const TSpecialKind kind : kSpecialKinds) {
    SCOPED_TRACE(SpecialKindName(kind));
    const TSpecialFile special(kind, Path("special.txt"));
    ASSERT_TRUE(special.Made());
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    EXPECT_FALSE(Texts().LoadTextFile(special.Path()));
    EXPECT_EQ(dialogs.Shown().back().Box.Text,
              "Не удаётся прочитать файл \"" + special.Path() + "\": " + SpecialKindReason(kind));
    EXPECT_EQ(Lines(), std::vector<std::string>{"xтекст"});
    EXPECT_EQ(CurrentFileName, Path("a.txt"));
    EXPECT_TRUE(Main().IsModified());
  }
}

// However an open fails, the edited text stays with its mark, so its edits are still asked
// about before anything drops them.
TEST_F(TextFilesTest, AFailedOpenKeepsTheEditsAndTheirMark) {
  PutFile("a.txt", "текст");
  std::vector<TFailingOpen> cases = FailingOpens(dir, ".txt");
  cases.push_back({"Missing", Path("missing.txt"), 0});
  cases.push_back({"Folder", dir.Folder(), 0});
  Open(Path("a.txt"));
  Type("x");
  for (const TFailingOpen& c : cases) {
    SCOPED_TRACE(c.Name);
    const size_t shown = dialogs.Shown().size();
    dialogs.Answer(TDialogAnswer::Press(mrYes));  // the edits may go
    dialogs.Answer(TDialogAnswer::Choose(c.Path));
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    OpenWithin(c, [&] { Menu().Open1->trigger(); });
    EXPECT_EQ(dialogs.Shown().size(), shown + 3);
    EXPECT_EQ(dialogs.Shown().back().Box.Caption, "Ошибка");
    EXPECT_EQ(Lines(), std::vector<std::string>{"xтекст"});
    EXPECT_EQ(Caption(), Path("a.txt") + " *");
    EXPECT_TRUE(Main().IsModified());
    EXPECT_EQ(CurrentFileName, Path("a.txt"));
  }
}

TEST_F(TextFilesTest, AMissingFileIsReportedAndStaysInTheRecentList) {
  PutFile("a.txt", "текст");
  Open(Path("a.txt"));
  Menu().Close1->trigger();
  std::remove(Path("a.txt").c_str());
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Main().Recent->Item(0)->trigger();
  EXPECT_EQ(dialogs.Shown().back().Box.Text, "Файл \"" + Path("a.txt") + "\" не найден");
  EXPECT_EQ(Main().Recent->RecentCount(), 1);
  EXPECT_EQ(Caption(), "");
}

TEST_F(TextFilesTest, AFolderIsReportedAsAFolder) {
  const std::string folder = dir.Folder();
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  EXPECT_FALSE(Texts().LoadTextFile(folder));
  EXPECT_EQ(dialogs.Shown().back().Box.Text, "\"" + folder + "\" — это папка, а не файл");
  EXPECT_EQ(Caption(), "");
}

// A UTF-8 text is named in a warning and then opens unconverted; a Windows-1251 or ASCII text
// opens without one, and so does RTF, whose bytes are ASCII escapes.
TEST_F(TextFilesTest, AUtf8TextOpensAsItIsAfterAWarning) {
  const std::u8string_view utf8 = u8"Ещё раз";
  const std::string bytes(utf8.begin(), utf8.end());
  const std::string name = Path("utf8.txt");
  PutFile("utf8.txt", bytes);
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  ASSERT_TRUE(Texts().LoadTextFile(name));
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  const TMessageBox& box = dialogs.Shown()[0].Box;
  EXPECT_EQ(box.Caption, "Внимание");
  EXPECT_EQ(box.Buttons, TMsgButtons::Ok);
  for (const std::string& part :
       {"\"" + name + "\"", std::string("UTF-8"), std::string("iconv -f UTF-8 -t WINDOWS-1251")})
    EXPECT_NE(box.Text.find(part), std::string::npos) << part;
  EXPECT_EQ(Lines(), std::vector<std::string>{bytes});
  EXPECT_EQ(CurrentFileName, name);
  EXPECT_FALSE(Main().IsModified());

  PutFile("cp1251.txt", "Ещё раз");
  PutFile("ascii.txt", "plain");
  PutFile("a.rtf", "{\\rtf1\\ansi\\ansicpg1251 \\'e5\\'f9\\'b8\\par}");
  for (const char* name : {"cp1251.txt", "ascii.txt", "a.rtf"})
    EXPECT_TRUE(Texts().LoadTextFile(Path(name))) << name;
  EXPECT_EQ(dialogs.Shown().size(), 1u);
}

// What the pane cannot keep of an RTF document is named once, as it opens; what it keeps, a
// superscript and a paragraph's alignment among it, a save writes back.
TEST_F(TextFilesTest, AnRtfDocumentTellsWhatASaveDropsAndKeepsItsLayout) {
  PutFile(
      "a.rtf",
      "{\\rtf1\\ansi\\ansicpg1251\\pard\\qc \\'e5\\'f9\\'e5{\\super 1}\\par\\pard"
      "{\\*\\shppict{\\pict\\pngblip 00}}{\\nonshppict{\\pict 00}}\\trowd\\cellx99 a\\cell\\row}");
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  ASSERT_TRUE(Texts().LoadTextFile(Path("a.rtf")));
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  const TMessageBox& box = dialogs.Shown()[0].Box;
  EXPECT_EQ(box.Caption, "Внимание");
  EXPECT_EQ(box.Text, "В файле \"" + Path("a.rtf") +
                          "\" есть рисунки и таблицы: редактор их не показывает, и при сохранении "
                          "текста они пропадут. От таблиц останется только текст их ячеек.");
  EXPECT_FALSE(Main().IsModified());

  SaveAs(Path("b.rtf"));
  const std::optional<TRichText> saved = ReadRtf(FileBytes(Path("b.rtf")));
  ASSERT_TRUE(saved && saved->Runs.size() >= 2);
  EXPECT_EQ(saved->Runs[0].Text, "еще");
  EXPECT_EQ(saved->Runs[1].Text, "1");
  EXPECT_EQ(saved->Runs[1].Format.Script, TScript::Super);
  ASSERT_EQ(saved->Paragraphs.size(), 1u);
  EXPECT_EQ(saved->Paragraphs[0].Format.Align, TAlign::Center);
  // Opened again, the saved file has nothing more to name.
  const size_t shown = dialogs.Shown().size();
  ASSERT_TRUE(Texts().LoadTextFile(Path("b.rtf")));
  EXPECT_EQ(dialogs.Shown().size(), shown);
}

// The menu fits the screen whatever the length of a listed name; the item still opens (and
// names) the file by its full name.
TEST_F(TextFilesTest, ALongNameInTheRecentListIsShortenedOnlyOnTheScreen) {
  std::string deep;
  for (int i = 0; i < 20000; ++i)
    deep += "/папка" + std::to_string(i);
  const std::string name = deep + "/книга & co.txt";
  Main().Recent->AddRecentFile(name, 0);
  const std::string shown = FromQString(Main().Recent->Item(0)->text());
  EXPECT_LT(shown.size(), 1000u);
  EXPECT_EQ(shown.rfind("/папка0/", 0), 0u) << shown;
  EXPECT_TRUE(shown.ends_with("/книга && co.txt")) << shown;
  EXPECT_LE(Menu().File1->sizeHint().width(),
            QGuiApplication::primaryScreen()->availableGeometry().width());
  EXPECT_EQ(Main().Recent->Path(0), name);
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Main().Recent->Item(0)->trigger();
  EXPECT_EQ(dialogs.Shown().back().Box.Text, "Файл \"" + name + "\" не найден");
}

TEST_F(TextFilesTest, EditsAreLostOnlyAfterYes) {
  PutFile("a.txt", "первый");
  PutFile("b.txt", "второй");
  Open(Path("a.txt"));
  Type("x");
  EXPECT_EQ(Caption(), Path("a.txt") + " *");
  dialogs.Answer(TDialogAnswer::Press(mrNo));
  Menu().Open1->trigger();  // refused: no open dialog follows
  const TMessageBox& box = dialogs.Shown().back().Box;
  EXPECT_EQ(box.Text, "Результаты редактирования будут потеряны. Продолжить операцию?");
  EXPECT_EQ(box.Caption, "Внимание");
  EXPECT_EQ(box.Icon, TMsgIcon::Warning);
  EXPECT_EQ(box.Buttons, TMsgButtons::YesNo);
  EXPECT_EQ(box.DefaultButton, mrNo);
  EXPECT_EQ(Lines(), std::vector<std::string>{"xпервый"});
  dialogs.Answer(TDialogAnswer::Press(mrNo));
  EXPECT_FALSE(Close());
  dialogs.Answer(TDialogAnswer::Press(mrYes));
  Open(Path("b.txt"));
  EXPECT_EQ(Lines(), std::vector<std::string>{"второй"});
  EXPECT_EQ(dialogs.AnswersLeft(), 0);
}

TEST_F(TextFilesTest, WithoutConfirmationEditsGoSilently) {
  PutFile("a.txt", "первый");
  PutFile("b.txt", "второй");
  Open(Path("a.txt"));
  Menu().ToConfirm1->trigger();
  Type("x");
  Open(Path("b.txt"));
  Type("y");
  Menu().Close1->trigger();
  EXPECT_EQ(dialogs.Shown().size(), 2u);  // the two open dialogs only
  EXPECT_EQ(Caption(), "");
  EXPECT_EQ(CurrentFileName, "");
  EXPECT_EQ(Editor().LineCount(), 0);
  EXPECT_FALSE(Menu().Undo1->isEnabled());
}

std::string NumberedName(int k) {
  char name[16];
  std::snprintf(name, sizeof name, "f%d.txt", k);
  return name;
}

TEST_F(TextFilesTest, AFullRecentListDropsItsTopEntry) {
  for (int k = 1; k <= 10; ++k) {
    PutFile(NumberedName(k).c_str(), "текст");
    Open(Path(NumberedName(k).c_str()));
  }
  const TRecentFiles& recent = *Main().Recent;
  ASSERT_EQ(recent.RecentCount(), 9);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(recent.Path(k), Path(NumberedName(k + 2).c_str()));
    EXPECT_EQ(recent.Item(k)->shortcut(),
              QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + k)));
  }
  EXPECT_EQ(FromQString(recent.Item(8)->text()), Path("f10.txt"));
}

TEST_F(TextFilesTest, AListedFileKeepsItsPlaceAndReopensAtItsCaret) {
  PutFile("a.txt", "первая строка");
  PutFile("b.txt", "вторая");
  Open(Path("a.txt"));
  Main().SetEditorCaret(7);
  Open(Path("b.txt"));
  Open(Path("a.txt"));
  EXPECT_EQ(Editor().SelStart(), 7);
  EXPECT_EQ(Main().Recent->RecentCount(), 2);
}

// Names that differ in letter case only are two files here: each has its own entry, its own
// short-cut and its own caret.
TEST_F(TextFilesTest, NamesDifferingInCaseAreTwoEntries) {
  PutFile("case.txt", "первая строка");
  PutFile("Case.txt", "другой файл");
  Open(Path("case.txt"));
  Main().SetEditorCaret(7);
  Open(Path("Case.txt"));
  EXPECT_EQ(Lines(), std::vector<std::string>{"другой файл"});
  EXPECT_EQ(Editor().SelStart(), 0);
  Main().SetEditorCaret(3);
  Open(Path("case.txt"));
  EXPECT_EQ(Editor().SelStart(), 7);
  const TRecentFiles& recent = *Main().Recent;
  ASSERT_EQ(recent.RecentCount(), 2);
  EXPECT_EQ(recent.FindRecentFile(Path("Case.txt")), 2);
  EXPECT_EQ(recent.Position(1), 3);
  EXPECT_EQ(recent.FindRecentFile(Path("CASE.TXT")), 0);
}

// A big file reopened at a caret deep in it is drawn at once, from its top, while Qt lays it
// out in the background; the view goes to the caret once its line is laid out.
TEST_F(TextFilesTest, AFileReopenedAtACaretDeepInIsDrawnAtOnce) {
  std::string text;
  for (int i = 0; i < 300000; ++i)
    text += "абв где\r\n";
  PutFile("big.txt", text);
  PutFile("b.txt", "вторая");
  Open(Path("big.txt"));
  const int caret = Editor().LineIndex(Editor().LineCount() - 1);
  Main().SetEditorCaret(caret);
  Open(Path("b.txt"));
  Open(Path("big.txt"));
  QApplication::processEvents();
  EXPECT_EQ(Editor().SelStart(), caret);
  EXPECT_EQ(Editor().document()->lastBlock().layout()->lineCount(), 0);
  QElapsedTimer waited;
  waited.start();
  const int line = Editor().LineFromChar(caret);
  while (Editor().textCursor().blockNumber() != line && waited.elapsed() < kHangLimitMs)
    QApplication::processEvents(QEventLoop::AllEvents, 100);
  EXPECT_EQ(Editor().textCursor().blockNumber(), line);
  EXPECT_TRUE(Editor().viewport()->rect().contains(Editor().cursorRect().center()));
}

// A big file takes seconds to read: the loading text is seen, and the window drawn again (where
// the open dialog was), while the old text is still in the editor.
TEST_F(TextFilesTest, TheLoadingTextIsPaintedBeforeTheFileIsRead) {
  PutFile("a.txt", "первая");
  PutFile("b.txt", "вторая");
  Open(Path("a.txt"));
  QApplication::processEvents();
  QLabel& label = *Main().StatusBar1->findChild<QLabel*>();
  const TPaintRecorder status(label,
                              [&] { return FromQString(label.text()) + " / " + Editor().Line(0); });
  const TPaintRecorder pane(*Editor().viewport(), [&] { return Editor().Line(0); });
  // As the part of the window a closed dialog uncovers.
  Editor().viewport()->update();
  Open(Path("b.txt"));
  EXPECT_EQ(status.Seen(),
            std::vector<std::string>{"Загрузка файла " + Path("b.txt") + " ... / первая"});
  EXPECT_EQ(pane.Seen(), std::vector<std::string>{"первая"});
  EXPECT_EQ(Editor().Line(0), "вторая");
}

TEST_F(TextFilesTest, OnlyTheFirstDroppedFileOpens) {
  PutFile("a.txt", "первый");
  PutFile("b.txt", "второй");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(ToQString(Path("a.txt"))),
                QUrl::fromLocalFile(ToQString(Path("b.txt")))});
  // A drop goes to the widget that accepted the drag's entry.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Editor().viewport(), &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Editor().viewport(), &drop);
  EXPECT_EQ(CurrentFileName, Path("a.txt"));
  EXPECT_EQ(Main().Recent->RecentCount(), 1);
}

TEST_F(TextFilesTest, WordWrapAndAPlainFontAreNoEdits) {
  PutFile("a.txt", "текст");
  Open(Path("a.txt"));
  Menu().WordWrap1->trigger();
  EXPECT_TRUE(Editor().WordWrap());
  EXPECT_FALSE(Main().IsModified());
  dialogs.Answer(TDialogAnswer::Pick(QFont(QStringLiteral("DejaVu Sans"), 14)));
  Menu().Font1->trigger();
  EXPECT_FALSE(Main().IsModified());
  EXPECT_EQ(Editor().CharFormatAt(2).Size, 14);
  Type("x");
  Menu().WordWrap1->trigger();
  EXPECT_FALSE(Editor().WordWrap());
  EXPECT_TRUE(Main().IsModified());
}

// A font lays the lines out at another height: the view stays on the lines the user saw, the
// caret's line when it was in view, else the line at the top; in Qt's layout and in the
// window's own, which a text past Qt's height takes.
TEST_F(TextFilesTest, AFontKeepsTheViewOnTheLinesSeen) {
  const QFont font = Editor().font();
  for (const int lines : {20000, 600000}) {
    SCOPED_TRACE(lines);
    std::string text;
    for (int i = 0; i < lines; ++i)
      text += "ель\r\n";
    PutFile("big.txt", text);
    Open(Path("big.txt"));
    Editor().SetSelStart(Editor().LineIndex(lines / 2));
    Editor().ScrollCaret();
    Editor().FlushEdits();
    const auto pick = [&](double points) {
      QFont chosen = font;
      chosen.setPointSizeF(points);
      dialogs.Answer(TDialogAnswer::Pick(chosen));
      Menu().Font1->trigger();
      Editor().FlushEdits();
    };
    pick(28);
    EXPECT_EQ(Editor().textCursor().blockNumber(), lines / 2);
    EXPECT_TRUE(Editor().viewport()->rect().contains(Editor().cursorRect().center()));
    // The caret away from the view.
    Editor().SetSelStart(0);
    Editor().FlushEdits();
    const auto topLine = [&] { return Editor().cursorForPosition(QPoint(0, 0)).blockNumber(); };
    const int top = topLine();
    ASSERT_GT(top, lines / 4);
    pick(12);
    EXPECT_NEAR(topLine(), top, 1);
    pick(font.pointSizeF());
  }
}

// A window shows a text only up to a height: a file that would pass it does not open, and a
// font under which the text would pass it is not taken, each with a message; nothing changes.
// Past Qt's own height the window lays the text out itself.
TEST_F(TextFilesTest, ATextTallerThanTheWindowShowsIsRefused) {
  PutFile("a.txt", "текст");
  Open(Path("a.txt"));
  // Fewer lines reach the height in a huge font.
  const QFont font = Editor().font();
  QFont huge = font;
  huge.setPixelSize(3000);
  dialogs.Answer(TDialogAnswer::Pick(huge));
  Menu().Font1->trigger();
  std::string tall;
  const int64_t most = Editor().RoomFor("").Most;
  for (int64_t i = most; i >= 0; --i)
    tall += "ещё\r\n";
  PutFile("tall.txt", tall);
  dialogs.Answer(TDialogAnswer::Choose(Path("tall.txt")));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Menu().Open1->trigger();
  EXPECT_EQ(dialogs.Shown().back().Box.Text,
            "Не удаётся показать файл \"" + Path("tall.txt") + "\": строк в нём " +
                std::to_string(most + 1) + ", а при этом шрифте окно показывает не больше " +
                std::to_string(most) + ". Выберите шрифт поменьше.")
      << dialogs.Shown().back().Box.Text;
  EXPECT_EQ(Lines(), std::vector<std::string>{"текст"});
  EXPECT_EQ(Caption(), Path("a.txt"));
  dialogs.Answer(TDialogAnswer::Pick(font));
  Menu().Font1->trigger();
  // In the window's font it opens, and the huge font is not taken.
  Open(Path("tall.txt"));
  ASSERT_EQ(Caption(), Path("tall.txt"));
  dialogs.Answer(TDialogAnswer::Pick(huge));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Menu().Font1->trigger();
  // The text's own lines, not those the estimate of its layout gives.
  EXPECT_EQ(dialogs.Shown().back().Box.Text.rfind(
                "Шрифт не изменён: строк в тексте " + std::to_string(Editor().LineCount()) +
                    ", а при этом шрифте окно показывает не больше ",
                0),
            0u)
      << dialogs.Shown().back().Box.Text;
  EXPECT_EQ(Editor().font().pointSizeF(), font.pointSizeF());

  // 40,000 lines in a font 50 times the window's: the window lays them out itself.
  std::string many;
  for (int i = 0; i < 40000; ++i)
    many += "ещё\r\n";
  PutFile("many.txt", many);
  Open(Path("many.txt"));
  ASSERT_EQ(Editor().LineCount(), 40000);
  QFont big = font;
  big.setPointSizeF(font.pointSizeF() * 50);
  dialogs.Answer(TDialogAnswer::Pick(big));
  Menu().Font1->trigger();
  EXPECT_EQ(Editor().font().pointSizeF(), big.pointSizeF());
  EXPECT_EQ(Editor().LineCount(), 40000);
  EXPECT_EQ(Editor().Line(39999), "ещё");
  EXPECT_FALSE(Main().IsModified());
}

// Qt shapes a line whole: a file with a line longer than the window can lay out does not
// open, as plain text or RTF, and the text in the window stays as it was.
TEST_F(TextFilesTest, ALineLongerThanTheWindowShowsIsRefused) {
  PutFile("a.txt", "текст");
  Open(Path("a.txt"));
  const std::string line(kLongestLine + 1, 'x');
  PutFile("long.txt", "короткая\r\n" + line + "\r\nкороткая");
  PutFile("long.rtf", "{\\rtf1\\ansi\\ansicpg1251 " + line.substr(2) + "{\\b xx}}");
  for (const char* name : {"long.txt", "long.rtf"}) {
    SCOPED_TRACE(name);
    dialogs.Answer(TDialogAnswer::Choose(Path(name)));
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    Menu().Open1->trigger();
    EXPECT_EQ(dialogs.Shown().back().Box.Text,
              "Не удаётся показать файл \"" + Path(name) + "\": в нём есть строка длиной " +
                  std::to_string(kLongestLine + 1) + ", а окно показывает строки не длиннее " +
                  std::to_string(kLongestLine) + " символов.");
    EXPECT_EQ(Lines(), std::vector<std::string>{"текст"});
    EXPECT_EQ(Caption(), Path("a.txt"));
    EXPECT_FALSE(Main().IsModified());
  }
}

// Memory short at any step of opening (the read, the conversion for the window, the window's
// document and layout) gives the read's message, and the text in the window stays.
TEST_F(TextFilesTest, MemoryTooShortForATextLeavesTheWindowAsItWas) {
  if (!TAddressSpaceLimit::Possible()) GTEST_SKIP() << "no address-space limit here";
  PutFile("a.txt", "текст");
  Open(Path("a.txt"));
  std::string line(97, 'ж');
  line += "\r\n";
  std::string big;
  for (int i = 0; i < 80000; ++i)
    big += line;  // 8 MB
  PutFile("big.txt", big);
  std::string rtf = "{\\rtf1\\ansi ";
  for (int i = 0; i < 80000; ++i)
    rtf += std::string(97, 'x') + "\\par ";
  PutFile("big.rtf", rtf + "}");
  const struct {
    const char* Name;
    int64_t Megabytes;  // of address space more than the program has
  } cases[] = {{"big.txt", 4}, {"big.txt", 16}, {"big.txt", 64}, {"big.rtf", 64}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + ", " + std::to_string(c.Megabytes) + " MB");
    dialogs.Answer(TDialogAnswer::Choose(Path(c.Name)));
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    {
      const TAddressSpaceLimit limit(c.Megabytes << 20);
      Menu().Open1->trigger();
    }
    EXPECT_EQ(dialogs.Shown().back().Box.Text,
              "Не удаётся прочитать файл \"" + Path(c.Name) + "\": не хватает памяти");
    EXPECT_EQ(Lines(), std::vector<std::string>{"текст"});
    EXPECT_EQ(Caption(), Path("a.txt"));
  }
  Open(Path("big.txt"));
  EXPECT_EQ(Editor().LineCount(), 80000);
  EXPECT_EQ(Caption(), Path("big.txt"));
}

TEST_F(TextFilesTest, HelpIsHandedToTheShell) {
  Menu().Help2->trigger();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].Kind, TShownDialog::ShellOpen);
  EXPECT_EQ(dialogs.Shown()[0].Target, "zuv.html");
}

}  // namespace
}  // namespace zuv
