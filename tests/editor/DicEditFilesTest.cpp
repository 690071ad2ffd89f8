// The dictionary editor's files and whole-list commands on the real window: open, save,
// sort, subtract, the checks, and what a failure of the file system leaves behind.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <fstream>
#include <functional>
#include <set>

#include "core/DicFile.h"
#include "core/DicLoader.h"
#include "core/Letters.h"
#include "core/LineBreaks.h"
#include "editor/MainMenu.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/LayoutLimit.h"
#include "platform/window/Keys.h"
#include "platform/window/StatusLine.h"
#include "tests/core/SpecialFiles.h"
#include "tests/editor/DicEditTestFixture.h"
#include "tests/support/AddressSpaceLimit.h"
#include "tests/support/EscapeWhileRunning.h"
#include "tests/support/FailingOpens.h"
#include "tests/support/PaintRecorder.h"

namespace zuv {
namespace {

class DicEditFilesTest : public DicEditTest {
 protected:
  void SetUp() override { StartEditor(); }

  std::vector<std::string> ProgramFolderFiles() const {
    std::vector<std::string> names;
    for (const QString& name : QDir(ToQString(dir.Folder())).entryList(QDir::Files))
      names.push_back(FromQString(name));
    return names;
  }
};

TEST_F(DicEditFilesTest, TheDeliveredDictionaryOpensInOrderWithItsCounts) {
  QFile::remove(ToQString(Path("zuv.dat")));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZUV_DATA_DIR "/zuv.dat"), ToQString(Path("zuv.dat"))));
  Form().UpdateDicMenus();
  ASSERT_TRUE(Form().OpenCurrDic1->isEnabled());
  Form().OpenCurrDic1->trigger();

  std::string bytes;
  ASSERT_TRUE(ReadDicFileBytes(Path("zuv.dat"), bytes));
  int words = 0, rules = 0;
  ForEachLine(bytes, [&](std::string_view line) {
    if (!IsCommentLine(line)) ++(IsRuleLine(line) ? rules : words);
  });
  ASSERT_GT(words, 60000);
  EXPECT_EQ(Status(),
            "Словоформ/сочетаний: " + std::to_string(words) + ", правил: " + std::to_string(rules));
  EXPECT_TRUE(Boxes().empty()) << Boxes()[0];
  EXPECT_EQ(Title(), "zuv.dat");  // the bare name of a file in the program folder
  EXPECT_FALSE(Form().IsDicModified());
  EXPECT_FALSE(Form().IsCombiWords1->isChecked());
  EXPECT_EQ(Dic().LineCount(), CountLines(bytes));
  EXPECT_FALSE(BusyCursorShown());
}

TEST_F(DicEditFilesTest, AnOrderBreakIsShownOnceAndItsLineSelected) {
  PutFile("d.dat", "#c\r\nвсё\r\nёж\r\nёлка\r\nёж\r\nжёлудь\r\nавёс\r\n");
  dialogs.Answer(TDialogAnswer::Choose(Path("d.dat")));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Form().Open1->trigger();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Порядок слов в словаре нарушен словом \"ёж\""});
  EXPECT_EQ(Dic().SelText(), "ёж");
  EXPECT_EQ(Dic().LineFromChar(Dic().SelStart()), 4);
  EXPECT_EQ(Status(), "Словоформ/сочетаний: 6, правил: 0");
  EXPECT_EQ(Title(), "d.dat");
}

// A big dictionary takes seconds to read: the window is drawn again (where the open dialog
// was) with the loading text while the old dictionary is still in the pane; the counts
// replace the text, or a refusal puts the old status back.
TEST_F(DicEditFilesTest, TheLoadingTextIsPaintedBeforeADictionaryIsRead) {
  SetDic("ёж\r\n");
  PutFile("d.dat", "ёлка\r\n");
  PutFile("long.dat", std::string(kLongestLine + 1, 'x'));
  QApplication::processEvents();
  QLabel& label = *Form().StatusBar1->findChild<QLabel*>();
  const TPaintRecorder status(label,
                              [&] { return FromQString(label.text()) + " / " + Dic().Line(0); });
  const TPaintRecorder pane(*Dic().viewport(), [&] { return Dic().Line(0); });
  Dic().viewport()->update();  // as the part of the window a closed dialog uncovers
  dialogs.Answer(TDialogAnswer::Choose(Path("d.dat")));
  Form().Open1->trigger();
  EXPECT_EQ(status.Seen(),
            std::vector<std::string>{"Загрузка файла " + Path("d.dat") + " ... / ёж"});
  EXPECT_EQ(pane.Seen(), std::vector<std::string>{"ёж"});
  EXPECT_EQ(Dic().Line(0), "ёлка");
  EXPECT_EQ(Status(), "Словоформ/сочетаний: 1, правил: 0");

  const std::string opened = Status();
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Form().OpenDic(Path("long.dat"));
  EXPECT_EQ(Status(), opened);
}

TEST_F(DicEditFilesTest, CombinationsAmongTheFirstLinesSetTheMode) {
  PutFile("c.dat", "всё равно\r\nвсё-таки\r\n");
  Form().IsCombiWords1->setChecked(false);
  Form().OpenDic(Path("c.dat"));
  EXPECT_TRUE(Form().IsCombiWords1->isChecked());
  Form().OpenDic(Path("zuv.dat"));
  EXPECT_FALSE(Form().IsCombiWords1->isChecked());
}

TEST_F(DicEditFilesTest, OpeningOverEditsAsksAndNoKeepsThePane) {
  SetDic("всё\r\n");
  Form().SetDicModified(true);
  dialogs.Answer(TDialogAnswer::Press(mrNo));
  Form().Open1->trigger();  // no file dialog follows the No
  EXPECT_EQ(LastBox().Text, "Результаты редактирования будут потеряны. Продолжить операцию?");
  EXPECT_EQ(LastBox().DefaultButton, mrNo);
  EXPECT_EQ(DicLines(), std::vector<std::string>{"всё"});
  EXPECT_TRUE(Form().IsDicModified());
  EXPECT_EQ(Title().back(), '*');
  // A missing file: nothing happens, no message.
  SetDic("всё\r\n");
  Form().OpenDic(Path("missing.dat"));
  EXPECT_EQ(DicLines(), std::vector<std::string>{"всё"});
}

// A dictionary of more lines than the pane can show is refused before the pane is touched.
TEST_F(DicEditFilesTest, ADictionaryTallerThanThePaneShowsIsRefused) {
  SetDic("всё\r\n");
  QFont huge = Dic().font();  // fewer lines reach the height
  huge.setPixelSize(3000);
  Dic().SetFont(huge);
  std::string tall;
  for (int64_t i = Dic().RoomFor("").Most; i >= 0; --i)
    tall += "ёж\r\n";
  PutFile("tall.dat", tall);
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Form().OpenDic(Path("tall.dat"));
  EXPECT_EQ(LastBox().Text.rfind(
                "Не удаётся показать файл \"" + Path("tall.dat") + "\": строк в нём ", 0),
            0u)
      << LastBox().Text;
  EXPECT_EQ(DicLines(), std::vector<std::string>{"всё"});
  EXPECT_EQ(Title().find("tall"), std::string::npos);
}

TEST_F(DicEditFilesTest, ADictionaryWithALineLongerThanThePaneShowsIsRefused) {
  SetDic("всё\r\n");
  PutFile("long.dat", "ёж\r\n" + std::string(kLongestLine + 1, 'x') + "\r\n");
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Form().OpenDic(Path("long.dat"));
  EXPECT_EQ(LastBox().Text, "Не удаётся показать файл \"" + Path("long.dat") +
                                "\": в нём есть строка длиной " + std::to_string(kLongestLine + 1) +
                                ", а окно показывает строки не длиннее " +
                                std::to_string(kLongestLine) + " символов.");
  EXPECT_EQ(DicLines(), std::vector<std::string>{"всё"});
  EXPECT_EQ(Title().find("long"), std::string::npos);
}

TEST_F(DicEditFilesTest, MemoryTooShortForADictionaryLeavesThePaneAsItWas) {
  if (!TAddressSpaceLimit::Possible()) GTEST_SKIP() << "no address-space limit here";
  SetDic("всё\r\n");
  std::string big;
  for (int i = 0; i < 80000; ++i)
    big += std::string(97, 'x') + "\r\n";  // 8 MB
  PutFile("big.dat", big);
  // Short for the window's copy of the text, then for its document and layout.
  for (const int64_t megabytes : {16, 64}) {
    SCOPED_TRACE(megabytes);
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    {
      const TAddressSpaceLimit limit(megabytes << 20);
      Form().OpenDic(Path("big.dat"));
    }
    EXPECT_EQ(LastBox().Text,
              "Не удаётся прочитать файл \"" + Path("big.dat") + "\": не хватает памяти");
    EXPECT_EQ(DicLines(), std::vector<std::string>{"всё"});
    EXPECT_EQ(Title().find("big"), std::string::npos);
  }
  Form().OpenDic(Path("big.dat"));
  EXPECT_EQ(Dic().LineCount(), 80000);
}

// However an open fails, the edited dictionary stays with its mark, so its edits are still
// asked about before anything drops them.
TEST_F(DicEditFilesTest, AFailedOpenKeepsTheEditsAndTheirMark) {
  SetDic("всё\r\n");
  Focus(Dic());
  QTest::keyClicks(&Dic(), QStringLiteral("x"));
  ASSERT_TRUE(Form().IsDicModified());
  const std::string title = Title();
  for (const TFailingOpen& c : FailingOpens(dir, ".dat")) {
    SCOPED_TRACE(c.Name);
    const size_t shown = Boxes().size();
    dialogs.Answer(TDialogAnswer::Press(mrYes));  // the edits may go
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    OpenWithin(c, [&] { Form().OpenDic(c.Path); });
    EXPECT_EQ(Boxes().size(), shown + 2);
    EXPECT_EQ(LastBox().Caption, "Ошибка");
    EXPECT_EQ(DicLines(), std::vector<std::string>{"xвсё"});
    EXPECT_TRUE(Form().IsDicModified());
    EXPECT_EQ(Title(), title);
  }
}

TEST_F(DicEditFilesTest, SortKeepsTheHeaderAndCounts) {
  SetDic("#hdr\r\n#x\r\n\r\nёж\r\n*рублёв*\r\n#mid\r\nЁлка\r\n");
  Form().Sort1->trigger();
  EXPECT_EQ(DicLines(),
            (std::vector<std::string>{"#hdr", "#x", "", "#mid", "*рублёв*", "ёж", "Ёлка"}));
  EXPECT_EQ(Status(), "Словоформ/сочетаний: 2, правил: 1");
  EXPECT_TRUE(Form().IsDicModified());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(BusyCursorShown());
}

TEST_F(DicEditFilesTest, SortReportsTheBreakItCannotMend) {
  SetDic("полёт?\r\nполёт*?\r\n");
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Form().Sort1->trigger();
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"полёт*?", "полёт?"}));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Порядок слов в словаре нарушен словом \"полёт?\""});
}

TEST_F(DicEditFilesTest, SubtractRemovesTheExactLinesOfAnotherFile) {
  SetDic("Все\r\nвсе\r\nёж\r\nёлка\r\n");
  PutFile("minus.dat", "всё\r\nёлка\r\nяблоко\r\n");
  dialogs.Answer(TDialogAnswer::Choose(Path("minus.dat")));
  Form().Subtract1->trigger();
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"Все", "все", "ёж"}));
  EXPECT_EQ(Status(), "Словоформ/сочетаний: 3, правил: 0");
  EXPECT_EQ(Dic().SelStart(), 0);
  PutFile("all.dat", "Все\r\nвсе\r\nёж\r\n");
  dialogs.Answer(TDialogAnswer::Choose(Path("all.dat")));
  Form().Subtract1->trigger();
  EXPECT_EQ(Dic().LineCount(), 0);
  EXPECT_EQ(Status(), "Словоформ/сочетаний: 0, правил: 0");
}

// Sorting and subtracting keep their working list in memory: a program folder that cannot
// be written changes nothing for them, and they leave no scratch file.
TEST_F(DicEditFilesTest, SortAndSubtractNeedNoScratchFile) {
  PutFile("minus.dat", "ёж\r\n");
  const auto before = ProgramFolderFiles();
  SetDic("ёлка\r\nёж\r\nвсё\r\n");
  Form().Sort1->trigger();
  dialogs.Answer(TDialogAnswer::Choose(Path("minus.dat")));
  Form().Subtract1->trigger();
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё", "ёлка"}));
  EXPECT_EQ(ProgramFolderFiles(), before);
}

TEST_F(DicEditFilesTest, SaveWritesTheLinesAndClearsTheMark) {
  SetDic("всё\r\nёж");
  InsertPaneLine(Dic(), 2, "ёлка");
  ASSERT_TRUE(Form().IsDicModified());
  dialogs.Answer(TDialogAnswer::Choose(Path("out.dat")));
  Form().Save1->trigger();
  EXPECT_EQ(FileBytes(Path("out.dat")), "всё\r\nёж\r\nёлка\r\n");
  EXPECT_EQ(Title(), Path("out.dat"));
  EXPECT_FALSE(Form().IsDicModified());
  EXPECT_FALSE(DicSaved);  // not the core's dictionary
  const TFileDialog& shown = dialogs.Shown().back().File;
  EXPECT_EQ(shown.Filter, "Dictionary|*.dat");
  EXPECT_EQ(shown.InitialDir, dir.Folder());
  // The next save starts at that name; an existing file is replaced only after Yes.
  dialogs.Answer(TDialogAnswer::Choose(Path("out.dat")));
  dialogs.Answer(TDialogAnswer::Press(mrNo));
  Dic().SetText("другое");
  Form().Save1->trigger();
  EXPECT_EQ(dialogs.Shown()[dialogs.Shown().size() - 2].File.FileName, Path("out.dat"));
  EXPECT_EQ(LastBox().Text, "Файл " + Path("out.dat") + " существует. Переписать?");
  EXPECT_EQ(FileBytes(Path("out.dat")), "всё\r\nёж\r\nёлка\r\n");
}

TEST_F(DicEditFilesTest, AFailedSaveKeepsTheOldFileAndTheEdits) {
  PutFile("old.dat", "всё\r\n");
  SetDic("всё\r\nёж\r\n");
  Form().SetDicModified(true);
  // A folder in place of the file: it cannot be replaced.
  QDir(ToQString(dir.Folder())).mkdir(QStringLiteral("taken.dat"));
  dialogs.Answer(TDialogAnswer::Choose(Path("taken.dat")));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Form().Save1->trigger();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find(Path("taken.dat")), std::string::npos) << Boxes()[0];
  EXPECT_TRUE(Form().IsDicModified());
  EXPECT_EQ(Title().back(), '*');
  EXPECT_FALSE(BusyCursorShown());
  // A file in a folder that does not exist.
  dialogs.Answer(TDialogAnswer::Choose(Path("none/d.dat")));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Form().Save1->trigger();
  EXPECT_NE(LastBox().Text.find(Path("none/d.dat")), std::string::npos);
  EXPECT_TRUE(Form().IsDicModified());
  EXPECT_EQ(FileBytes(Path("old.dat")), "всё\r\n");
  // A subtrahend that cannot be read: reported, the pane as it was.
  dialogs.Answer(TDialogAnswer::Choose(Path("taken.dat")));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Form().Subtract1->trigger();
  EXPECT_NE(LastBox().Text.find(Path("taken.dat")), std::string::npos);
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё", "ёж"}));
  EXPECT_FALSE(BusyCursorShown());
}

// A device, a FIFO or a file of a gigabyte is refused with a box naming it and why, before a
// byte is read: the pane and the main window's unsaved text stay as they were.
TEST_F(DicEditFilesTest, AFileNoReaderMayReadIsRefusedAndNothingIsLost) {
  Editor().SetText("несохранённый текст");
  Main().SetModified(true);
  SetDic("всё\r\n");
  for (const TSpecialKind kind : kSpecialKinds) {
    SCOPED_TRACE(SpecialKindName(kind));
    const TSpecialFile special(kind, Path("special.dat"));
    ASSERT_TRUE(special.Made());
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    Form().OpenDic(special.Path());
    EXPECT_EQ(LastBox().Text,
              "Не удаётся прочитать файл \"" + special.Path() + "\": " + SpecialKindReason(kind));
    EXPECT_EQ(DicLines(), std::vector<std::string>{"всё"});
    EXPECT_FALSE(BusyCursorShown());
  }
  EXPECT_EQ(Editor().Text(), "несохранённый текст");
  EXPECT_TRUE(Main().IsModified());
}

// A read-only dictionary or a device is not written: the box names it, before any
// overwrite question, and the edits stay.
TEST_F(DicEditFilesTest, AReadOnlyDictionaryOrADeviceIsRefusedBeforeAnyQuestion) {
  PutFile("kept.dat", "всё\r\n");
  ASSERT_EQ(::chmod(Path("kept.dat").c_str(), 0444), 0);
  SetDic("всё\r\nёж\r\n");
  Form().SetDicModified(true);
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {Path("kept.dat"), "файл защищён от записи"},
      {"/dev/null", "это не обычный файл, а устройство или канал"},
  };
  for (const auto& c : cases) {
    const size_t before = Boxes().size();
    dialogs.Answer(TDialogAnswer::Choose(c.path));
    dialogs.Answer(TDialogAnswer::Press(mrOk));
    Form().Save1->trigger();
    ASSERT_EQ(Boxes().size(), before + 1) << c.path;
    EXPECT_EQ(Boxes().back(), "Не удаётся записать файл \"" + c.path + "\": " + c.reason);
    EXPECT_TRUE(Form().IsDicModified());
  }
  EXPECT_EQ(FileBytes(Path("kept.dat")), "всё\r\n");
}

// A UTF-8 file opens as it is after a warning that names it and the command that converts
// it; so does one subtracted.
TEST_F(DicEditFilesTest, AUtf8DictionaryOpensAfterAWarning) {
  const std::u8string_view utf8 = u8"всё\r\nёж\r\n";
  PutFile("utf8.dat", std::string(utf8.begin(), utf8.end()));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Form().OpenDic(Path("utf8.dat"));
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  const TMessageBox box = dialogs.Shown()[0].Box;
  EXPECT_EQ(box.Caption, "Внимание");
  for (const std::string& part : {"Файл \"" + Path("utf8.dat") + "\" записан в кодировке UTF-8",
                                  std::string("iconv -f UTF-8 -t WINDOWS-1251 старый.dat")})
    EXPECT_NE(box.Text.find(part), std::string::npos) << part;
  EXPECT_EQ(Dic().LineCount(), 2);
  dialogs.Answer(TDialogAnswer::Choose(Path("utf8.dat")));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Form().Subtract1->trigger();
  ASSERT_EQ(dialogs.Shown().size(), 3u);
  EXPECT_EQ(dialogs.Shown()[2].Box.Text, box.Text);
  EXPECT_EQ(Dic().LineCount(), 0);
}

TEST_F(DicEditFilesTest, SavingTheCurrentDictionarySetsItsFlagOnlyAfterEdits) {
  Form().OpenCurrDic1->trigger();
  dialogs.Answer(TDialogAnswer::Choose(DictionaryFile));
  dialogs.Answer(TDialogAnswer::Press(mrYes));
  Form().Save1->trigger();
  EXPECT_FALSE(DicSaved);  // no edit since loading
  InsertPaneLine(Dic(), 0, "ёж");
  std::string upper = DictionaryFile;
  upper.back() = 'T';  // another name in letter case only
  dialogs.Answer(TDialogAnswer::Choose(upper));
  Form().Save1->trigger();
  EXPECT_FALSE(DicSaved);
  InsertPaneLine(Dic(), 0, "ёж");
  dialogs.Answer(TDialogAnswer::Choose(DictionaryFile));
  dialogs.Answer(TDialogAnswer::Press(mrYes));
  Form().Save1->trigger();
  EXPECT_TRUE(DicSaved);
  EXPECT_FALSE(CombiDicSaved);
}

struct CheckCase {
  const char* name;
  bool combi;
  const char* text;
  int caretLine;
  const char* status;
  int badLine;  // -1: none; then the caret is at the end
};

TEST_F(DicEditFilesTest, ErrorSearchFromTheCaretInBothModes) {
  const CheckCase cases[] = {
      {"NoYo", false, "ёж\r\nеж\r\n", 0, "Ошибка: строка без Ё", 1},
      {"Case", false, "ёЖ\r\n", 0, "Ошибка: неверный регистр", 0},
      {"Hyphen", false, "ёж-ик\r\n", 0, "Ошибка: некорректное слово", 0},
      {"Repeat", false, "ёж\r\nёж?\r\n", 0, "Ошибка: повторение слова", 1},
      {"Order", false, "ёж\r\nвсё\r\n", 0, "Ошибка: нарушен порядок слов", 1},
      {"FromTheCaret", false, "еж\r\nёлка\r\nёмкость\r\n", 1, "Ошибок не найдено", -1},
      {"TheCaretLineIsComparedWithTheOneAbove", false, "еж\r\nёж\r\n", 1,
       "Ошибка: повторение слова", 1},
      {"AfterTheLastLine", false, "еж\r\n", 1, "Ошибок не найдено", -1},
      {"CombiGood", true, "всё равно\r\nвсе-таки\r\n", 0, "Ошибок не найдено", -1},
      {"CombiNoYe", true, "так что\r\n", 0, "Ошибка: строка без Е/Ё", 0},
      {"CombiLong", true, "всё равно и так же\r\n", 0, "Ошибка: словосочетание длиной более 3 слов",
       0},
  };
  for (const CheckCase& c : cases) {
    SetDic(c.text);
    Form().IsCombiWords1->setChecked(c.combi);
    Dic().SetSelStart(Dic().LineIndex(c.caretLine));
    Form().CheckDic1->trigger();
    EXPECT_EQ(Status(), c.status) << c.name;
    if (c.badLine >= 0) {
      EXPECT_EQ(Dic().SelText(), Dic().Line(c.badLine)) << c.name;
      EXPECT_EQ(Dic().LineFromChar(Dic().SelStart()), c.badLine) << c.name;
    } else {
      EXPECT_EQ(Dic().SelStart(), Dic().TextLength()) << c.name;
      EXPECT_EQ(Dic().SelLength(), 0) << c.name;
    }
    EXPECT_FALSE(BusyCursorShown()) << c.name;
  }
}

TEST_F(DicEditFilesTest, DuplicateRemovalInOneGo) {
  SetDic("ёж\r\nёж\r\nёж\r\nёж?\r\nЁж\r\n#c\r\n#c\r\n");
  Dic().SetSelStart(1);
  Form().DelDoubles1->trigger();
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"ёж", "ёж?", "Ёж", "#c", "#c"}));
  EXPECT_EQ(Status(), "Словоформ/сочетаний: 3, правил: 0, удалено дублей: 2");
  EXPECT_EQ(Dic().SelStart(), 1);
  EXPECT_TRUE(Form().IsDicModified());
}

// On a big dictionary the removal shows its progress and takes Escape while it deletes: what
// it stops at is what the status line counts.
TEST_F(DicEditFilesTest, DuplicateRemovalShowsItsProgressAndStopsOnEscape) {
  constexpr int kPairs = 20000;
  const auto Numbered = [](int i) {
    std::string line = "ё";
    return line.append(std::to_string(i));
  };
  std::string text;
  for (int i = 0; i < kPairs; ++i) {
    const std::string line = Numbered(i) + "\r\n";
    text += line + line;
  }
  SetDic(text);
  // The progress texts shown while it deletes.
  std::set<std::string> shown;
  TEscapeWhileRunning escape([&] {
    const bool deleting = Dic().LineCount() < 2 * kPairs;
    if (deleting && Status().rfind("ё", 0) == 0) shown.insert(Status());
    return shown.size() >= 2;
  });
  Form().DelDoubles1->trigger();
  ASSERT_TRUE(escape.Pressed);

  const std::vector<std::string> lines = DicLines();
  const int deleted = 2 * kPairs - static_cast<int>(lines.size());
  ASSERT_GT(deleted, 0);
  ASSERT_LT(deleted, kPairs);
  // The lines before the stop are each kept once, the rest are still there in pairs; the
  // first line of the pair it stopped in may or may not be counted yet.
  const auto status = [&](int kept) {
    return "Операция прервана. Словоформ/сочетаний: " + std::to_string(kept) +
           ", правил: 0, удалено дублей: " + std::to_string(deleted);
  };
  EXPECT_TRUE(Status() == status(deleted) || Status() == status(deleted + 1)) << Status();
  for (int i = 0; i < deleted; ++i)
    ASSERT_EQ(lines[i], Numbered(i));
  EXPECT_EQ(lines.back(), lines[lines.size() - 2]);
}

// An Escape that closed a message box or a menu before the command began is no request to
// stop it: each command that polls the key runs to its end.
TEST_F(DicEditFilesTest, AnEscapeBeforeACommandStopsNothing) {
  const struct {
    const char* name;
    std::function<void()> run;
    std::function<void()> check;
  } cases[] = {
      {"ErrorSearch",
       [&] {
         SetDic("ёж\r\nёлка\r\n");
         Dic().SetSelStart(0);
         Form().CheckDic1->trigger();
       },
       [&] { EXPECT_EQ(Status(), "Ошибок не найдено"); }},
      {"Duplicates",
       [&] {
         SetDic("ёж\r\nёж\r\nёлка\r\n");
         Form().DelDoubles1->trigger();
       },
       [&] { EXPECT_EQ(Status(), "Словоформ/сочетаний: 2, правил: 0, удалено дублей: 1"); }},
      {"Sweep",
       [&] {
         SetDic("ёж\r\nёлка\r\n");
         SetWords("ёж\r\nёлка\r\n");
         Form().SweepWordEditor1->trigger();
       },
       [&] { EXPECT_EQ(Status(), "2 слова убрано из окна слов"); }},
      {"Pass",
       [&] {
         Editor().SetText("еще");
         Menu().ZuvBegin1->trigger();
       },
       [&] { EXPECT_EQ(Editor().Line(0), "ещё"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTest::keyClick(&Form(), Qt::Key_Escape);
    // The pump of the poll comes due at once.
    QTest::qWait(2 * kPumpInterval.count());
    c.run();
    c.check();
  }
}

}  // namespace
}  // namespace zuv
