// The program's file dialog, driven offscreen as a user would: where it opens, what it lists
// and which file Enter reaches, for names of any bytes.
#include "platform/dialogs/FileBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTest>
#include <QTreeView>

#include "platform/files/Cp1251.h"
#include "platform/files/FileName.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ForeignNames.h"
#include "tests/support/RawEntries.h"
#include "tests/support/ScriptedDialogsFixture.h"
#include "tests/support/TempDir.h"

namespace zuv {
namespace {

const QString kAlike = QStringLiteral(u"\uFFFD\uFFFD\uFFFD");

// Enter in the name field, as the user presses it; true when the dialog ended.
bool PressEnter(TFileBox& box, QWidget* where = nullptr) {
  box.show();
  QTest::keyClick(where ? where : &box.NameField(), Qt::Key_Return);
  return box.result() == QDialog::Accepted;
}

// The row of an entry of the folder shown, by its carried name.
QModelIndex RowOf(const TFileBox& box, const std::string& name) {
  const TFolderModel& model = box.Listing();
  for (int row = 0; row < model.rowCount(); ++row)
    if (model.Entry(model.index(row, 0))->Name == name) return model.index(row, 0);
  return {};
}

// Folders named in Windows-1251 bytes, as texts unpacked from an old archive: «Мир» and «Лес»
// show alike, as three U+FFFD.
class FileBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(raw.MakeFolder(worldOs));
    ASSERT_TRUE(raw.MakeFolder(forestOs));
    for (const std::string& folder : {worldOs, forestOs}) {
      raw.Add(folder + "/a.txt");
      PutFileBytes(folder + "/a.txt", "one\r\n");
    }
  }
  std::string Carried(const std::string& os) const { return FileNameFromOs(os); }

  TTempDir dir;
  TRawEntries raw;
  const std::string worldOs = dir.Folder() + "/\xCC\xE8\xF0";
  const std::string forestOs = dir.Folder() + "/\xCB\xE5\xF1";
  TTestDialogs dialogs;
};

// Every dialog opens in the folder of the file it concerns, whatever bytes its path holds,
// with the file's name in the name field: Enter reaches that file, and a bare name typed goes
// into that folder.
TEST_F(FileBoxTest, OpensInTheFolderOfItsFileAndEnterReachesIt) {
  ASSERT_TRUE(QDir(QString::fromStdString(dir.Folder())).mkpath(QStringLiteral("program")));
  const QString oldCurrent = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(dir.Path("program")));
  const std::string world = Carried(worldOs);
  struct TCase {
    const char* what;
    bool save;
    std::string fileName, initialDir;
    QString typed;  // null: the name field as it opens
    std::string folder;
    QString shown;  // what the name field opens with
    std::string chosen;
  } cases[] = {
      {"save of a text in a Windows-1251 folder",
       true,
       world + "/a.txt",
       "",
       {},
       world,
       QStringLiteral("a.txt"),
       world + "/a.txt"},
      {"a bare name typed there", true, world + "/a.txt", "", QStringLiteral("new.txt"), world,
       QStringLiteral("a.txt"), world + "/new.txt"},
      {"the open dialog on that folder",
       false,
       "",
       world,
       QStringLiteral("a.txt"),
       world,
       {},
       world + "/a.txt"},
      {"a folder that is gone: its nearest parent",
       true,
       world + "/gone/b.txt",
       "",
       {},
       world,
       ToQStringWithNames(world + "/gone/b.txt"),
       world + "/gone/b.txt"},
      {"a relative name: in the current folder",
       true,
       "../" + Carried("\xCB\xE5\xF1/a.txt"),
       "",
       {},
       Carried(forestOs),
       QStringLiteral("a.txt"),
       Carried(forestOs) + "/a.txt"},
      {"a bare name: in its initial folder",
       true,
       "a.txt",
       world,
       {},
       world,
       QStringLiteral("a.txt"),
       world + "/a.txt"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TFileDialog dialog;
    dialog.FileName = c.fileName;
    dialog.InitialDir = c.initialDir;
    TFileBox box(dialog, c.save);
    EXPECT_EQ(box.Folder(), c.folder);
    EXPECT_EQ(box.NameField().text(), c.shown);
    if (!c.typed.isNull()) box.NameField().setText(c.typed);
    EXPECT_TRUE(PressEnter(box));
    EXPECT_EQ(box.Chosen(), c.chosen);
  }
  QDir::setCurrent(oldCurrent);
}

// Names that are not UTF-8 are listed with the rest, files and folders, each under its own
// bytes; look-alikes apart.
TEST_F(FileBoxTest, TheListingHoldsNamesThatAreNotUtf8) {
  const std::string folder = worldOs;
  for (const char* name : {"/\xCB\xE5\xF1.txt", "/\xCC\xE8\xF0.txt", "/good.TXT", "/notes.rtf",
                           "/README", "/.hidden.txt"}) {
    raw.Add(folder + name);
    PutFileBytes(folder + name, "x");
  }
  ASSERT_TRUE(raw.MakeFolder(folder + "/\xC4\xE0"));
  ASSERT_TRUE(raw.MakeFolder(folder + "/sub"));
  const std::vector<std::string> folders = {"sub", "\xC4\xE0"};
  const std::vector<std::string> texts = {"a.txt", "good.TXT", "\xCB\xE5\xF1.txt",
                                          "\xCC\xE8\xF0.txt"};
  const struct {
    const char* what;
    QStringList patterns;
    std::vector<std::string> files;
  } cases[] = {
      {"texts", {QStringLiteral("*.txt")}, texts},
      {"texts and rich texts",
       {QStringLiteral("*.TXT"), QStringLiteral("*.rtf")},
       {"a.txt", "good.TXT", "notes.rtf", "\xCB\xE5\xF1.txt", "\xCC\xE8\xF0.txt"}},
      {"all types",
       {QStringLiteral("*.*")},
       {"a.txt", "good.TXT", "notes.rtf", "README", "\xCB\xE5\xF1.txt", "\xCC\xE8\xF0.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TFolderEntry> entries;
    ASSERT_EQ(ListFolder(Carried(folder), c.patterns, entries), 0);
    std::vector<std::string> names;
    std::vector<QString> shown;
    for (const TFolderEntry& entry : entries) {
      names.push_back(OsFileName(entry.Name));
      shown.push_back(entry.Shown);
      EXPECT_EQ(entry.IsFolder, names.size() <= folders.size()) << names.back();
    }
    std::vector<std::string> expected = folders;
    expected.insert(expected.end(), c.files.begin(), c.files.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(shown.back(), kAlike + QStringLiteral(".txt"));
    EXPECT_EQ(shown[1], QStringLiteral(u"\uFFFD\uFFFD"));
  }
  EXPECT_EQ(FilterPatterns(QStringLiteral(u"Тексты (*.txt *.rtf)")),
            QStringList({QStringLiteral("*.txt"), QStringLiteral("*.rtf")}));
  std::vector<TFolderEntry> entries;
  EXPECT_EQ(ListFolder(Carried(folder + "/none"), {}, entries), ENOENT);
}

// Of names that look alike, the one clicked in the list is the one chosen; one only typed
// cannot be told apart, and the dialog says so and stays. A folder of such a name is entered
// from the list and left with Backspace.
TEST_F(FileBoxTest, TheEntryChosenInTheListIsTheOneReached) {
  const std::string folder = dir.Folder();
  const std::string subOs = worldOs + "/\xC4\xE0";
  ASSERT_TRUE(raw.MakeFolder(subOs));
  raw.Add(subOs + "/x.txt");
  PutFileBytes(subOs + "/x.txt", "x");
  TFileDialog dialog;
  dialog.Filter = "Тексты|*.txt|Все|*.*";
  dialog.InitialDir = Carried(folder);
  for (const std::string& os : {forestOs, worldOs}) {
    TFileBox box(dialog, false);
    box.show();
    const QModelIndex row = RowOf(box, Carried(os.substr(folder.size() + 1)));
    ASSERT_TRUE(row.isValid());
    box.FileList().setCurrentIndex(row);
    EXPECT_FALSE(PressEnter(box, &box.FileList()));  // a folder: entered
    EXPECT_EQ(box.Folder(), Carried(os));
    box.FileList().setCurrentIndex(RowOf(box, "a.txt"));
    EXPECT_EQ(box.NameField().text(), QStringLiteral("a.txt"));
    EXPECT_TRUE(PressEnter(box));
    EXPECT_EQ(box.Chosen(), Carried(os + "/a.txt"));
    EXPECT_EQ(box.FilterIndex(), 1);
  }

  TFileBox box(dialog, false);
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  box.NameField().setText(kAlike + QStringLiteral("/a.txt"));
  EXPECT_FALSE(PressEnter(box));
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_NE(dialogs.Shown()[0].Box.Text.find("не понять"), std::string::npos);

  const QModelIndex world = RowOf(box, Carried(worldOs.substr(folder.size() + 1)));
  box.FileList().setCurrentIndex(world);
  EXPECT_FALSE(PressEnter(box, &box.FileList()));
  EXPECT_EQ(box.Folder(), Carried(worldOs));
  box.FileList().setCurrentIndex(RowOf(box, Carried("\xC4\xE0")));
  EXPECT_FALSE(PressEnter(box, &box.FileList()));
  EXPECT_EQ(box.Folder(), Carried(subOs));
  QTest::keyClick(&box.FileList(), Qt::Key_Backspace);
  EXPECT_EQ(box.Folder(), Carried(worldOs));
  QTest::keyClick(&box.FileList(), Qt::Key_Backspace);
  EXPECT_EQ(box.Folder(), Carried(folder));

  // The open dialog takes only a file that is there.
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  box.NameField().setText(QStringLiteral("missing.txt"));
  EXPECT_FALSE(PressEnter(box));
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[1].Box.Text, "Файл \"" + Carried(folder) + "/missing.txt\" не найден");
  // A folder gone since it was listed is named in a warning, and the dialog stays.
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder + "/gone")));
  box.EnterFolder(Carried(folder));
  const QModelIndex gone = RowOf(box, "gone");
  ASSERT_TRUE(QDir().rmdir(QString::fromStdString(folder + "/gone")));
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  box.FileList().setCurrentIndex(gone);
  EXPECT_FALSE(PressEnter(box, &box.FileList()));
  EXPECT_EQ(box.Folder(), Carried(folder));
  ASSERT_EQ(dialogs.Shown().size(), 3u);
  EXPECT_EQ(dialogs.Shown()[2].Box.Text.rfind(
                "Не удаётся открыть папку \"" + Carried(folder) + "/gone\": ", 0),
            0u);

  // A full path typed through folders that look alike cannot be told apart either.
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  box.NameField().setText(ToQStringWithNames(Carried(worldOs)) + QStringLiteral("/a.txt"));
  EXPECT_FALSE(PressEnter(box));
  EXPECT_EQ(dialogs.Shown().size(), 4u);
}

// A click on a column's header orders the list by it, folders first, and a folder entered
// later is listed in that order too.
TEST_F(FileBoxTest, AColumnsHeaderOrdersTheList) {
  PutFileBytes(dir.Path("s1.txt"), std::string(1, 'x'));
  PutFileBytes(dir.Path("s3.txt"), std::string(300, 'x'));
  PutFileBytes(dir.Path("s2.txt"), std::string(20, 'x'));
  TFileDialog dialog;
  dialog.InitialDir = dir.Folder();
  TFileBox box(dialog, false);
  const auto names = [&] {
    std::vector<std::string> out;
    for (int row = 0; row < box.Listing().rowCount(); ++row) {
      const TFolderEntry* entry = box.Listing().Entry(box.Listing().index(row, 0));
      out.push_back(entry->IsFolder ? "folder" : entry->Name);
    }
    return out;
  };
  const std::vector<std::string> bySize = {"folder", "folder", "s3.txt", "s2.txt", "s1.txt"};
  EXPECT_EQ(names(), (std::vector<std::string>{"folder", "folder", "s1.txt", "s2.txt", "s3.txt"}));
  box.FileList().header()->setSortIndicator(TFolderModel::kSize, Qt::DescendingOrder);
  EXPECT_EQ(names(), bySize);
  box.EnterFolder(dir.Folder());
  EXPECT_EQ(names(), bySize);
}

TEST_F(FileBoxTest, ANameOutsideTheCodePageIsShownWhole) {
  const QString folder = QString::fromStdString(dir.Folder()) + QStringLiteral(u"/Папка ő");
  const QString name = QStringLiteral(u"Café — 🙂.txt");
  const QString file = folder + QLatin1Char('/') + name;
  ASSERT_TRUE(QDir().mkpath(folder));
  PutFileBytes(file.toStdString(), "text");
  TFileDialog dialog;
  dialog.FileName = FileNameFromQString(file);
  TFileBox box(dialog, true);
  EXPECT_EQ(box.Folder(), FileNameFromQString(folder));
  EXPECT_EQ(box.NameField().text(), name);
  EXPECT_EQ(box.Listing().index(0, 0).data().toString(), name);
  EXPECT_TRUE(PressEnter(box));
  EXPECT_EQ(box.Chosen(), dialog.FileName);
}

// A folder of a long path keeps the dialog within the screen, its buttons in reach; its path
// is cut in the folder list, not the dialog widened for it.
TEST_F(FileBoxTest, ALongFolderKeepsTheDialogOnTheScreen) {
  QString folder = QString::fromStdString(dir.Folder());
  for (int part = 0; part < 8; ++part)
    folder += QStringLiteral(u"/очень_длинное_имя_папки_номер_") + QString::number(part);
  ASSERT_TRUE(QDir().mkpath(folder));
  TFileDialog dialog;
  dialog.FileName = FileNameFromQString(folder + QStringLiteral("/x.txt"));
  TFileBox box(dialog, true);
  box.show();
  const int screen = box.screen()->availableGeometry().width();
  EXPECT_LE(box.minimumSizeHint().width(), screen);
  EXPECT_LE(box.frameGeometry().width(), screen);
  EXPECT_EQ(box.Folder(), FileNameFromQString(folder));
}

// Only an entry the user chooses takes the name field: the list taking the focus (with Tab)
// marks its first row without choosing it, and the name the dialog opened on stays.
TEST_F(FileBoxTest, TheListTakingTheFocusKeepsTheNameTyped) {
  ASSERT_TRUE(QDir(QString::fromStdString(dir.Folder())).mkdir(QStringLiteral("plain")));
  PutFileBytes(dir.Path("plain/b.txt"), "b");
  PutFileBytes(dir.Path("plain/c.txt"), "c");
  TFileDialog dialog;
  dialog.FileName = dir.Path("plain/c.txt");
  TFileBox box(dialog, true);
  box.show();
  QApplication::setActiveWindow(&box);
  box.FileList().setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(box.NameField().text(), QStringLiteral("c.txt"));
  // A row chosen with the keys is taken.
  QTest::keyClick(&box.FileList(), Qt::Key_End);
  EXPECT_EQ(box.NameField().text(), QStringLiteral("c.txt"));
  QTest::keyClick(&box.FileList(), Qt::Key_Up);
  EXPECT_EQ(box.NameField().text(), QStringLiteral("b.txt"));
  EXPECT_TRUE(PressEnter(box, &box.FileList()));
  EXPECT_EQ(box.Chosen(), dir.Path("plain/b.txt"));
}

// "~" typed at the start of a name is the home folder, as in Qt's dialog and the shell.
TEST_F(FileBoxTest, ATildeTypedIsTheHomeFolder) {
  const QByteArray oldHome = qgetenv("HOME");
  qputenv("HOME", QByteArray::fromStdString(worldOs));
  TFileDialog dialog;
  dialog.InitialDir = dir.Folder();
  const struct {
    QString typed;
    std::string chosen, folder;  // no file chosen: the folder entered
  } cases[] = {
      {QStringLiteral("~/new.txt"), Carried(worldOs) + "/new.txt", dir.Folder()},
      {QStringLiteral("~"), "", Carried(worldOs)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    TFileBox box(dialog, true);
    box.NameField().setText(c.typed);
    EXPECT_EQ(PressEnter(box), !c.chosen.empty());
    EXPECT_EQ(box.Chosen(), c.chosen);
    EXPECT_EQ(box.Folder(), c.folder);
  }
  qputenv("HOME", oldHome);
}

// Size, type and date as a Russian system writes them, each column whole beside the name.
TEST_F(FileBoxTest, TheColumnsAreInRussianAndWhole) {
  PutFileBytes(dir.Path("text.txt"), std::string(198, 'x'));
  TFileDialog dialog;
  dialog.InitialDir = dir.Folder();
  TFileBox box(dialog, false);
  box.show();
  QTest::qWait(10);
  const TFolderModel& model = box.Listing();
  const auto text = [&](const std::string& name, int column) {
    return model.index(RowOf(box, name).row(), column).data().toString();
  };
  const std::string world = Carried(worldOs.substr(dir.Folder().size() + 1));
  EXPECT_EQ(text(world, TFolderModel::kSize), QString());
  EXPECT_EQ(FromQString(text(world, TFolderModel::kType)), "Папка");
  EXPECT_EQ(FromQString(text("text.txt", TFolderModel::kSize)), "198 байт");
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  EXPECT_EQ(text("text.txt", TFolderModel::kDate),
            russian.toString(QFileInfo(QString::fromStdString(dir.Path("text.txt"))).lastModified(),
                             QLocale::ShortFormat));
  const QHeaderView* header = box.FileList().header();
  const QAbstractItemView* view = &box.FileList();  // whose column hint is public
  for (int column = 1; column < header->count(); ++column)
    EXPECT_GE(header->sectionSize(column), view->sizeHintForColumn(column)) << column;
  EXPECT_LE(header->length(), box.FileList().viewport()->width());
}

}  // namespace
}  // namespace zuv
