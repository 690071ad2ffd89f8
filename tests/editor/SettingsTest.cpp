// zuv.ini: defaults without a file, a round trip through closing and starting again, bad
// values, the recent list and the text to reopen, and a file that cannot be written.
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "core/CombiDicLoader.h"
#include "core/DicLoader.h"
#include "core/MyLists.h"
#include "core/Settings.h"
#include "editor/ProgramState.h"
#include "editor/RecentFiles.h"
#include "editor/WindowSettings.h"
#include "platform/ini/IniFile.h"
#include "tests/core/SpecialFiles.h"
#include "tests/editor/WindowFixture.h"

namespace zuv {
namespace {

// Fixture over WindowTest with helpers for the settings file in the program folder; every test
// writes zuv.ini and the other files it needs before Start, and reads the file back only after
// Close or Restart has written it.
class SettingsTest : public WindowTest {
 protected:
  // Builds a new reader on each call, so a test calls it after Close or Restart to see what was
  // just written.
  TIniFile Ini() const { return TIniFile(Path("zuv.ini")); }
  void PutIni(const std::string& text) { PutFile("zuv.ini", text); }
  // Snapshot of the checked state of each visible checkable item under Options1, in menu order;
  // two snapshots are equal only when the same items are visible and every mark matches.
  std::vector<bool> OptionMarks() const {
    std::vector<bool> marks;
    for (QAction* item : Menu().Options1->actions())
      if (item->isCheckable() && item->isVisible()) marks.push_back(item->isChecked());
    return marks;
  }
};

TEST_F(SettingsTest, WithoutAFileEveryKeyHasItsDefault) {
  PutDictionary();
  Start();
  const TMainMenu& m = Menu();
  for (QAction* on : {m.Mark1, m.ProposeLast1, m.ToConfirm1, m.LastFile1})
    EXPECT_TRUE(on->isChecked()) << FromQString(on->text());
  for (QAction* off : {m.AlwaysAsk1, m.FastScroll1, m.CheckZuv1, m.NoVarOnly1, m.VarOnly1, m.RTF1,
                       m.WordWrap1, m.FBFormat1, m.CombiWords1, m.ToDockAskForm1})
    EXPECT_FALSE(off->isChecked()) << FromQString(off->text());
  // With no settings file the main dictionary is the full path of zuv.dat in the program folder,
  // and no combination dictionary is set.
  EXPECT_EQ(DictionaryFile, Path("zuv.dat"));
  EXPECT_EQ(CombiDictionaryFile, "");
  EXPECT_EQ(Main().Editor->font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(Main().Editor->font().pointSize(), 10);
  EXPECT_TRUE(Editor().PlainText());
  EXPECT_EQ(ButtonHotKeys, "1234");
  EXPECT_EQ(WordBufferSize, 4);
  // The default window is three quarters of the screen, centred: for a 1920x1080 screen, 1440x810
  // at 240,135.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(Main().width(), screen.width() * 3 / 4);
  EXPECT_EQ(Main().height(), screen.height() * 3 / 4);
  EXPECT_EQ(Main().x(), screen.width() / 8);
  EXPECT_EQ(Main().y(), screen.height() / 8);
  EXPECT_TRUE(Menu().ZuvBegin1->isEnabled() == false);  // the editor is empty
  EXPECT_EQ(Caption(), "");
  // A start without a settings file shows no box, and starting alone writes no zuv.ini.
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_FALSE(QFileInfo::exists(ToQString(Path("zuv.ini"))));
}

TEST_F(SettingsTest, WhatChangedInTheWindowComesBackAtTheNextStart) {
  PutDictionary();
  PutIni("[Zuv]\r\nLastFileName=old.txt\r\nLastFilePos=3\r\nLinesBelow=5\r\n");
  Start();
  Menu().AlwaysAsk1->trigger();
  Menu().Mark1->trigger();
  Menu().RTF1->trigger();
  Menu().LastFile1->trigger();
  Main().resize(520, 410);
  Main().move(30, 40);
  ButtonHotKeys = "Q234";
  const std::vector<bool> marks = OptionMarks();
  // Closes and starts again, so every mark changed above goes out to zuv.ini and comes back from
  // it.
  Restart();
  EXPECT_EQ(OptionMarks(), marks);
  EXPECT_TRUE(Menu().AlwaysAsk1->isChecked());
  EXPECT_FALSE(Menu().Mark1->isChecked());
  EXPECT_FALSE(Editor().PlainText());
  // RTF1 came back on, so the editor is no longer plain text and the font command stays disabled.
  EXPECT_FALSE(Menu().Font1->isEnabled());
  EXPECT_EQ(Main().width(), 520);
  EXPECT_EQ(Main().height(), 410);
  EXPECT_EQ(Main().x(), 30);
  EXPECT_EQ(Main().y(), 40);
  EXPECT_EQ(ButtonHotKeys, "Q234");
  const TIniFile ini = Ini();
  // LastFile1 was on by default and the trigger turned it off, so the stored name and caret of the
  // last text are removed from the file, not just left stale.
  EXPECT_FALSE(ini.ValueExists("Zuv", "LastFileName"));
  EXPECT_FALSE(ini.ValueExists("Zuv", "LastFilePos"));
  // Keys the window never touched are still written with their values, as CombiWordRegExp is here.
  EXPECT_EQ(ini.ReadString("Zuv", "CombiWordRegExp", "?"), "0");
  EXPECT_EQ(ini.ReadString("Zuv", "Dictionary", "?"), Path("zuv.dat"));
  // Read but never written: the file keeps the user's value.
  EXPECT_EQ(ini.ReadString("Zuv", "LinesBelow", "?"), "5");
  EXPECT_FALSE(ini.ValueExists("Zuv", "ContextAddLetters"));
  // No text was open, so the Files section names no first entry and LastFileN is 0.
  EXPECT_FALSE(ini.SectionExists("Files") && ini.ValueExists("Files", "Name1"));
  EXPECT_EQ(ini.ReadInteger("Files", "LastFileN", -1), 0);
}

TEST_F(SettingsTest, BadValuesGiveTheDefaults) {
  PutDictionary();
  // Each key is broken in its own way; the test expects the default for each except the two
  // hexadecimal forms, which are read as numbers.
  PutIni(
      "[Zuv]\r\nMark=abc\r\nAlwaysAsk=$1\r\nWindowWidth=wide\r\nWindowHeight=0x190\r\n"
      "FontSize=-3\r\nLinesBelow=-5\r\nContextAddLetters=100000\r\nWordsBufferLength=99\r\n"
      "ButtonHotKeys=qwerty\r\nCombiLog=maybe\r\n");
  Start();
  EXPECT_TRUE(Menu().Mark1->isChecked());
  // AlwaysAsk is off by default, so this mark shows "$1" was taken as a number rather than
  // rejected.
  EXPECT_TRUE(Menu().AlwaysAsk1->isChecked());
  EXPECT_EQ(Main().width(), QGuiApplication::primaryScreen()->geometry().width() * 3 / 4);
  // 0x190 is 400 in hexadecimal, so the height is read while the unreadable width falls back to
  // three quarters of the screen.
  EXPECT_EQ(Main().height(), 400);
  EXPECT_EQ(Main().Editor->font().pointSize(), 10);
  EXPECT_EQ(LinesBelow, 2);
  EXPECT_EQ(ContextAddLetters, 20);
  EXPECT_EQ(WordBufferSize, 4);
  // An over-long hot-key string is cut to its first four letters rather than rejected.
  EXPECT_EQ(ButtonHotKeys, "qwer");
  EXPECT_FALSE(CombiLog);
}

// Integers at the ends of their type, outside what the windows can take, give the defaults
// before any arithmetic meets them.
TEST_F(SettingsTest, IntegersOutsideTheirRangeGiveTheDefaults) {
  PutDictionary();
  // Each value is tried on a font size and a split size; in every case both give their defaults
  // while SplitVert=1 in the same section is still taken, so one bad key does not spoil its
  // neighbours.
  for (const char* value : {"-2147483648", "2147483647", "$80000000", "-1"}) {
    SCOPED_TRACE(value);
    const std::string v = value;
    PutIni("[Zuv]\r\nFontSize=" + v + "\r\n[Editor]\r\nSplitSize=" + v + "\r\nSplitVert=1\r\n");
    Start();
    EXPECT_EQ(Main().Editor->font().pointSize(), 10);
    EXPECT_EQ(windows->DicEditForm->GetSplitSize(), 90);
    EXPECT_TRUE(windows->DicEditForm->IsSplitVert());
    // Destroys the windows so the next Start reads the newly written file from scratch.
    windows.reset();
  }
}

// A stored window larger than the screen is cut to it; one that no screen would show (its
// menu bar out of reach) gets the default placement.
TEST_F(SettingsTest, AStoredWindowIsKeptOnTheScreen) {
  PutDictionary();
  // The placement here is judged against the available area, not the whole screen, and the
  // defaults follow the same 1/8 and 3/4 rule.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect defaults(screen.width() / 8, screen.height() / 8, screen.width() * 3 / 4,
                       screen.height() * 3 / 4);
  struct TCase {
    const char* name;
    int left, top, width, height;
    QRect expected;
  } cases[] = {
      {"on the screen", 30, 40, 520, 410, {30, 40, 520, 410}},
      {"too big", 10, 20, 2147483647, 2147483647, {10, 20, screen.width(), screen.height()}},
      {"far right", 999999999, 40, 520, 410, defaults},
      {"far left", -999999999, 40, 520, 410, defaults},
      {"menu above the screen", 30, -300, 520, 410, defaults},
      {"below the screen", 30, screen.bottom() + 10, 520, 410, defaults},
      {"no size", 30, 40, 0, -5, defaults},
  };
  for (const TCase& c : cases) {
    // Writes only the four window keys, so any other setting gets its default.
    PutIni("[Zuv]\r\nWindowLeft=" + std::to_string(c.left) +
           "\r\nWindowTop=" + std::to_string(c.top) + "\r\nWindowWidth=" + std::to_string(c.width) +
           "\r\nWindowHeight=" + std::to_string(c.height) + "\r\n");
    Start();
    // Compares position and size together, so a case fails if either one differs.
    EXPECT_EQ(QRect(Main().pos(), Main().size()), c.expected) << c.name;
    windows.reset();
  }
}

TEST_F(SettingsTest, NamesOfTheDictionariesAreExpandedInTheProgramDirectory) {
  QDir(ToQString(dir.Folder())).mkdir(QStringLiteral("sub"));
  PutFile("sub/main.dat", "всё?\r\n");
  PutFile("combi.dat", "о чём\r\n");
  PutIni(
      "[Zuv]\r\nDictionary=sub/main.dat\r\nCombiDictionary=combi.dat\r\nWordsBufferLength=5\r\n");
  Start();
  // The main dictionary name stays relative as written and is still found in the program folder;
  // the combination dictionary name is stored expanded to its full path.
  EXPECT_EQ(DictionaryFile, "sub/main.dat");
  EXPECT_EQ(CombiDictionaryFile, Path("combi.dat"));
  // A buffer length of 5 gives WordBufferSize 6, whereas 99 above gave the default 4.
  EXPECT_EQ(WordBufferSize, 6);
  EXPECT_EQ(CombiDic.Count(), 1);
  EXPECT_TRUE(Menu().CombiWords1->isEnabled());
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(SettingsTest, AnEmptyDictionaryNameIsReportedByTheLoader) {
  PutIni("[Zuv]\r\nDictionary=\r\n");
  // The answer is queued before Start, as the box appears while the program starts.
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Start();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].Box.Text, "Не задан файл словаря");
}

TEST_F(SettingsTest, TheRecentListIsReadInFileOrderAndTheLastFileReopened) {
  PutDictionary();
  PutFile("c.txt", "еще\r\n");
  // The path and the caret are split at the last comma, so "a,b.txt" keeps its own comma; "zz" is
  // no number and gives caret 0, while Name4 and Name5 have no path and are skipped, leaving three
  // entries.
  const std::string ini = "[Files]\r\nName1=" + Path("a,b.txt") + ",12\r\nName2=" + Path("c.txt") +
                          "\r\nName3=" + Path("d.txt") +
                          ",zz\r\nName4=\r\nName5=,7\r\nLastFileN=2\r\n";
  PutIni(ini);
  Start();
  const TRecentFiles& recent = *Main().Recent;
  ASSERT_EQ(recent.RecentCount(), 3);
  EXPECT_EQ(recent.Path(0), Path("a,b.txt"));
  EXPECT_EQ(recent.Position(0), 12);
  EXPECT_EQ(recent.Path(1), Path("c.txt"));
  EXPECT_EQ(recent.Position(1), 0);
  EXPECT_EQ(recent.Path(2), Path("d.txt"));
  EXPECT_EQ(recent.Position(2), 0);
  // LastFileN counts from 1, so 2 reopens c.txt, and a text that is reopened counts as unmodified.
  EXPECT_EQ(CurrentFileName, Path("c.txt"));
  EXPECT_EQ(Lines(), std::vector<std::string>{"еще"});
  EXPECT_EQ(Caption(), Path("c.txt"));
  EXPECT_FALSE(Main().IsModified());
  EXPECT_TRUE(Menu().ClearFileList1->isEnabled());
}

TEST_F(SettingsTest, NoTextIsReopenedForABadSlotOrWhenRecallIsOff) {
  PutDictionary();
  PutFile("c.txt", "еще\r\n");
  const std::string list = "[Files]\r\nName1=" + Path("c.txt") + ",0\r\n";
  // A slot past the end of the list, slot 0, a negative slot and RecallLastFile=0 each leave the
  // editor empty.
  for (const char* rest : {"LastFileN=2\r\n", "LastFileN=0\r\n", "LastFileN=-1\r\n",
                           "LastFileN=1\r\n[Zuv]\r\nRecallLastFile=0\r\n"}) {
    PutIni(list + rest);
    Start();
    EXPECT_EQ(CurrentFileName, "") << rest;
    EXPECT_EQ(Editor().LineCount(), 0) << rest;
    windows.reset();
  }
}

TEST_F(SettingsTest, ACommandLineFileReplacesTheRecalledOne) {
  PutDictionary();
  PutFile("c.txt", "еще\r\n");
  PutFile("e.txt", "все\r\n");
  PutIni("[Files]\r\nName1=" + Path("c.txt") + ",0\r\nLastFileN=1\r\n");
  // Only the first command-line name is opened, in place of the recalled text.
  Start({Path("e.txt"), Path("c.txt")});
  EXPECT_EQ(CurrentFileName, Path("e.txt"));
  EXPECT_EQ(Main().Recent->FindRecentFile(Path("e.txt")), 2);
}

// A shell starts the program in the user's folder: a relative name means a file there, not
// in the program's folder, and the full name is what the window keeps.
TEST_F(SettingsTest, ARelativeCommandLineNameIsTheStartFolders) {
  PutDictionary();
  const std::string user = Path("home");
  ASSERT_TRUE(QDir().mkpath(ToQString(user + "/texts")));
  // The program folder's book.txt holds other text, so the expected line tells which of the two
  // files was opened.
  PutFile("book.txt", "program folder's\r\n");
  PutFileBytes(user + "/book.txt", "все\r\n");
  PutFileBytes(user + "/texts/a.txt", "еще\r\n");
  struct TCase {
    std::string start;
    const char* param;
    std::string full;
  } cases[] = {{user, "book.txt", user + "/book.txt"},
               {user + "/texts/..", "./texts/../book.txt", user + "/book.txt"},
               {user + "/texts", "../texts/a.txt", user + "/texts/a.txt"}};
  for (const TCase& c : cases) {
    // Set before each Start; a relative parameter is resolved against it, and
    // "./texts/../book.txt" from home/texts/.. ends as home/book.txt in its full, normalised form.
    startDir = c.start;
    Start({c.param});
    EXPECT_EQ(CurrentFileName, c.full) << c.param;
    EXPECT_EQ(Caption(), c.full) << c.param;
    EXPECT_EQ(Main().Recent->FindRecentFile(c.full), 1) << c.param;
    EXPECT_EQ(Lines(), std::vector<std::string>{c.full.ends_with("a.txt") ? "еще" : "все"});
    EXPECT_TRUE(dialogs.Shown().empty()) << c.param;
    windows.reset();
  }
}

TEST_F(SettingsTest, ACapitalOrDecoratedSwitchIsAFileName) {
  PutDictionary();
  // Only a plain lower-case "/t" switches to testing mode; these three are names of files that do
  // not exist, so each gives a "not found" box that must be answered.
  for (const char* param : {"/T", "-t", "/t "}) {
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    startDir = dir.Folder();
    Start({param});
    EXPECT_FALSE(TestingMode);
    ASSERT_FALSE(dialogs.Shown().empty());
    // A name starting with '/' is taken as it stands, others are joined to the start folder, so
    // "-t" is reported as startDir + "/-t".
    const std::string name = param[0] == '/' ? param : startDir + "/" + param;
    EXPECT_EQ(dialogs.Shown().back().Box.Text, "Файл \"" + name + "\" не найден");
    EXPECT_EQ(CurrentFileName, "");
    windows.reset();
  }
}

TEST_F(SettingsTest, AClearedListIsSavedAsNineEmptyEntries) {
  PutDictionary();
  PutFile("c.txt", "еще\r\n");
  Start({Path("c.txt")});
  // Queued before the command, whose confirmation box must be answered Yes for the list to be
  // cleared.
  dialogs.Answer(TDialogAnswer::Press(mrYes));
  Menu().ClearFileList1->trigger();
  EXPECT_EQ(dialogs.Shown().back().Box.Text, "Очистить список последних файлов?");
  EXPECT_FALSE(Menu().ClearFileList1->isEnabled());
  ASSERT_TRUE(Close());
  const TIniFile ini = Ini();
  // A cleared list still writes all nine keys, each empty, so no earlier entry can survive in the
  // file.
  for (int k = 1; k <= 9; ++k) {
    EXPECT_TRUE(ini.ValueExists("Files", "Name" + std::to_string(k))) << k;
    EXPECT_EQ(ini.ReadString("Files", "Name" + std::to_string(k), "?"), "") << k;
  }
  EXPECT_EQ(ini.ReadInteger("Files", "LastFileN", -1), 0);
}

TEST_F(SettingsTest, TheCaretOfEachTextIsStoredInItsSlot) {
  PutDictionary();
  PutFile("c.txt", "еще один\r\n");
  Start({Path("c.txt")});
  Main().SetEditorCaret(4);
  ASSERT_TRUE(Close());
  // The caret offset follows the path after a comma, here offset 4 of "еще один".
  EXPECT_EQ(Ini().ReadString("Files", "Name1", ""), Path("c.txt") + ",4");
  EXPECT_EQ(Ini().ReadInteger("Files", "LastFileN", 0), 1);
  Start();
  EXPECT_EQ(CurrentFileName, Path("c.txt"));
  EXPECT_EQ(Editor().SelStart(), 4);
}

TEST_F(SettingsTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheProgramStillCloses) {
  PutDictionary();
  // A folder with the settings file's name makes writing it fail on Close.
  QDir(ToQString(dir.Folder())).mkdir(QStringLiteral("zuv.ini"));
  Start();
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  // The write error is reported in one box naming the file, and Close still returns true.
  EXPECT_TRUE(Close());
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].Box.Caption, "Ошибка");
  EXPECT_NE(dialogs.Shown()[0].Box.Text.find(Path("zuv.ini")), std::string::npos);
}

// A zuv.ini that no reader may read (a FIFO, a device, a gigabyte): the defaults and a box
// naming it at the start; closing neither hangs nor replaces it.
TEST_F(SettingsTest, ASettingsFileNoReaderMayReadGivesTheDefaultsAndIsKept) {
  PutDictionary();
  // Each kind of special file stands where zuv.ini goes; lstat reads the entry itself, so the
  // inode and size compared below are those of the special file.
  for (const TSpecialKind kind : kSpecialKinds) {
    SCOPED_TRACE(SpecialKindName(kind));
    const TSpecialFile special(kind, Path("zuv.ini"));
    ASSERT_TRUE(special.Made());
    struct stat before;
    ASSERT_EQ(::lstat(special.Path().c_str(), &before), 0);
    const size_t shown = dialogs.Shown().size();
    // Two answers are queued: one for the box at the start and one for the box at Close.
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    Start();
    const std::string error =
        "Не удаётся прочитать файл \"" + special.Path() + "\": " + SpecialKindReason(kind);
    ASSERT_EQ(dialogs.Shown().size(), shown + 1);
    EXPECT_EQ(dialogs.Shown().back().Box.Text, error);
    // Mark1 is on by default, so the unreadable file gave the defaults.
    EXPECT_TRUE(Menu().Mark1->isChecked());
    EXPECT_TRUE(Close());
    ASSERT_EQ(dialogs.Shown().size(), shown + 2);
    EXPECT_EQ(dialogs.Shown().back().Box.Text, error);
    struct stat after;
    ASSERT_EQ(::lstat(special.Path().c_str(), &after), 0);
    // The same inode and size show Close neither replaced nor wrote the special file.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    windows.reset();
  }
}

// The delivered combination dictionary serves a new user from the first start; a settings
// file decides once it is there, and the testing mode keeps its own combinations.
TEST_F(SettingsTest, AFirstStartUsesTheDeliveredCombinationDictionary) {
  PutDictionary();
  PutFile("combi.dat", "всё-таки\r\nо чём\r\n");
  // No zuv.ini exists, so the combi.dat beside the program is loaded and switched on without a
  // box.
  Start();
  EXPECT_EQ(CombiDictionaryFile, Path("combi.dat"));
  EXPECT_EQ(CombiDic.Count(), 2);
  EXPECT_TRUE(Menu().CombiWords1->isChecked());
  EXPECT_TRUE(Menu().CombiWords1->isEnabled());
  EXPECT_TRUE(dialogs.Shown().empty());
  // Switched off, it stays off: the settings file now answers.
  Menu().CombiWords1->trigger();
  // The restart reads the zuv.ini written at Close, which now keeps the option off although
  // combi.dat is still present.
  Restart();
  EXPECT_EQ(CombiDictionaryFile, Path("combi.dat"));
  EXPECT_FALSE(Menu().CombiWords1->isChecked());
}

TEST_F(SettingsTest, ASettingsFileThatNamesNoCombinationDictionaryKeepsNone) {
  PutDictionary();
  PutFile("combi.dat", "о чём\r\n");
  for (const char* ini : {"[Zuv]\r\nCombiDictionary=\r\nCombiWords=1\r\n", "[Zuv]\r\n"}) {
    SCOPED_TRACE(ini);
    PutIni(ini);
    // CombiDic is shared state and keeps its entries between starts, so it is emptied first;
    // otherwise the zero count below could not tell that nothing was loaded.
    CombiDic.Clear();
    Start();
    EXPECT_EQ(CombiDictionaryFile, "");
    EXPECT_EQ(CombiDic.Count(), 0);
    EXPECT_FALSE(Menu().CombiWords1->isChecked());
    // Closes each time so the settings file is written and the windows can be reset for the next
    // case.
    ASSERT_TRUE(Close());
    windows.reset();
  }
}

TEST_F(SettingsTest, TheTestingModeKeepsItsOwnCombinations) {
  PutFile("combi.dat", "а б\r\nв г\r\nд е\r\nё ж\r\nз и\r\n");
  // In testing mode the combination dictionary name is "***" and four combinations are loaded,
  // while combi.dat holds five lines; closing writes no zuv.ini.
  Start({"/t"});
  EXPECT_EQ(CombiDictionaryFile, "***");
  EXPECT_EQ(CombiDic.Count(), 4);
  EXPECT_TRUE(Menu().CombiWords1->isChecked());
  EXPECT_TRUE(Close());
  EXPECT_FALSE(QFileInfo::exists(ToQString(Path("zuv.ini"))));
}

TEST_F(SettingsTest, TheDeliveredDictionaryLoadsWithoutAMessage) {
  PutFile("zuv.dat", FileBytes(ZUV_DATA_DIR "/zuv.dat"));
  PutFile("text.txt", "Все еще впереди.\r\n");
  Start({Path("text.txt")});
  EXPECT_TRUE(dialogs.Shown().empty());
  // The delivered dictionary loads with more than 10000 word forms and shows no message.
  EXPECT_GT(Dic.WordFormCount(), 10000);
  EXPECT_TRUE(Menu().ZuvBegin1->isEnabled());
}

}  // namespace
}  // namespace zuv
