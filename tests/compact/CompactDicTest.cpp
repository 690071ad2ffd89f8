// zuvmini's dictionary: the nine lists a file gives, the findings reported at the first
// showing, the size in the status line, and the end of the program without a dictionary.
#include "tests/compact/CompactWindowFixture.h"
#include "tests/core/SpecialFiles.h"

namespace zuvmini {
namespace {

class CompactDicTest : public CompactWindowTest {
 protected:
  // Starts with the dictionary, answering its boxes with OK.
  void StartWith(const std::string& text, int boxes = 0) {
    PutDictionary(text);
    for (int i = 0; i < boxes; ++i)
      dialogs.Answer(zuv::TDialogAnswer::Press(zuv::mrOk));
    Start();
  }
  // n distinct lines in byte order: "ё", two letters, the suffix.
  static std::string Lines(int n, const char* suffix) {
    std::string text;
    for (int i = 0; i < n; ++i) {
      text += "ё";
      text.push_back(static_cast<char>(0xE0 + i / 32));
      text.push_back(static_cast<char>(0xE0 + i % 32));
      text += suffix;
      text += "\r\n";
    }
    return text;
  }
  const TCompactDic& Dic() const { return Main().Dic; }
};

TEST_F(CompactDicTest, TheStatusLineGivesTheSizeWithItsEndings) {
  struct Case {
    int words;
    int rules;
    const char* status;
  };
  for (const Case c : {Case{0, 0, "Словарь: 0 словоформ, 0 правил"},
                       Case{1, 2, "Словарь: 1 словоформа, 2 правила"},
                       Case{25, 11, "Словарь: 25 словоформ, 11 правил"},
                       Case{12, 104, "Словарь: 12 словоформ, 104 правила"}}) {
    StartWith("# comment\r\n\r\n" + Lines(c.words, "") + Lines(c.rules, "*"));
    EXPECT_EQ(Status(), c.status);
    ASSERT_TRUE(Close());
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CompactDicTest, LinesAreLowerCasedAndTakenApart) {
  StartWith("Ёлка\r\nёлка?\r\nЛёвин*?\r\n*Ёж\r\n*\r\n*?\r\n", 1);
  EXPECT_EQ(Dic().YeWords, (zuv::TStringVector{"елка", "елка"}));
  EXPECT_EQ(Dic().ZuvWords, (zuv::TStringVector{"ёлка", "ёлка"}));
  EXPECT_EQ(Dic().WordAsk.Items(), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(Dic().RuleBodies, (zuv::TStringVector{"лёвин", "ёж", "", ""}));
  EXPECT_EQ(Dic().RulePrefix, (zuv::TStringVector{"", "*", "*", "*"}));
  EXPECT_EQ(Dic().RuleSuffix, (zuv::TStringVector{"*", "", "", ""}));
  EXPECT_EQ(Dic().RuleAsk.Items(), (std::vector<int32_t>{1, 0, 0, 1}));
  EXPECT_EQ(Dic().RuleAnswer.Items(), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(Dic().WordAnswer.Items(), (std::vector<int32_t>{0, 0}));
  // "*" has no ё: the one finding.
  EXPECT_EQ(
      Messages(),
      (std::vector<std::string>{"Странно, что слово \"*\" из словаря не содержит буквы \"Ё\""}));
}

TEST_F(CompactDicTest, TheFindingsAreReportedFirstOnlyAndOrderBreakFirst) {
  struct Case {
    const char* text;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"ёлка\r\nёж\r\nёрш\r\nёж\r\n", {"Порядок слов в словаре нарушен после слова \"ёлка\""}},
      {"ель\r\n*ёж\r\nмель\r\n", {"Странно, что слово \"ель\" из словаря не содержит буквы \"Ё\""}},
      {"*ель\r\nель\r\n", {"Странно, что слово \"*ель\" из словаря не содержит буквы \"Ё\""}},
      // A bad line hides the line without ё; it is shown lower-cased with its blank.
      {"ель\r\nЛёд \r\nмё1\r\n", {"Словарь содержит некорректную строку \"лёд \""}},
      {"ёлка\r\nёж\r\nлё1*\r\n",
       {"Порядок слов в словаре нарушен после слова \"ёлка\"",
        "Словарь содержит некорректную строку \"лё1*\""}},
  };
  for (const Case& c : cases) {
    const size_t before = Messages().size();
    StartWith(c.text, static_cast<int>(c.messages.size()));
    const std::vector<std::string> all = Messages();
    EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()), c.messages) << c.text;
    for (const zuv::TShownDialog& shown : dialogs.Shown())
      EXPECT_EQ(shown.Box.Caption, "Ошибка");
    ASSERT_TRUE(Close());
  }
}

TEST_F(CompactDicTest, TheBadLineKeepsItsEntry) {
  StartWith("лёд \r\n", 1);
  EXPECT_EQ(Dic().YeWords, (zuv::TStringVector{"лед "}));
}

TEST_F(CompactDicTest, AMissingDictionaryEndsTheProgramWithItsSettingsWritten) {
  dialogs.Answer(zuv::TDialogAnswer::Press(zuv::mrOk));
  Start({"-dother.dat"});
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Файл словаря \"other.dat\" не найден"}));
  EXPECT_FALSE(Main().isVisible());
  EXPECT_EQ(FileText("zuv.ini"), "0100000111\r\nCourier New,1,8,0\r\n");
}

// A device, a FIFO or a file of a gigabyte as the dictionary: refused before a byte is read,
// with a box naming it and why, and the program ends as without a dictionary.
TEST_F(CompactDicTest, ADictionaryNoReaderMayReadIsRefused) {
  for (const zuv::TSpecialKind kind : zuv::kSpecialKinds) {
    SCOPED_TRACE(zuv::SpecialKindName(kind));
    const zuv::TSpecialFile special(kind, Path("special.dat"));
    ASSERT_TRUE(special.Made());
    dialogs.Answer(zuv::TDialogAnswer::Press(zuv::mrOk));
    Start({"-d" + special.Path()});
    EXPECT_EQ(Messages().back(), "Не удаётся прочитать файл \"" + special.Path() +
                                     "\": " + zuv::SpecialKindReason(kind));
    EXPECT_FALSE(Main().isVisible());
    windows.reset();
  }
}

// A UTF-8 dictionary is loaded as it is, after a box that names it and the command that
// converts it.
TEST_F(CompactDicTest, AUtf8DictionaryIsNamedWithTheCommandThatConvertsIt) {
  const std::u8string_view utf8 = u8"всё\r\nещё\r\n";
  StartWith(std::string(utf8.begin(), utf8.end()), 2);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().front().rfind("Файл \"zuv.dat\" записан в кодировке UTF-8, а программа "
                                     "работает со словарями",
                                     0),
            0u)
      << Messages().front();
  EXPECT_NE(Messages().front().find("iconv -f UTF-8 -t WINDOWS-1251"), std::string::npos);
  EXPECT_EQ(Dic().YeWords.size(), 2u);
}

TEST_F(CompactDicTest, TheDeliveredDictionaryLoadsWithoutAnyBox) {
  PutFile("zuv.dat", zuv::FileBytes(ZUV_DATA_DIR "/zuv.dat"));
  Start();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Status(), "Словарь: 70116 словоформ, 2176 правил");
}

}  // namespace
}  // namespace zuvmini
