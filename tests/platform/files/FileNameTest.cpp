// File names as the system gives them: a name inside Windows-1251 is carried as the text it
// always was, any other comes back whole, and every way a name enters keeps it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>

#include <cstdio>
#include <optional>

#include "platform/dialogs/Dialogs.h"
#include "platform/files/Cp1251.h"
#include "platform/files/FileName.h"
#include "platform/files/TextFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ForeignNames.h"
#include "tests/support/RawEntries.h"
#include "tests/support/ScriptedDialogsFixture.h"
#include "tests/support/TempDir.h"

namespace zuv {
namespace {

struct TNameCase {
  const char* what;
  std::string os;       // the file system's bytes
  std::string carried;  // the program's byte string
  bool inside1251;      // what the program carried before: FromQString of the name
};

// Names inside the code page are their Windows-1251 text, byte for byte; every other byte is
// $98 and two hex digits.
const TNameCase kNames[] = {
    {"ascii", "/tmp/a b,c.txt", "/tmp/a b,c.txt", true},
    {"russian", OsName(u"/дом/ёлки/Книга №1 — «Ё».txt"), "/дом/ёлки/Книга №1 — «Ё».txt", true},
    {"latin letter", "Caf\xC3\xA9.txt",
     "Caf\x98"
     "C3\x98"
     "A9.txt",
     false},
    {"emoji", "\xF0\x9F\x99\x82",
     "\x98"
     "F0\x98"
     "9F\x98"
     "99\x98"
     "82",
     false},
    {"u+0098 itself", "\xC2\x98",
     "\x98"
     "C2\x98"
     "98",
     false},
    {"not utf-8", "a\xFF\xC3z\x98",
     "a\x98"
     "FF\x98"
     "C3z\x98"
     "98",
     false},
    {"an escape's look-alike",
     "\xC2\x98"
     "C3",
     "\x98"
     "C2\x98"
     "98C3",
     false},
    {"line breaks", "a\nb\r\tc",
     "a\x98"
     "0Ab\x98"
     "0D\tc",
     false},
    {"overlong and surrogate", "\xC0\xAF\xED\xA0\x80",
     "\x98"
     "C0\x98"
     "AF\x98"
     "ED\x98"
     "A0\x98"
     "80",
     false},
};

TEST(FileName, NamesGoBothWaysAndThoseInsideTheCodePageAsToday) {
  for (const TNameCase& c : kNames) {
    EXPECT_EQ(FileNameFromOs(c.os), c.carried) << c.what;
    EXPECT_EQ(OsFileName(c.carried), c.os) << c.what;
    const QString shown = QString::fromUtf8(c.os.c_str());
    EXPECT_EQ(ToQStringWithNames(c.carried), shown) << c.what;
    // What the settings file stored before keeps its meaning.
    if (c.inside1251) {
      EXPECT_EQ(c.carried, FromQString(shown)) << c.what;
    }
  }
}

TEST(FileName, AMessageShowsItsNamesWholeAndItsOwnTextAsTheTable) {
  const std::string name = FileNameFromOs(OsName(u"/книга №1 — 🙂.txt"));
  const QString shown =
      QStringLiteral(u"Файл \"/книга №1 — 🙂.txt\" не найден");
  EXPECT_EQ(ToQStringWithNames("Файл \"" + name + "\" не найден"), shown);
  const std::string text = "ёЁ\x98Z\xA0\x98";
  EXPECT_EQ(ToQStringWithNames(text), ToQString(text));
}

TEST(FileName, TheCommandLineAndTheFoldersKeepTheSystemsBytes) {
  const char* argv[] = {"zuv", "-d\xF0\x9F\x99\x82.dat", "Caf\xC3\xA9.txt", "/t", "\xFF"};
  EXPECT_EQ(CommandLineParams(5, argv), (std::vector<std::string>{"-d\x98"
                                                                  "F0\x98"
                                                                  "9F\x98"
                                                                  "99\x98"
                                                                  "82.dat",
                                                                  "Caf\x98"
                                                                  "C3\x98"
                                                                  "A9.txt",
                                                                  "/t",
                                                                  "\x98"
                                                                  "FF"}));

  TTempDir dir;
  const std::string parent = dir.Folder() + OsName(u"/Папка ő");
  const std::string folder = parent + OsName(u"/Café dir") + "\xFF";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(parent)));
  TRawEntries raw;
  ASSERT_TRUE(raw.MakeFolder(folder));
  const std::string carried = FileNameFromOs(folder);
  const QString before = QDir::currentPath();
  ASSERT_TRUE(SetCurrentFolder(carried));
  EXPECT_EQ(CurrentFolder(), carried);
  QDir::setCurrent(before);
  EXPECT_TRUE(FolderExists(carried));
}

TEST(FileName, QtsNamesAndDroppedUrlsNameTheFileOnTheDisk) {
  TTempDir dir;
  const std::string folder = dir.Folder();
  const QString qtFolder = QString::fromStdString(folder);
  const QString cafe = qtFolder + QStringLiteral(u"/Папка ő/Café — 🙂.txt");
  EXPECT_EQ(FileNameFromQString(cafe), FileNameFromOs(cafe.toUtf8().toStdString()));
  EXPECT_EQ(FileNameFromUrl(QUrl::fromLocalFile(cafe)), FileNameFromQString(cafe));
  // A drop list gives the bytes themselves, those that Qt cannot decode too.
  EXPECT_EQ(FileNameFromUrl(QUrl(QStringLiteral("file:///tmp/a%FF%C3%A9%20b.txt"))),
            "/tmp/a\x98"
            "FF\x98"
            "C3\x98"
            "A9 b.txt");
  EXPECT_EQ(FileNameFromUrl(QUrl(QStringLiteral("https://example.org/a.txt"))), "");

  // Qt shows a byte that is no UTF-8 as U+FFFD; the file chosen is the one that shows so.
  const std::string odd = folder + "/bad\xFF/x\xFE.txt";
  TRawEntries raw;
  ASSERT_TRUE(raw.MakeFolder(folder + "/bad\xFF"));
  raw.Add(odd);
  ASSERT_TRUE(WriteFileAtomically(FileNameFromOs(odd), "x"));
  const QString shown = qtFolder + QStringLiteral(u"/bad\uFFFD/x\uFFFD.txt");
  EXPECT_EQ(FileNameFromQString(shown), FileNameFromOs(odd));
  // A new name in that folder keeps the folder.
  EXPECT_EQ(FileNameFromQString(qtFolder + QStringLiteral(u"/bad\uFFFD/new.txt")),
            FileNameFromOs(folder + "/bad\xFF/new.txt"));
  // Two entries that show alike: no guess.
  ASSERT_TRUE(raw.MakeFolder(folder + "/bad\xFE"));
  EXPECT_EQ(FileNameFromQString(qtFolder + QStringLiteral(u"/bad\uFFFD/new.txt")),
            FileNameFromQString(qtFolder) +
                "/bad\x98"
                "EF\x98"
                "BF\x98"
                "BD/new.txt");
}

// Names of Windows-1251 bytes, as old archives hold them, which Qt shows alike: a name the
// dialog was given and shows back is meant; any other is the one entry that shows so, and
// unknown where several do.
TEST(FileName, ADialogsChoiceNamesTheFileItShowsOrIsUnknown) {
  TTempDir dir;
  const std::string folder = dir.Folder();
  const QString qtFolder = QString::fromStdString(folder);
  const std::string forest = folder + "/\xCB\xE5\xF1.txt";  // «Лес.txt» in Windows-1251
  const std::string world = folder + "/\xCC\xE8\xF0.txt";   // «Мир.txt»
  const std::string odd = folder + "/x\xFF";
  TRawEntries raw;
  raw.Add(forest);
  raw.Add(world);
  ASSERT_TRUE(raw.MakeFolder(odd));
  ASSERT_TRUE(raw.MakeFolder(folder + "/x\xFE"));
  ASSERT_TRUE(raw.MakeFolder(folder + "/y\xFF"));
  PutFileBytes(forest, "Лес");
  PutFileBytes(world, "Мир");
  const QString alike = qtFolder + QStringLiteral(u"/\uFFFD\uFFFD\uFFFD.txt");
  ASSERT_EQ(QFile::decodeName(forest.c_str()), alike);
  ASSERT_EQ(QFile::decodeName(world.c_str()), alike);
  const struct {
    const char* what;
    QString shown;
    std::vector<std::string> given;
    std::optional<std::string> name;  // none: unknown
  } cases[] = {
      {"the file given", alike, {FileNameFromOs(world)}, FileNameFromOs(world)},
      {"the other file given", alike, {FileNameFromOs(forest)}, FileNameFromOs(forest)},
      {"nothing given", alike, {}, std::nullopt},
      {"only their folder given", alike, {FileNameFromOs(folder)}, std::nullopt},
      {"a new name beside them",
       qtFolder + QStringLiteral("/new.txt"),
       {FileNameFromOs(world)},
       FileNameFromOs(folder + "/new.txt")},
      {"a new name that nothing shows so",
       qtFolder + QStringLiteral(u"/\uFFFD.txt"),
       {},
       FileNameFromOs(folder + "/\xEF\xBF\xBD.txt")},
      {"the one folder shown so",
       qtFolder + QStringLiteral(u"/y\uFFFD/a.txt"),
       {},
       FileNameFromOs(folder + "/y\xFF/a.txt")},
      {"folders alike", qtFolder + QStringLiteral(u"/x\uFFFD/a.txt"), {}, std::nullopt},
      {"folders alike, one given",
       qtFolder + QStringLiteral(u"/x\uFFFD/a.txt"),
       {FileNameFromOs(folder), FileNameFromOs(odd)},
       FileNameFromOs(odd + "/a.txt")},
  };
  for (const auto& c : cases) {
    std::string name;
    EXPECT_EQ(FileNameOnDisk(c.shown, c.given, name), c.name.has_value()) << c.what;
    if (c.name) {
      EXPECT_EQ(name, *c.name) << c.what;
    }
  }

  // A dialog that cannot tell which file was chosen says so, and is to be shown again.
  TTestDialogs dialogs;
  dialogs.Answer(TDialogAnswer::Press(mrOk));
  TFileDialog dialog;
  dialog.InitialDir = FileNameFromOs(folder);
  std::string name;
  EXPECT_FALSE(TakeChosenFile(dialog, alike, name));
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].Box.Caption, "Внимание");
  EXPECT_EQ(ToQStringWithNames(dialogs.Shown()[0].Box.Text),
            ToQString("Под именем \"") + alike +
                ToQString("\" видно несколько разных файлов или папок: их имена записаны не в "
                          "UTF-8, и какой из них выбран, не понять. Выберите файл ещё раз или "
                          "переименуйте их."));
  dialog.FileName = FileNameFromOs(world);
  EXPECT_TRUE(TakeChosenFile(dialog, alike, name));
  EXPECT_EQ(name, FileNameFromOs(world));
}

}  // namespace
}  // namespace zuv
