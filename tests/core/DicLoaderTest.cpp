// Loading main dictionary files: what is loaded and which boxes the user sees, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DicLines.h"
#include "core/DicLoader.h"
#include "tests/core/RecordingHost.h"
#include "tests/core/TempDicFolder.h"

namespace zuv {
namespace {

using Texts = std::vector<std::string>;

// Builds the order-break message exactly as the host records it; host.Errors is compared as whole
// strings, so this wording must match the loader's text word for word.
std::string OrderBreak(const std::string& word) {
  return "Порядок слов в словаре нарушен словом \"" + word + "\"";
}
// Builds the message for a line that fails the line check. A line reported this way is still
// loaded, as the counts in the table show.
std::string BadLine(const std::string& line) {
  return "Словарь содержит некорректную строку \"" + line + "\"";
}
// Builds the message for a word line that has no Ё. In "NoZuvWordAlsoBreaksOrder" both this and an
// order break are reported for the same line.
std::string NoZuv(const std::string& line) {
  return "Странно, что слово \"" + line + "\" из словаря не содержит буквы \"Ё\"";
}

// One table row: the file text, the error boxes expected in their order, and the word-form and
// rule counts after loading. The name is used by PrintTo and as the test-name suffix.
struct TLoadCase {
  const char* name;
  std::string text;
  Texts errors;
  int wordForms;
  int rules;
};

// Names the case instead of dumping its bytes.
void PrintTo(const TLoadCase& c, std::ostream* out) {
  *out << c.name;
}

// Each test gets a fresh temporary folder, dictionary and recording host. `file` is handed to
// ReadDic, which can change it: the missing-file test expects it to be emptied.
class DicLoad : public ::testing::Test {
 protected:
  // Writes text as the dictionary file and loads it into dic.
  void Load(std::string_view text) {
    // The full path returned by Write is kept, so that later direct ReadDic calls load the same
    // file again.
    file = folder.Write("zuv.dat", text);
    ReadDic(dic, file, host);
  }
  // The first call recorded on a successful load. It names the full path, so it is built from
  // folder.PathOf rather than from the bare file name.
  std::string BusyCall() const {
    return "busy: Загрузка словаря " + folder.PathOf("zuv.dat") + " ...";
  }

  TTempDicFolder folder;
  std::string file;
  TDic dic;
  TRecordingHost host;
};

class DicLoadTable : public DicLoad, public ::testing::WithParamInterface<TLoadCase> {};

// Errors are compared as a vector, so both which findings are shown and their order count. The
// counts prove that every non-comment line was loaded, bad ones included.
TEST_P(DicLoadTable, ShowsTheFirstFindingsAndLoadsEveryLine) {
  const TLoadCase& c = GetParam();
  Load(c.text);
  EXPECT_EQ(host.Errors, c.errors);
  EXPECT_EQ(dic.WordFormCount(), c.wordForms);
  EXPECT_EQ(dic.RuleCount(), c.rules);
}

// In "OrderBreakThenBadLineHidesNoZuv", всё sorts before ещё and so breaks the order, and ёж-ёж is
// bad. The missing Ё in ящик is not reported after those two. "AllLineEnds" accepts LF, CR and
// CRLF, skips the empty line and keeps the last line without an ending, giving 4 forms.
INSTANTIATE_TEST_SUITE_P(
    Files, DicLoadTable,
    ::testing::Values(
        TLoadCase{"SmallBeforeCapitalBreaks", "всё\r\nВсё\r\n", {OrderBreak("Всё")}, 2, 0},
        TLoadCase{"CapitalBeforeSmallInOrder", "Всё\r\nвсё\r\n", {}, 2, 0},
        TLoadCase{"EqualKeysBreak", "всё?\r\nвсё\r\n", {OrderBreak("всё")}, 2, 0},
        TLoadCase{
            "NoZuvWordAlsoBreaksOrder", "всё\r\nвсе\r\n", {OrderBreak("все"), NoZuv("все")}, 2, 0},
        TLoadCase{"OrderBreakThenBadLineHidesNoZuv",
                  "ещё\r\nвсё\r\nёж-ёж\r\nящик\r\n",
                  {OrderBreak("всё"), BadLine("ёж-ёж")},
                  4,
                  0},
        TLoadCase{"TrailingBlankIsBad", "всё \r\n", {BadLine("всё ")}, 1, 0},
        TLoadCase{"SecondAskMarkIsBad", "всё??\r\n", {BadLine("всё??")}, 1, 0},
        TLoadCase{"StarInsideStemIsBad", "ab*cd\r\nёж\r\n", {BadLine("ab*cd")}, 1, 1},
        TLoadCase{"EmptyStemIsNotBad", "*\r\nёж\r\n", {NoZuv("*")}, 1, 1},
        TLoadCase{"AskMarkAloneIsNoBreak", "?\r\nёж\r\n", {NoZuv("?")}, 2, 0},
        TLoadCase{"FirstBadLineOnly", "ёж \r\nёлка1\r\n", {BadLine("ёж ")}, 2, 0},
        TLoadCase{"RulesDoNotTakePartInOrder", "ёлка\r\n*ёж*\r\nёж\r\n", {OrderBreak("ёж")}, 2, 1},
        TLoadCase{"HashInsideIsComment", "ёж\r\n# ёлка\r\nёлка\r\n", {}, 2, 0},
        TLoadCase{"BlankBeforeHashIsBadWord", " #\r\nёж\r\n", {BadLine(" #")}, 2, 0},
        TLoadCase{"AllLineEnds", "ёж\nёлка\rёмкий\r\n\r\nёрш", {}, 4, 0},
        TLoadCase{"NoLineEndAtAll", "ёж", {}, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DicLoad, FillsTheEntriesOfEachLineKind) {
  // Each line kind is covered: a comment adds nothing, and "полёт*?" becomes prefix "", body
  // "полёт", suffix "*", ask 1.
  Load("# dictionary\r\nАлёша\r\nполёт*?\r\nвсё?\r\n*рублёв*\r\n");
  // The key form replaces Ё with Е and keeps the rest, capital first letter included.
  EXPECT_EQ(dic.YeWords, (Texts{"Алеша", "все"}));
  EXPECT_EQ(dic.ZuvWords, (Texts{"Алёша", "всё"}));
  // WordAsk, ZuvWords and YeWords are parallel lists, one item per loaded word line, in file
  // order.
  EXPECT_EQ(dic.WordAsk.Items(), (std::vector<int8_t>{0, 1}));
  EXPECT_EQ(dic.RulePrefix, (Texts{"", "*"}));
  EXPECT_EQ(dic.RuleBodies, (Texts{"полёт", "рублёв"}));
  EXPECT_EQ(dic.RuleSuffix, (Texts{"*", "*"}));
  EXPECT_EQ(dic.RuleAsk.Items(), (std::vector<int8_t>{1, 0}));
  // Every answer and counter list has one zeroed item per entry, so indexes stay aligned with the
  // word and rule lists.
  for (const auto* list : {&dic.WordAnswer, &dic.WordAlways, &dic.RuleAnswer})
    EXPECT_EQ(list->Items(), (std::vector<int8_t>{0, 0}));
  for (const auto* list : {&dic.WordWasNotSo, &dic.WordWasSo, &dic.WordSoDelta, &dic.RuleWasNotSo,
                           &dic.RuleWasSo, &dic.RuleSoDelta})
    EXPECT_EQ(list->Items(), (std::vector<int32_t>{0, 0}));
  // With no findings, no error call sits between enabling the two commands and disabling
  // ClearUserSel1.
  EXPECT_EQ(host.Calls, (Texts{BusyCall(), "enable ZuvBegin1", "enable ZuvPos1",
                               "disable ClearUserSel1", "restore"}));
}

TEST_F(DicLoad, BadLinesAreLoadedWithTheirKeys) {
  Load("всё \r\nвсё??\r\n");
  EXPECT_EQ(dic.YeWords, (Texts{"все ", "все?"}));
  EXPECT_EQ(dic.WordAsk.Items(), (std::vector<int8_t>{0, 1}));
}

TEST_F(DicLoad, BoxesComeAfterTheMenuAndBeforeTheStatusReturns) {
  Load("всё\r\nвсе\r\nёж-\r\n");
  // Error boxes are shown after the commands are enabled and before ClearUserSel1 is disabled and
  // the status is restored.
  EXPECT_EQ(host.Calls,
            (Texts{BusyCall(), "enable ZuvBegin1", "enable ZuvPos1", "error: " + OrderBreak("все"),
                   "error: " + BadLine("ёж-"), "disable ClearUserSel1", "restore"}));
}

// Commands stay disabled, and the user is told why.
TEST_F(DicLoad, AFileWithoutEntriesSaysSo) {
  // Three texts without a single word form: empty, one comment, and comments with a blank line.
  // The host is reset each round, so the calls are checked per text.
  for (const char* text : {"", "# nothing yet\r\n", "# заголовок\r\n\r\n#\r\n"}) {
    host = TRecordingHost();
    // A stale entry added before the load must be gone afterwards, which shows that loading clears
    // the dictionary first.
    dic.AddWordForm("еж", "ёж", 0);
    Load(text);
    EXPECT_FALSE(IsDicLoaded(dic));
    // With no entries, the enable calls are replaced by the "no word forms" error.
    EXPECT_EQ(host.Calls, (Texts{BusyCall(),
                                 "error: Словарь \"" + folder.PathOf("zuv.dat") +
                                     "\" не содержит ни одной словоформы",
                                 "disable ClearUserSel1", "restore"}))
        << text;
  }
}

TEST_F(DicLoad, LoadingAgainStartsFromZero) {
  Load("всё?\r\n");
  // Counters are set away from zero, so the reload is seen to reset them.
  dic.WordAlways.SetItem(0, 2);
  dic.WordWasSo.SetItem(0, 5);
  ReadDic(dic, file, host);
  // One form, not two: reading again replaces the entries instead of appending to them.
  EXPECT_EQ(dic.WordFormCount(), 1);
  EXPECT_EQ(dic.WordAlways[0], 0);
  EXPECT_EQ(dic.WordWasSo[0], 0);
}

TEST_F(DicLoad, MissingFileForgetsTheNameThenAsksForOne) {
  const std::string missing = folder.PathOf("absent.dat");
  file = missing;
  dic.AddRule("", "полёт", "*", 1);
  // The rule added beforehand is dropped even though the file is missing.
  ReadDic(dic, file, host);
  EXPECT_FALSE(IsDicLoaded(dic));
  // Because the name is emptied, the second call reports that no file is set instead of repeating
  // the not-found error.
  EXPECT_EQ(file, "");
  ReadDic(dic, file, host);
  // Neither failure records a busy or restore call; only the two errors appear.
  EXPECT_EQ(host.Calls,
            (Texts{"error: Файл \"" + missing + "\" не найден", "error: Не задан файл словаря"}));
}

TEST_F(DicLoad, FolderIsNoFile) {
  // The folder's own path is reported with the same not-found message as a missing file.
  file = folder.PathOf("");
  ReadDic(dic, file, host);
  EXPECT_EQ(host.Errors, (Texts{"Файл \"" + folder.PathOf("") + "\" не найден"}));
}

// A file that exists but cannot be read: /proc/self/mem opens and fails at the first read,
// for root as for anyone, where a file without read permission would not stop root.
TEST_F(DicLoad, UnreadableFileIsReportedAndLeavesTheDictionaryEmpty) {
  file = "/proc/self/mem";
  dic.AddWordForm("еж", "ёж", 0);
  ReadDic(dic, file, host);
  EXPECT_FALSE(IsDicLoaded(dic));
  // Unlike the missing-file case, the name is kept.
  EXPECT_EQ(file, "/proc/self/mem");
  // Busy and restore frame the read error, but ClearUserSel1 is not disabled here.
  EXPECT_EQ(host.Calls,
            (Texts{"busy: Загрузка словаря /proc/self/mem ...",
                   "error: Не удаётся прочитать файл \"/proc/self/mem\": ошибка ввода-вывода",
                   "restore"}));
}

TEST(DicLines, RuleLineLosesOneCharacterOfEachKind) {
  struct TCase {
    const char* line;
    const char* prefix;
    const char* stem;
    const char* suffix;
    int ask;
  };
  for (const TCase& c :
       {TCase{"**полёт**", "*", "*полёт*", "*", 0}, TCase{"полёт*?", "", "полёт", "*", 1},
        TCase{"*съёмка", "*", "съёмка", "", 0}, TCase{"*", "*", "", "", 0},
        TCase{"**", "*", "", "*", 0}, TCase{"*?", "*", "", "", 1},
        TCase{"*рублёв*??", "*", "рублёв*?", "", 1}}) {
    const TRuleLine rule = ParseRuleLine(c.line);
    EXPECT_EQ(rule.Prefix, c.prefix) << c.line;
    EXPECT_EQ(rule.Stem, c.stem) << c.line;
    EXPECT_EQ(rule.Suffix, c.suffix) << c.line;
    EXPECT_EQ(rule.Ask, c.ask) << c.line;
  }
}

TEST(DicLines, WordLineKeyTurnsEveryZuvIntoYe) {
  // Both capital Ё letters become Е in the key, while Word keeps them. One trailing ? is cut off
  // into Ask.
  const TWordLine word = ParseWordLine("ЁлкиЁжи?");
  EXPECT_EQ(word.Word, "ЁлкиЁжи");
  EXPECT_EQ(word.Key, "ЕлкиЕжи");
  EXPECT_EQ(word.Ask, 1);
  // A lone ask mark gives an empty word with ask 1.
  const TWordLine bare = ParseWordLine("?");
  EXPECT_EQ(bare.Word, "");
  EXPECT_EQ(bare.Ask, 1);
}

}  // namespace
}  // namespace zuv
