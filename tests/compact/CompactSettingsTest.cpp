// zuvmini's two-line zuv.ini in the start folder: what a file gives the window at creation
// and what the window writes when it closes.
#include <sys/stat.h>

#include <QTextCursor>

#include "compact/CompactSettings.h"
#include "tests/compact/CompactWindowFixture.h"
#include "tests/core/SpecialFiles.h"

namespace zuvmini {
namespace {

class CompactSettingsTest : public CompactWindowTest {
 protected:
  void SetUp() override { PutDictionary(); }
  std::string Marks() const {
    std::string marks;
    for (QAction* item : Menu().OptionItems())
      marks += FlagChar(item->isChecked());
    return marks;
  }
  // The colour the editor draws the character before the Qt position in.
  std::string ShownColor(int position) const {
    QTextCursor at(Editor().document());
    at.setPosition(position);
    const QTextCharFormat format = at.charFormat();
    const QColor color = format.hasProperty(QTextFormat::ForegroundBrush)
                             ? format.foreground().color()
                             : Editor().palette().color(QPalette::Text);
    return color.name().toStdString();
  }
  // The filter index the open dialog is shown with.
  int OpenFilterIndex() {
    dialogs.Answer(zuv::TDialogAnswer::Dismiss());
    Menu().Open1->trigger();
    return dialogs.Shown().back().File.FilterIndex;
  }
};

TEST_F(CompactSettingsTest, AFirstRunWritesTheDesignValues) {
  Start();
  EXPECT_EQ(Marks(), "010000011");
  ASSERT_TRUE(Close());
  EXPECT_EQ(FileText("zuv.ini"), "0100000111\r\nCourier New,1,8,0\r\n");
  // Read back, the same file comes out again.
  Start();
  EXPECT_EQ(Editor().font().pixelSize(), 11);
  ASSERT_TRUE(Close());
  EXPECT_EQ(FileText("zuv.ini"), "0100000111\r\nCourier New,1,8,0\r\n");
}

TEST_F(CompactSettingsTest, LineOneGivesTheMarksAndTheFilterIndex) {
  struct Case {
    const char* file;
    const char* marks;
    int filterIndex;
  };
  const Case cases[] = {
      {"", "000000000", 1},           // an empty file unchecks everything
      {"101010101", "101010101", 1},  // no tenth character
      {"0100000114", "010000011", 4}, {"010000011x", "010000011", 0}, {"1x1", "101000000", 1},
  };
  for (const Case& c : cases) {
    PutFile("zuv.ini", c.file);
    Start();
    EXPECT_EQ(Marks(), c.marks) << c.file;
    EXPECT_EQ(OpenFilterIndex(), c.filterIndex) << c.file;
    EXPECT_EQ(Editor().font().family(), QStringLiteral("Courier New")) << c.file;
    Menu().ToConfirm1->setChecked(false);
    ASSERT_TRUE(Close());
  }
}

TEST_F(CompactSettingsTest, ACheckedRtfOptionStartsTheEditorInRtfMode) {
  PutFile("zuv.ini", "0000010000\r\n");
  Start();
  EXPECT_TRUE(Menu().RTF1->isChecked());
  EXPECT_FALSE(Editor().PlainText());
  EXPECT_FALSE(Menu().Font1->isEnabled());
  Menu().RTF1->trigger();
  EXPECT_TRUE(Editor().PlainText());
  EXPECT_TRUE(Menu().Font1->isEnabled());
}

TEST_F(CompactSettingsTest, LineTwoGivesTheFontPieceByPiece) {
  struct Case {
    const char* line;
    const char* family;
    int pixels;
    int charset;
    zuv::TColor color;
    const char* written;
  };
  const Case cases[] = {
      {"Arial,204,10,255", "Arial", 13, 204, 0xFF, "Arial,204,10,255"},
      {"Arial", "Arial", 11, 1, 0, "Arial,1,8,0"},
      {"Arial,204,10,255,99", "Arial", 13, 204, 0xFF, "Arial,204,10,255"},
      // A system colour, written unsigned, reads back as the same colour.
      {"Arial,1,8,2147483656", "Arial", 11, 1, static_cast<zuv::TColor>(0x80000008),
       "Arial,1,8,2147483656"},
      // Pieces that are no integers leave their property alone.
      {"Arial,x,,big", "Arial", 11, 1, 0, "Arial,1,8,0"},
  };
  for (const Case& c : cases) {
    PutFile("zuv.ini", std::string("0100000111\r\n") + c.line + "\r\n");
    Start();
    EXPECT_EQ(Editor().font().family(), QString::fromLatin1(c.family)) << c.line;
    EXPECT_EQ(Editor().font().pixelSize(), c.pixels) << c.line;
    EXPECT_EQ(Main().FontCharset, c.charset) << c.line;
    EXPECT_EQ(Editor().DefaultFormat().Color, c.color) << c.line;
    ASSERT_TRUE(Close());
    EXPECT_EQ(FileText("zuv.ini"), std::string("0100000111\r\n") + c.written + "\r\n");
  }
}

// The colour of line 2 is that of the text typed into the empty editor at start, as of a
// text opened later.
TEST_F(CompactSettingsTest, TheColourOfLineTwoReachesTextTypedAtStart) {
  PutFile("zuv.ini", "0100000111\r\nArial,204,10,255\r\n");
  Start();
  Editor().setFocus();
  QTest::keyClicks(&Editor(), QStringLiteral("ab"));
  EXPECT_EQ(ShownColor(1), "#ff0000");
  EXPECT_EQ(ShownColor(2), "#ff0000");
}

// The font dialog offers the effects; the chosen colour is the text's and is kept in line 2.
TEST_F(CompactSettingsTest, TheFontDialogGivesTheTextItsColour) {
  Start();
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  font.setUnderline(true);
  dialogs.Answer(zuv::TDialogAnswer::Pick(font, zuv::clRed));
  Menu().Font1->trigger();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_TRUE(dialogs.Shown()[0].FontEffects);
  EXPECT_EQ(dialogs.Shown()[0].InitialFont.Color, zuv::clBlack);
  Editor().setFocus();
  QTest::keyClicks(&Editor(), QStringLiteral("ab"));
  EXPECT_EQ(ShownColor(1), "#ff0000");
  EXPECT_TRUE(Editor().CharFormatAt(0).Underline);
  Menu().ToConfirm1->setChecked(false);
  ASSERT_TRUE(Close());
  EXPECT_EQ(FileText("zuv.ini"), "0100000101\r\nArial,1,10,255\r\n");
}

// A text editor that saved the file as UTF-8 put a byte-order mark before it.
TEST_F(CompactSettingsTest, AByteOrderMarkIsSkipped) {
  PutFile("zuv.ini",
          "\xEF\xBB\xBF"
          "1100000113\r\nArial,204,10,255\r\n");
  Start();
  EXPECT_EQ(Marks(), "110000011");
  EXPECT_EQ(Editor().font().family(), QStringLiteral("Arial"));
  ASSERT_TRUE(Close());
  EXPECT_EQ(FileText("zuv.ini"), "1100000113\r\nArial,204,10,255\r\n");

  // The other edition's file, so marked, is still its own and kept.
  const std::string other = "\xEF\xBB\xBF[Zuv]\r\nAlwaysAsk=1\r\n";
  PutFile("zuv.ini", other);
  Start();
  EXPECT_EQ(Marks(), "010000011");
  ASSERT_TRUE(Close());
  EXPECT_EQ(FileText("zuv.ini"), other);
}

// Control characters or a length no font name has: the design font, whose name is written
// back; the numbers of the line still count.
TEST_F(CompactSettingsTest, ANameThatCanBeNoFontLeavesTheDesignFont) {
  const std::string names[] = {std::string("Cou\0rier", 8),
                               "Arial\x01",
                               "\x1B[31mArial",
                               "Arial\x7F",
                               std::string(1 << 16, 'A'),
                               std::string(kMaxFontNameLength + 1, 'A')};
  for (const std::string& name : names) {
    PutFile("zuv.ini", "0100000111\r\n" + name + ",204,10,255\r\n");
    Start();
    EXPECT_EQ(Editor().font().family(), QStringLiteral("Courier New")) << name.size();
    EXPECT_EQ(Editor().font().pixelSize(), 13) << name.size();
    ASSERT_TRUE(Close());
    EXPECT_EQ(FileText("zuv.ini"), "0100000111\r\nCourier New,204,10,255\r\n") << name.size();
  }
  const std::string longest(kMaxFontNameLength, 'A');
  EXPECT_EQ(ParseSettingsText("0\r\n" + longest).Font.Name, longest);
}

// The full edition keeps a sectioned zuv.ini; met in the start folder it gives zuvmini its
// design values and stays as it was.
TEST_F(CompactSettingsTest, TheOtherEditionsFileGivesTheDesignValuesAndIsKept) {
  const std::string other =
      "[Zuv]\r\nAlwaysAsk=1\r\nMark=0\r\n[Editor]\r\nFontName=Arial\r\n[Files]\r\n";
  PutFile("zuv.ini", other);
  Start();
  EXPECT_EQ(Marks(), "010000011");
  EXPECT_EQ(Editor().font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(OpenFilterIndex(), 1);
  ASSERT_TRUE(Close());
  EXPECT_EQ(FileText("zuv.ini"), other);
}

TEST_F(CompactSettingsTest, TheFileStaysInTheStartFolderWhereverTheCurrentFolderGoes) {
  Start();
  QDir(QString::fromStdString(dir.Folder())).mkdir(QStringLiteral("sub"));
  QDir::setCurrent(QString::fromStdString(Path("sub")));
  ASSERT_TRUE(Close());
  EXPECT_EQ(FileText("zuv.ini"), "0100000111\r\nCourier New,1,8,0\r\n");
}

// A folder where the file should be: nothing to read, nothing written, and the window still
// closes after saying so.
TEST_F(CompactSettingsTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowCloses) {
  ASSERT_TRUE(QDir(QString::fromStdString(dir.Folder())).mkdir(QStringLiteral("zuv.ini")));
  Start();
  EXPECT_EQ(Marks(), "010000011");
  dialogs.Answer(zuv::TDialogAnswer::Press(zuv::mrOk));
  EXPECT_TRUE(Close());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].Box.Caption, "Ошибка");
}

// A zuv.ini that no reader may read (a FIFO, a device, a gigabyte): the design values and a
// box naming it; closing neither hangs nor writes over it.
TEST_F(CompactSettingsTest, AFileNoReaderMayReadGivesTheDesignValuesAndIsKept) {
  for (const zuv::TSpecialKind kind : zuv::kSpecialKinds) {
    SCOPED_TRACE(zuv::SpecialKindName(kind));
    const zuv::TSpecialFile special(kind, Path("zuv.ini"));
    ASSERT_TRUE(special.Made());
    struct stat before;
    ASSERT_EQ(::lstat(special.Path().c_str(), &before), 0);
    const size_t shown = Messages().size();
    dialogs.Answer(zuv::TDialogAnswer::Press(zuv::mrOk));
    Start();
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_EQ(Messages().back(), "Не удаётся прочитать файл \"" + special.Path() +
                                     "\": " + zuv::SpecialKindReason(kind));
    EXPECT_EQ(Marks(), "010000011");
    EXPECT_TRUE(Close());
    EXPECT_EQ(Messages().size(), shown + 1);
    struct stat after;
    ASSERT_EQ(::lstat(special.Path().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    windows.reset();
  }
}

TEST(CompactSettingsText, FlagsAndDigitsReadOnlyWhatIsThere) {
  EXPECT_TRUE(FlagAt("01", 2));
  EXPECT_FALSE(FlagAt("01", 1));
  EXPECT_FALSE(FlagAt("01", 3));
  EXPECT_FALSE(FlagAt("01", 0));
  EXPECT_EQ(DigitAt("0123456789", 10, 1), 9);
  EXPECT_EQ(DigitAt("012345678", 10, 1), 1);
  EXPECT_EQ(DigitAt("01234567891", 10, 1), 9);
  EXPECT_EQ(DigitAt("ab", 2, 1), 0);
  EXPECT_TRUE(IsSectionedIni("\r\n  [Zuv]\r\n"));
  EXPECT_FALSE(IsSectionedIni("0100000111\r\n[x"));
}

}  // namespace
}  // namespace zuvmini
