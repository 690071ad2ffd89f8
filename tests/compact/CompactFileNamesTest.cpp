// Names outside Windows-1251 through zuvmini: started in such a folder with such a text named
// on its command line, it reads and writes its settings there, shows the name whole, saves
// under a second such name and opens that one again.
#include <QDir>
#include <cstdio>

#include "platform/files/FileName.h"
#include "tests/compact/CompactWindowFixture.h"
#include "tests/support/ForeignNames.h"

namespace zuvmini {
namespace {

using zuv::FileNameFromOs;
using zuv::OsFileName;
using zuv::OsName;
using zuv::TDialogAnswer;

TEST_F(CompactWindowTest, ANameOutsideTheCodePageOpensSavesAndReopensInSuchAStartFolder) {
  const std::string folderOs = dir.Folder() + OsName(u"/Папка ő/Café dir");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folderOs)));
  ASSERT_TRUE(zuv::SetCurrentFolder(FileNameFromOs(folderOs)));
  zuv::PutFileBytes(folderOs + "/zuv.dat", "всё?\r\nёлка\r\n");
  zuv::PutFileBytes(folderOs + "/zuv.ini", "1000000011\r\nCourier New,1,8,0\r\n");
  const std::string text = FileNameFromOs(OsName(u"Café — 🙂.txt"));
  const std::string second = FileNameFromOs(OsName(u"Café2 — 🙂.txt"));
  zuv::PutFileBytes(folderOs + "/" + OsFileName(text), "еще");

  Start({text});
  EXPECT_TRUE(Menu().AlwaysAsk1->isChecked());  // the folder's settings were read
  EXPECT_EQ(Main().TextFileName, text);
  EXPECT_EQ(Editor().Line(0), "еще");
  EXPECT_EQ(Main().windowTitle(), QString::fromStdString(OsFileName(text)));
  Editor().setFocus();
  QTest::keyClicks(&Editor(), QStringLiteral("x"));
  dialogs.Answer(TDialogAnswer::Choose(second));
  Menu().Saveas1->trigger();
  EXPECT_EQ(zuv::FileBytes(folderOs + "/" + OsFileName(second)), "xеще");
  EXPECT_EQ(zuv::FileBytes(folderOs + "/" + OsFileName(text)), "еще");
  EXPECT_FALSE(Main().IsModified());
  dialogs.Answer(TDialogAnswer::Choose(second));
  Menu().Open1->trigger();
  EXPECT_EQ(Editor().Line(0), "xеще");
  EXPECT_EQ(Main().windowTitle(), QString::fromStdString(OsFileName(second)));

  Menu().AlwaysAsk1->trigger();
  ASSERT_TRUE(Close());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(zuv::FileBytes(folderOs + "/zuv.ini").substr(0, 12), "0000000011\r\n");
}

// Two texts named in Windows-1251 bytes, which the dialogs show alike: a click on either in
// the open dialog cannot be told apart and is asked again; the one started with, opened again
// through the dialog it was given to, saves back to itself.
TEST_F(CompactWindowTest, TextsTheDialogsShowAlikeAreNeverMistaken) {
  zuv::PutFileBytes(dir.Path("zuv.dat"), "всё?\r\nёлка\r\n");
  const std::string forestOs = dir.Path("\xCB\xE5\xF1.txt");  // «Лес.txt» in Windows-1251
  const std::string worldOs = dir.Path("\xCC\xE8\xF0.txt");   // «Мир.txt»
  zuv::PutFileBytes(forestOs, "Лес");
  zuv::PutFileBytes(worldOs, "Мир");
  const QString alike =
      QString::fromStdString(dir.Folder()) + QStringLiteral(u"/\uFFFD\uFFFD\uFFFD.txt");
  Start();
  dialogs.Answer(TDialogAnswer::ChooseShown(alike));
  dialogs.Answer(TDialogAnswer::Press(zuv::mrOk));
  dialogs.Answer(TDialogAnswer::Choose(FileNameFromOs(worldOs)));
  Menu().Open1->trigger();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Editor().Line(0), "Мир");
  Editor().setFocus();
  QTest::keyClicks(&Editor(), QStringLiteral("x"));
  dialogs.Answer(TDialogAnswer::ChooseShown(alike));
  dialogs.Answer(TDialogAnswer::Press(zuv::mrYes));
  Menu().Saveas1->trigger();
  EXPECT_EQ(zuv::FileBytes(worldOs), "xМир");
  EXPECT_EQ(zuv::FileBytes(forestOs), "Лес");
  EXPECT_FALSE(Main().IsModified());
  std::remove(forestOs.c_str());  // Qt cannot name them to remove them
  std::remove(worldOs.c_str());
}

}  // namespace
}  // namespace zuvmini
