// Names outside Windows-1251 (a Latin letter with a diacritic, an emoji) on their whole way
// through zuv: the command line and the start folder, the window's title, the file dialogs,
// messages, the recent list and zuv.ini across a restart, the dictionaries named there.
#include <QAction>
#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <cstdio>

#include "core/CombiDicLoader.h"
#include "core/DicLoader.h"
#include "core/Settings.h"
#include "editor/ProgramState.h"
#include "editor/RecentFiles.h"
#include "editor/StatForm.h"
#include "platform/ini/IniFile.h"
#include "tests/editor/DicEditTestFixture.h"
#include "tests/support/ForeignNames.h"

namespace zuv {
namespace {

class FileNamesTest : public DicEditTest {
 protected:
  void SetUp() override {
    PutDictionary();
    folderOs = dir.Folder() + OsName(u"/Папка ő");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folderOs)));
    folder = FileNameFromOs(folderOs);
  }
  // A file in the folder: its carried name, and its bytes put there.
  std::string PutNamed(const char16_t* name, const std::string& bytes) {
    PutFileBytes(folderOs + "/" + OsName(name), bytes);
    return Named(name);
  }
  std::string Named(const char16_t* name) const {
    return folder + "/" + FileNameFromOs(OsName(name));
  }
  // How the screen shows the folder's file, and its bytes on the disk.
  QString ShownAs(const char16_t* name) const {
    return QString::fromStdString(folderOs) + u'/' + QString::fromUtf16(name);
  }
  std::string BytesOf(const char16_t* name) const {
    return FileBytes(folderOs + "/" + OsName(name));
  }
  QString Title() const { return Main().windowTitle(); }
  QString LastMessage() const { return ToQStringWithNames(dialogs.Shown().back().Box.Text); }

  std::string folderOs;  // the file system's bytes
  std::string folder;    // as the program carries it
};

TEST_F(FileNamesTest, ATextOpensSavesUnderASecondNameAndReopensFromTheListAfterARestart) {
  const char16_t* first = u"Café — 🙂.txt";
  const char16_t* other = u"Café2 — 🙂.txt";
  const std::string name = PutNamed(first, "все\r\n");
  const std::string second = Named(other);
  startDir = folder;
  Start({FileNameFromOs(OsName(first))});
  ASSERT_EQ(CurrentFileName, name);
  EXPECT_EQ(Lines(), std::vector<std::string>{"все"});
  EXPECT_EQ(Title(), ShownAs(first));
  EXPECT_EQ(Main().Recent->Item(0)->text(), ShownAs(first));

  Editor().setFocus();
  QTest::keyClicks(&Editor(), QStringLiteral("x"));
  EXPECT_EQ(Title(), ShownAs(first) + QStringLiteral(" *"));
  dialogs.Answer(TDialogAnswer::Choose(second));
  Menu().Saveas1->trigger();
  EXPECT_EQ(dialogs.Shown().back().File.FileName, name);
  EXPECT_EQ(BytesOf(other), "xвсе\r\n");
  EXPECT_EQ(BytesOf(first), "все\r\n");
  EXPECT_EQ(CurrentFileName, second);
  EXPECT_FALSE(Main().IsModified());
  // The overwrite question names the file whole.
  dialogs.Answer(TDialogAnswer::Choose(second));
  dialogs.Answer(TDialogAnswer::Press(mrNo));
  Menu().Saveas1->trigger();
  EXPECT_EQ(LastMessage(),
            ToQString("Файл ") + ShownAs(other) + ToQString(" существует. Переписать?"));

  Restart();
  ASSERT_EQ(Main().Recent->RecentCount(), 1);
  EXPECT_EQ(Main().Recent->Path(0), name);
  EXPECT_EQ(TIniFile(Path("zuv.ini")).ReadString("Files", "Name1", ""), name + ",0");
  Main().Recent->Item(0)->trigger();
  EXPECT_EQ(CurrentFileName, name);
  EXPECT_EQ(Lines(), std::vector<std::string>{"все"});
  EXPECT_EQ(Title(), ShownAs(first));
  dialogs.Answer(TDialogAnswer::Choose(second));
  Menu().Open1->trigger();
  EXPECT_EQ(Lines(), std::vector<std::string>{"xвсе"});
  EXPECT_EQ(Title(), ShownAs(other));
}

TEST_F(FileNamesTest, AMissingFileIsNamedWholeInTheMessage) {
  const char16_t* missing = u"книга №1 — 🙂.txt";
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  Start({Named(missing)});
  EXPECT_EQ(LastMessage(), ToQString("Файл \"") + ShownAs(missing) + ToQString("\" не найден"));
}

TEST_F(FileNamesTest, DictionariesNamedInTheSettingsLoadAndAreKept) {
  const std::string main = PutNamed(u"ő.dat", "всё?\r\nёлка\r\n");
  const std::string combi = PutNamed(u"🙂 combi.dat", "о чём\r\n");
  PutFile("zuv.ini", "[Zuv]\r\nDictionary=" + main + "\r\nCombiDictionary=" + combi + "\r\n");
  Start();
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(zuv::Dic.WordFormCount(), 2);
  EXPECT_EQ(CombiDic.Count(), 1);
  Restart();
  const TIniFile ini(Path("zuv.ini"));
  EXPECT_EQ(ini.ReadString("Zuv", "Dictionary", ""), main);
  EXPECT_EQ(ini.ReadString("Zuv", "CombiDictionary", ""), combi);
  EXPECT_EQ(zuv::Dic.WordFormCount(), 2);
}

// A name may hold a line break, which a line of zuv.ini cannot: it is stored so that it
// reads back as it was and sets nothing else.
TEST_F(FileNamesTest, ANameWithALineBreakComesBackFromTheSettingsAsItWas) {
  const std::string name = FileNameFromOs(folderOs + "/a\nDictionary=b\r.txt");
  PutFileBytes(folderOs + "/a\nDictionary=b\r.txt", "все");
  Start({name});
  ASSERT_EQ(CurrentFileName, name);
  Restart();
  EXPECT_EQ(DictionaryFile, Path("zuv.dat"));
  ASSERT_EQ(Main().Recent->RecentCount(), 1);
  EXPECT_EQ(Main().Recent->Path(0), name);
  EXPECT_EQ(CurrentFileName, name);
  EXPECT_EQ(Lines(), std::vector<std::string>{"все"});
  std::remove((folderOs + "/a\nDictionary=b\r.txt").c_str());
}

// A drop list gives the file system's bytes, even those that are no UTF-8.
TEST_F(FileNamesTest, ADroppedFileOpensByItsOwnBytes) {
  Start();
  const std::string name = PutNamed(u"Café — 🙂.txt", "все");
  const std::string odd = folder + "/" + FileNameFromOs("x\xFF.txt");
  PutFileBytes(folderOs + "/x\xFF.txt", "еще");
  const QString url = QUrl::fromLocalFile(QString::fromStdString(folderOs)).toString() +
                      QStringLiteral("/x%FF.txt");
  for (const QUrl& dropped : {QUrl::fromLocalFile(ShownAs(u"Café — 🙂.txt")), QUrl(url)}) {
    QMimeData data;
    data.setUrls({dropped});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Editor().viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Editor().viewport(), &drop);
  }
  EXPECT_EQ(Main().Recent->Path(0), name);
  EXPECT_EQ(CurrentFileName, odd);
  EXPECT_EQ(Lines(), std::vector<std::string>{"еще"});
  std::remove((folderOs + "/x\xFF.txt").c_str());  // Qt cannot name it to remove it
}

// The program's own files in its folder: the dictionary, the word-form rules and the
// dictionary editor's insert log.
TEST_F(FileNamesTest, AProgramFolderOutsideTheCodePageHoldsTheProgramsFiles) {
  PutNamed(u"zuv.dat", "всё?\r\nёлка\r\n");
  PutNamed(u"morphs.dat", FileBytes(ZUV_DATA_DIR "/morphs.dat"));
  programDir = folder;
  Start();
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(DictionaryFile, Named(u"zuv.dat"));
  EXPECT_EQ(zuv::Dic.WordFormCount(), 2);
  EXPECT_TRUE(MorphsLoaded);
  Form().show();
  Form().InsertLog1->setChecked(true);
  SetDic("всё\r\nёлка\r\n");
  SetWords("ёж\r\n");
  Form().AddToDic1->trigger();
  EXPECT_EQ(DicLines(), (std::vector<std::string>{"всё", "ёж", "ёлка"}));
  EXPECT_EQ(FileBytes(folderOs + "/insert.log"), "ёж\r\n");
  EXPECT_TRUE(dialogs.Shown().empty());
}

// Two files whose names are Windows-1251 bytes, as texts from an old archive have them, and
// which the dialogs show alike. A save of the text opened goes to its own file after the
// overwrite question; so does the dictionary editor's save of its dictionary; an open that
// cannot tell them apart says so and asks again; a name only one entry shows so opens that
// file, and the recent list names it.
TEST_F(FileNamesTest, FilesTheDialogsShowAlikeAreNeverMistaken) {
  const std::string forestOs = folderOs + "/\xCB\xE5\xF1.txt";  // «Лес.txt» in Windows-1251
  const std::string worldOs = folderOs + "/\xCC\xE8\xF0.txt";   // «Мир.txt»
  const std::string oddOs = folderOs + "/x\xFF.txt";
  const std::string dicOs = folderOs + "/\xCC\xE8\xF0.dat";
  const std::string otherDicOs = folderOs + "/\xCB\xE5\xF1.dat";
  PutFileBytes(forestOs, "Лес\r\n");
  PutFileBytes(worldOs, "Мир\r\n");
  PutFileBytes(oddOs, "еще\r\n");
  PutFileBytes(dicOs, "ёж\r\n");
  PutFileBytes(otherDicOs, "ёлка\r\n");
  const QString shownFolder = QString::fromStdString(folderOs);
  const QString alike = shownFolder + QStringLiteral(u"/\uFFFD\uFFFD\uFFFD.txt");
  const std::string world = FileNameFromOs(worldOs);
  Start({world});
  ASSERT_EQ(Lines(), std::vector<std::string>{"Мир"});

  Editor().setFocus();
  QTest::keyClicks(&Editor(), QStringLiteral("x"));
  dialogs.Answer(TDialogAnswer::ChooseShown(alike));
  dialogs.Answer(TDialogAnswer::Press(mrYes));
  Menu().Saveas1->trigger();
  EXPECT_EQ(dialogs.Shown().back().Box.Text, "Файл " + world + " существует. Переписать?");
  EXPECT_EQ(FileBytes(worldOs), "xМир\r\n");
  EXPECT_EQ(FileBytes(forestOs), "Лес\r\n");
  EXPECT_NE(::access((folderOs + "/\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.txt").c_str(), F_OK), 0);
  EXPECT_EQ(CurrentFileName, world);
  EXPECT_FALSE(Main().IsModified());

  const size_t shownBefore = dialogs.Shown().size();
  dialogs.Answer(TDialogAnswer::ChooseShown(alike));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  dialogs.Answer(TDialogAnswer::Dismiss());
  Menu().Open1->trigger();
  ASSERT_EQ(dialogs.Shown().size(), shownBefore + 3);
  EXPECT_EQ(dialogs.Shown()[shownBefore + 1].Box.Caption, "Внимание");
  EXPECT_EQ(dialogs.Shown()[shownBefore + 2].Kind, TShownDialog::OpenFile);
  EXPECT_EQ(CurrentFileName, world);

  dialogs.Answer(TDialogAnswer::ChooseShown(shownFolder + QStringLiteral(u"/x\uFFFD.txt")));
  Menu().Open1->trigger();
  EXPECT_EQ(CurrentFileName, FileNameFromOs(oddOs));
  EXPECT_EQ(Lines(), std::vector<std::string>{"еще"});
  EXPECT_EQ(Main().Recent->Path(Main().Recent->RecentCount() - 1), FileNameFromOs(oddOs));

  Form().show();
  Form().OpenDic(FileNameFromOs(dicOs));
  SetDic("ёж\r\nёлка\r\n");
  Form().SetDicModified(true);
  dialogs.Answer(
      TDialogAnswer::ChooseShown(shownFolder + QStringLiteral(u"/\uFFFD\uFFFD\uFFFD.dat")));
  dialogs.Answer(TDialogAnswer::Press(mrYes));
  Form().Save1->trigger();
  EXPECT_EQ(FileBytes(dicOs), "ёж\r\nёлка\r\n");
  EXPECT_EQ(FileBytes(otherDicOs), "ёлка\r\n");
  Form().hide();
  for (const std::string& os : {forestOs, worldOs, oddOs, dicOs, otherDicOs})
    std::remove(os.c_str());  // Qt cannot name them to remove them
}

// The statistics report saved in a program folder named in Windows-1251 bytes, beside a
// folder the dialog shows alike: it goes to the folder the dialog was opened in.
TEST_F(FileNamesTest, TheStatisticsReportGoesToTheFolderItsDialogShowed) {
  const std::string programOs = folderOs + "/\xCC\xE8\xF0";
  const std::string otherOs = folderOs + "/\xCB\xE5\xF1";
  ASSERT_EQ(::mkdir(programOs.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(otherOs.c_str(), 0755), 0);
  PutFileBytes(programOs + "/zuv.dat", "всё?\r\nёлка\r\n");
  programDir = FileNameFromOs(programOs);
  Start();
  TStatForm& stat = *windows->StatForm;
  stat.show();
  dialogs.Answer(TDialogAnswer::ChooseShown(QString::fromStdString(folderOs) +
                                            QStringLiteral(u"/\uFFFD\uFFFD\uFFFD/zuv_stat.log")));
  stat.bSave->click();
  EXPECT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_NE(FileBytes(programOs + "/zuv_stat.log"), "");
  stat.hide();
  ASSERT_TRUE(Close());
  windows.reset();
  for (const char* name : {"/zuv_stat.log", "/zuv.dat", "/zuv.ini", ""})
    std::remove((programOs + name).c_str());
  std::remove(otherOs.c_str());
}

}  // namespace
}  // namespace zuv
