// The file dialog's columns as a Russian system writes them.
#include "platform/FileColumns.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QTest>
#include <QTreeView>

#include "platform/Cp1251.h"
#include "platform/DialogSetup.h"
#include "platform/FileName.h"
#include "tests/platform/FileBytes.h"
#include "tests/platform/TempDir.h"

namespace zuv {
namespace {

TEST(FileColumns, SizesInRussianWords) {
  // Below 1024 the word follows the number's last digits: 2, 4, 22 and 1023 take "байта", while 0,
  // 1, 12, 111 and 198 take "байт". From 1024 up, the size is given in units of 1024 with two
  // decimals after a comma, so 5316000 bytes (5.0697 MB) read "5,07 МБ". Terabytes are the largest
  // unit, so 7<<50 bytes read as 7168 of them.
  const struct {
    qint64 bytes;
    const char* text;
  } cases[] = {
      {0, "0 байт"},          {1, "1 байт"},
      {2, "2 байта"},         {4, "4 байта"},
      {12, "12 байт"},        {22, "22 байта"},
      {111, "111 байт"},      {198, "198 байт"},
      {1023, "1023 байта"},   {1024, "1,00 КБ"},
      {5316000, "5,07 МБ"},   {3LL << 30, "3,00 ГБ"},
      {5LL << 40, "5,00 ТБ"}, {7LL << 50, "7168,00 ТБ"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FromQString(FileSizeText(c.bytes)), c.text) << c.bytes;
}

// What the dialog shows beside a file's and a folder's name: size, type and date as a
// Russian system writes them.
TEST(FileColumns, TheFileDialogShowsThemInRussian) {
  TTempDir folder;
  PutFileBytes(folder.Path("text.txt"), std::string(198, 'x'));
  // A folder beside the file gives the listing two rows of different kinds.
  ASSERT_TRUE(QDir(ToQStringWithNames(folder.Folder())).mkdir(QStringLiteral("sub")));
  TFileDialog dialog;
  dialog.InitialDir = folder.Folder();
  QFileDialog box;
  box.setOption(QFileDialog::DontUseNativeDialog);
  SetUpFileDialog(box, dialog);
  box.show();
  auto* files = box.findChild<QTreeView*>();
  ASSERT_TRUE(files);
  const QAbstractItemModel& model = *files->model();
  // The dialog's model lists the folder in the background, so the test waits up to 300 × 10 ms for
  // both rows.
  for (int i = 0; i < 300 && model.rowCount(files->rootIndex()) < 2; ++i)
    QTest::qWait(10);
  ASSERT_EQ(model.rowCount(files->rootIndex()), 2);
  QTest::qWait(20);
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  for (int row = 0; row < 2; ++row) {
    const auto text = [&](int column) {
      return model.index(row, column, files->rootIndex()).data().toString();
    };
    const QString name = text(0);
    SCOPED_TRACE(name.toStdString());
    const QFileInfo info(QDir(ToQStringWithNames(folder.Folder())).filePath(name));
    // Column 3 is the date, expected in the Russian short format; column 1 is the size and column
    // 2 the type.
    EXPECT_EQ(text(3), russian.toString(info.lastModified(), QLocale::ShortFormat));
    if (name == QLatin1String("sub")) {
      EXPECT_EQ(text(1), QString());
      EXPECT_EQ(FromQString(text(2)), "Папка");
    } else {
      EXPECT_EQ(FromQString(text(1)), "198 байт");
    }
  }
}

}  // namespace
}  // namespace zuv
