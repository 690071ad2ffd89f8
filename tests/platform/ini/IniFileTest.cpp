/*
 * Tests the settings-file layer: StrToInt's parsing of decimal and hexadecimal integers,
 * TIniFile's typed reads and writes by section and key, and TIniText's handling of lines it does
 * not understand. The IniFileTest fixture gives each test its own file in a TTempDir, seeded with
 * raw bytes by Put and read back with Bytes. Section and key names match regardless of letter
 * case, and the first match counts. Each write goes to disk at once in CR LF form, and lines the
 * parser does not recognise are kept where they stand.
 */
#include "platform/ini/IniFile.h"

#include <gtest/gtest.h>

#include "platform/files/TextFile.h"
#include "platform/ini/IniText.h"
#include "platform/ini/StrToInt.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace zuv {
namespace {

// The expected outcome for one string: Valid says whether it parses, and Value is checked only
// when it does.
struct TIntCase {
  const char* Text;
  bool Valid;
  int32_t Value;
};

TEST(StrToInt, FormsOfTheClassLibrary) {
  // Worked bounds: $FFFFFFFF fits in 32 bits and reads as -1, but $100000000 needs 33 bits and is
  // refused. 2147483648 is one above INT32_MAX and is refused, while -2147483648 is accepted.
  // Leading spaces are allowed, but trailing ones are not.
  const TIntCase cases[] = {{"0", true, 0},
                            {"-17", true, -17},
                            {"+5", true, 5},
                            {"  42", true, 42},
                            {"$1F", true, 31},
                            {"0x1F", true, 31},
                            {"0X1f", true, 31},
                            {"$FFFFFFFF", true, -1},
                            {"2147483647", true, 2147483647},
                            {"-2147483648", true, INT32_MIN},
                            {"2147483648", false, 0},
                            {"$100000000", false, 0},
                            {"", false, 0},
                            {"0x", false, 0},
                            {"$", false, 0},
                            {"12a", false, 0},
                            {"1 ", false, 0},
                            {"1.5", false, 0},
                            {"x1F", false, 0},
                            {"-", false, 0}};
  for (const TIntCase& c : cases) {
    SCOPED_TRACE(c.Text);
    // v is compared only when the parse succeeds, so the test sets no rule for what a failed parse
    // leaves in it.
    int32_t v = 12345;
    EXPECT_EQ(TryStrToInt(c.Text, v), c.Valid);
    if (c.Valid) {
      EXPECT_EQ(v, c.Value);
    }
    // StrToIntDef gives the parsed value, or the default 77 for every invalid case.
    EXPECT_EQ(StrToIntDef(c.Text, 77), c.Valid ? c.Value : 77);
  }
  int64_t big = 0;
  EXPECT_TRUE(TryStrToInt64("4294967295", big));  // a colour written unsigned
  EXPECT_EQ(big, 4294967295LL);
  // The 64-bit form takes a full-width hex value as two's complement, giving -1, and refuses a
  // decimal value one above INT64_MAX.
  EXPECT_TRUE(TryStrToInt64("$FFFFFFFFFFFFFFFF", big));
  EXPECT_EQ(big, -1);
  EXPECT_FALSE(TryStrToInt64("9223372036854775808", big));
}

// Each test gets a fresh temporary folder, so zuv.ini is missing until Put or a write creates it.
class IniFileTest : public ::testing::Test {
 protected:
  std::string Path() const { return dir_.Path("zuv.ini"); }
  void Put(const std::string& bytes) const { PutFileBytes(Path(), bytes); }
  std::string Bytes() const { return FileBytes(Path()); }

  TTempDir dir_;
};

TEST_F(IniFileTest, ValueFormsAsRead) {
  Put("[Zuv]\r\n"
      "B1=1\r\nB0=0\r\nB5=5\r\nBx=yes\r\nBEmpty=\r\n"
      "I=  -12  \r\nH=$10\r\nX=0x10\r\nBad=12a\r\nShortHex=0x\r\n"
      "S=  a value  \r\nEmpty=\r\nQuoted=\" kept \"\r\nSingle='x'\r\nHalf=\"x\r\n");
  TIniFile ini(Path());
  // 0 is false and any other integer is true; a value that is not an integer (yes) or is empty
  // gives the default, as the two reads of Bx with opposite defaults show.
  EXPECT_TRUE(ini.ReadBool("Zuv", "B1", false));
  EXPECT_FALSE(ini.ReadBool("Zuv", "B0", true));
  EXPECT_TRUE(ini.ReadBool("Zuv", "B5", false));
  EXPECT_TRUE(ini.ReadBool("Zuv", "Bx", true));
  EXPECT_FALSE(ini.ReadBool("Zuv", "Bx", false));
  EXPECT_TRUE(ini.ReadBool("Zuv", "BEmpty", true));
  EXPECT_TRUE(ini.ReadBool("Zuv", "Missing", true));
  // Integer values are trimmed, and $ or 0x marks hex; a value that does not parse, even a bare
  // 0x, gives the default.
  EXPECT_EQ(ini.ReadInteger("Zuv", "I", 0), -12);
  EXPECT_EQ(ini.ReadInteger("Zuv", "H", 0), 16);
  EXPECT_EQ(ini.ReadInteger("Zuv", "X", 0), 16);
  EXPECT_EQ(ini.ReadInteger("Zuv", "Bad", 3), 3);
  EXPECT_EQ(ini.ReadInteger("Zuv", "ShortHex", 3), 3);
  // Strings are trimmed of outer spaces. A pair of matching double or single quotes is removed and
  // keeps the spaces inside, while a lone opening quote stays part of the value.
  EXPECT_EQ(ini.ReadString("Zuv", "S", "d"), "a value");
  EXPECT_EQ(ini.ReadString("Zuv", "Empty", "d"), "");  // present and empty: no default
  EXPECT_EQ(ini.ReadString("Zuv", "Missing", "d"), "d");
  EXPECT_EQ(ini.ReadString("Zuv", "Quoted", ""), " kept ");
  EXPECT_EQ(ini.ReadString("Zuv", "Single", ""), "x");
  EXPECT_EQ(ini.ReadString("Zuv", "Half", ""), "\"x");
}

TEST_F(IniFileTest, NamesWithoutLetterCaseFirstOneCounts) {
  Put("[zuv]\nFontName=Arial\nfontname=Second\n[Файлы]\nИмя=ёж\n[ZUV]\nOther=1\n");
  TIniFile ini(Path());
  // FONTNAME finds the first of the two keys that differ only in case, and the Cyrillic section
  // and key also match across case.
  EXPECT_EQ(ini.ReadString("Zuv", "FONTNAME", ""), "Arial");
  EXPECT_EQ(ini.ReadString("ФАЙЛЫ", "иМЯ", ""), "ёж");
  EXPECT_FALSE(ini.ValueExists("Zuv", "Other"));  // only the first [Zuv] counts
  // ReadSection gives one name for the two case-variant keys, spelled as in the file; ReadSections
  // lists the sections in file order and leaves out the repeated [ZUV].
  EXPECT_EQ(ini.ReadSection("ZUV"), (std::vector<std::string>{"FontName"}));
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"zuv", "Файлы"}));
}

TEST_F(IniFileTest, EachWriteGoesToTheFileAtOnceKeepingOtherLines) {
  // The file has LF breaks, a comment, a line that is not a key and a blank line; the first write
  // rewrites the whole file with CR LF but keeps those lines in place.
  Put("; settings\n[Zuv]\nMark=1\n# not a key\n\n[Editor]\nSplitSize=90\n");
  TIniFile ini(Path());
  ASSERT_TRUE(ini.WriteBool("zuv", "MARK", false));
  EXPECT_EQ(Bytes(),
            "; settings\r\n[Zuv]\r\nMark=0\r\n# not a key\r\n\r\n[Editor]\r\nSplitSize=90\r\n");
  // A new key goes right after the last key of its section, before the comment and the blank line
  // that follow it.
  ASSERT_TRUE(ini.WriteInteger("Zuv", "FontSize", -10));
  EXPECT_EQ(Bytes(),
            "; settings\r\n[Zuv]\r\nMark=0\r\nFontSize=-10\r\n# not a key\r\n\r\n[Editor]\r\n"
            "SplitSize=90\r\n");
  // A new section is appended at the end after a blank line, and the commas and spaces of the
  // value are written as given.
  ASSERT_TRUE(ini.WriteString("Files", "Name1", "/home/u/ёлка, 1.txt,25"));
  EXPECT_EQ(Bytes(),
            "; settings\r\n[Zuv]\r\nMark=0\r\nFontSize=-10\r\n# not a key\r\n\r\n[Editor]\r\n"
            "SplitSize=90\r\n\r\n[Files]\r\nName1=/home/u/ёлка, 1.txt,25\r\n");
  EXPECT_EQ(ini.ReadString("files", "name1", ""), "/home/u/ёлка, 1.txt,25");
}

TEST_F(IniFileTest, WrittenStringsReadBackUnchanged) {
  TIniFile ini(Path());
  // Values that would change if stored raw: outer spaces, quotes, = and ;, and a string that looks
  // like hex; each one must come back unchanged from ReadString.
  for (const std::string value : {"", " lead", "trail ", "\"q\"", "'s'", "\"\"", "a=b;c", "$1F"}) {
    SCOPED_TRACE(value);
    ASSERT_TRUE(ini.WriteString("Zuv", "TextDirectory", value));
    EXPECT_EQ(ini.ReadString("Zuv", "TextDirectory", "default"), value);
  }
  // A line break cannot stand in a line of the file; it must not make a line of its own.
  ASSERT_TRUE(ini.WriteString("Zuv", "K", "a\r\n[Evil]\nb"));
  // Each CR and each LF becomes a space, so CR LF gives two spaces, and no [Evil] section line
  // appears.
  EXPECT_EQ(ini.ReadString("Zuv", "K", ""), "a  [Evil] b");
  EXPECT_FALSE(ini.SectionExists("Evil"));
}

TEST_F(IniFileTest, DeleteAndErase) {
  // The file holds a key repeated in another case and an empty section at its end.
  Put("[Zuv]\nLastFileName=a\nKeep=1\nlastfilename=dup\n[Files]\nName1=x\n; c\n[Other]\n");
  TIniFile ini(Path());
  // DeleteKey removes both spellings of the key, as the bytes checked below show.
  ASSERT_TRUE(ini.DeleteKey("Zuv", "LastFileName"));
  EXPECT_FALSE(ini.ValueExists("Zuv", "LastFileName"));
  EXPECT_TRUE(ini.ValueExists("Zuv", "Keep"));
  // Deleting a key that is not there counts as success.
  ASSERT_TRUE(ini.DeleteKey("Zuv", "NotThere"));
  // EraseSection matches the name regardless of case and removes the header, its keys and the
  // comment line under it.
  ASSERT_TRUE(ini.EraseSection("files"));
  EXPECT_EQ(Bytes(), "[Zuv]\r\nKeep=1\r\n[Other]\r\n");
  EXPECT_TRUE(ini.SectionExists("Zuv"));
  EXPECT_FALSE(ini.SectionExists("Other"));  // a section without keys does not exist
  EXPECT_FALSE(ini.SectionExists("Files"));
}

TEST_F(IniFileTest, MissingFileGivesDefaultsAndIsCreatedByTheFirstWrite) {
  // No file exists yet, so reads give their defaults and there are no sections.
  TIniFile ini(Path());
  EXPECT_EQ(ini.ReadInteger("Zuv", "WindowHeight", 600), 600);
  EXPECT_TRUE(ini.ReadSections().empty());
  ASSERT_TRUE(ini.DeleteKey("Zuv", "LastFilePos"));
  EXPECT_FALSE(FileExists(Path()));  // deleting from nothing writes nothing
  ASSERT_TRUE(ini.WriteBool("Zuv", "AlwaysAsk", true));
  // The first write creates the file with only that section and key.
  EXPECT_EQ(Bytes(), "[Zuv]\r\nAlwaysAsk=1\r\n");
}

TEST_F(IniFileTest, FailedWriteIsReportedAndLosesNothing) {
  // The folder is missing, so the write fails; the error names the path, and the value is not kept
  // in memory either.
  TIniFile ini(dir_.Path("no-such-folder/zuv.ini"));
  EXPECT_FALSE(ini.WriteString("Zuv", "Mark", "1"));
  EXPECT_NE(ini.LastError().find("no-such-folder/zuv.ini"), std::string::npos) << ini.LastError();
  EXPECT_EQ(ini.ReadString("Zuv", "Mark", "d"), "d");

  // A folder in the file's place: not a file, never replaced.
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(Path())));
  TIniFile blocked(Path());
  EXPECT_FALSE(blocked.WriteBool("Zuv", "Mark", true));
  EXPECT_FALSE(blocked.LastError().empty());
}

TEST(IniText, UnknownLinesAndSectionlessLinesAreKept) {
  // Input with a line before any section, a line that is not a key, a section header with spaces
  // and trailing text, a key padded with spaces and a key with an empty name.
  TIniText text("top=1\ngarbage line\n [ Zuv ] trailing\n  Key = v \n=novalue\n");
  EXPECT_EQ(text.Value("Zuv", "key"), "v");
  // An empty key name finds nothing, even though =novalue stands in the section.
  EXPECT_FALSE(text.Value("Zuv", "").has_value());
  text.SetValue("Zuv", "key", "w");
  // SetValue rewrites only the matched line and drops its spaces; every other line stays byte for
  // byte, now ending in CR LF.
  EXPECT_EQ(text.Bytes(), "top=1\r\ngarbage line\r\n [ Zuv ] trailing\r\nKey=w\r\n=novalue\r\n");
}

}  // namespace
}  // namespace zuv
