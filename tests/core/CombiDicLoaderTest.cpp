// Loading combination dictionary files: which lines become entries and which boxes the user
// sees while reading and after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CombiDicLoader.h"
#include "core/FileMessages.h"
#include "core/MyLists.h"
#include "tests/core/RecordingHost.h"
#include "tests/core/TempDicFolder.h"

namespace zuv {
namespace {

using Texts = std::vector<std::string>;

// Message the loader reports for a line with more words than the limit; with the default limit of
// three, four words are too many and the line is not loaded.
std::string TooLong(const std::string& line) {
  return "Слишком длинное словосочетание в СС: \"" + line + "\"";
}
// Message for a line whose key sorts below the previous loaded line; unlike the other two, the
// line is still loaded.
std::string OrderBreak(const std::string& line) {
  return "Порядок слов в СС нарушен словом \"" + line + "\"";
}
// Message for a line holding one word and nothing else; such a line is not loaded, and its box
// comes after reading, not during it.
std::string BareWord(const std::string& line) {
  return "СС содержит слово \"" + line + "\", которое не является словосочетанием";
}

// One file per case: errors are the host's error texts in order, loaded the entries' ё-texts in
// file order.
struct TCombiLoadCase {
  const char* name;
  std::string text;
  Texts errors;
  Texts loaded;
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const TCombiLoadCase& c, std::ostream* out) {
  *out << c.name;
}

class CombiLoad : public ::testing::Test {
 protected:
  // Writes text as the combination file and loads it into dic.
  void Load(std::string_view text) {
    // file keeps the written path, since the loader takes the name by reference and can clear it.
    file = folder.Write("combi.dat", text);
    ReadCombiDic(dic, file, host);
  }
  // The first call the host records for any load of combi.dat.
  std::string BusyCall() const {
    return "busy: Загрузка словаря словосочетаний " + folder.PathOf("combi.dat") + " ...";
  }

  TTempDicFolder folder;
  std::string file;
  TCombiWordsDic dic;
  TRecordingHost host;
};

class CombiLoadTable : public CombiLoad, public ::testing::WithParamInterface<TCombiLoadCase> {};

// Runs with the default of three words at most.
TEST_P(CombiLoadTable, LoadsTheCombinationsAndReportsTheRest) {
  const TCombiLoadCase& c = GetParam();
  // The buffer holds one word past the default, so the "too long" cases depend on that default
  // being three.
  ASSERT_EQ(WordBufferSize, kDefaultWordsBufferLength + 1);
  Load(c.text);
  EXPECT_EQ(host.Errors, c.errors);
  EXPECT_EQ(dic.ZuvTexts, c.loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CombiLoadTable,
    ::testing::Values(
        TCombiLoadCase{
            "FourWordsAreTooLong", "а б в г\r\nа б в\r\n", {TooLong("а б в г")}, {"а б в"}},
        TCombiLoadCase{"LinesWithoutWordsLoad", "...\r\n123\r\n", {}, {"...", "123"}},
        TCombiLoadCase{
            "BareWordIsRefused", "всё\r\nвсё \r\nвсё-\r\n", {BareWord("всё")}, {"всё ", "всё-"}},
        TCombiLoadCase{"EqualKeysFollowEachOther", "о чём\r\nо чём\r\n", {}, {"о чём", "о чём"}},
        TCombiLoadCase{"LowerKeyIsReportedAndLoaded",
                       "о чём\r\nвсё-таки\r\n",
                       {OrderBreak("всё-таки")},
                       {"о чём", "всё-таки"}},
        TCombiLoadCase{"RefusedLineTakesNoPartInOrder",
                       "всё-таки\r\nя б в г\r\nо чём\r\n",
                       {TooLong("я б в г")},
                       {"всё-таки", "о чём"}},
        TCombiLoadCase{
            "CommentsAndBareWordsOnly", "# фразы\r\nещё\r\nвсё\r\n", {BareWord("ещё")}, {}},
        TCombiLoadCase{"AllLineEnds",
                       "\\0 лет\nвсё-таки\rо чём\r\n\r\nТер-",
                       {},
                       {"\\0 лет", "всё-таки", "о чём", "Тер-"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each entry also gets its е-form, its word count and a ё-mask (bit k for word k); "\\0 лет"
// counts one word, so its mask is 0.
TEST_F(CombiLoad, FillsTheListsOfEachEntry) {
  Load("\\0 лет\r\nвсё-таки\r\nо чём\r\n");
  EXPECT_EQ(dic.YeTexts, (Texts{"\\0 лет", "все-таки", "о чем"}));
  EXPECT_EQ(dic.WordCounts.Items(), (std::vector<int32_t>{1, 2, 2}));
  EXPECT_EQ(dic.ZuvMasks.Items(), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(dic.UseCounts.Items(), (std::vector<int32_t>{0, 0, 0}));
  // The option is enabled only because at least one entry loaded.
  EXPECT_EQ(host.Calls, (Texts{BusyCall(), "enable CombiWords1", "restore"}));
}

// Line errors come in file order while reading; the bare-word box waits until reading ends.
TEST_F(CombiLoad, LineBoxesComeWhileReadingAndTheBareWordAfter) {
  Load("ёж\r\nо чём\r\nа б в г\r\nвсё-таки\r\n");
  EXPECT_EQ(host.Calls,
            (Texts{BusyCall(), "error: " + TooLong("а б в г"), "error: " + OrderBreak("всё-таки"),
                   "error: " + BareWord("ёж"), "enable CombiWords1", "restore"}));
}

// A damaged file would otherwise hold the user at one box per line at every start.
TEST_F(CombiLoad, PastTheFirstBadLinesOneBoxCountsTheRestAndTheLoadGoesOn) {
  // Twelve too-long lines plus the order break of "всё-таки" make thirteen line errors; only the
  // first kCombiLineBoxes get a box each, and one box counts the rest, so 8 is expected only when
  // that limit is five.
  std::string text = "о чём\r\n";
  Texts calls{BusyCall()};
  for (int k = 0; k < 12; ++k) {
    text += "а б в г\r\n";
    if (k < kCombiLineBoxes) calls.push_back("error: " + TooLong("а б в г"));
  }
  text += "всё-таки\r\nёж\r\n";
  Load(text);
  // The order break has no box of its own: it is among those counted, and the bare-word box still
  // follows the count.
  calls.insert(calls.end(), {"error: В СС ещё строк с ошибками: 8", "error: " + BareWord("ёж"),
                             "enable CombiWords1", "restore"});
  EXPECT_EQ(host.Calls, calls);
  // Neither the too-long lines nor the bare word load; the order-breaking line does.
  EXPECT_EQ(dic.ZuvTexts, (Texts{"о чём", "всё-таки"}));
}

// Read as Windows-1251, a UTF-8 file's every line is garbage: its warning says all there is.
TEST_F(CombiLoad, AUtf8FileGetsItsWarningAndNoBoxPerLine) {
  std::string text = "z \xD1\x87\r\na\r\n";
  // One line more than the box limit, so per-line boxes would have overflowed it had the file not
  // been recognised first.
  for (int k = 0; k <= kCombiLineBoxes; ++k)
    text += "\xD0\xBE \xD1\x87\xD1\x91\xD0\xBC\r\n";  // «о чём»: four words read so
  // The single warning replaces every per-line box, yet entries still load, so the option is
  // enabled.
  Load(text);
  EXPECT_EQ(host.Calls, (Texts{BusyCall(), "error: " + Utf8FileMessage(file, TFileKind::Dictionary),
                               "enable CombiWords1", "restore"}));
}

// Comment lines give no entries, so there is no enable call, only busy and restore.
TEST_F(CombiLoad, NoEntryLeavesTheOptionAlone) {
  Load("# none\r\n");
  EXPECT_EQ(host.Calls, (Texts{BusyCall(), "restore"}));
}

// The second read reuses the path the first kept; a counter set in between must be reset by it.
TEST_F(CombiLoad, LoadingAgainStartsTheCountersFromZero) {
  Load("о чём\r\n");
  dic.UseCounts.SetItem(0, 7);
  ReadCombiDic(dic, file, host);
  EXPECT_EQ(dic.UseCounts.Items(), (std::vector<int32_t>{0}));
}

// The first read of a missing file empties the dictionary and the name, with no busy or restore
// calls; the second, with an empty name, touches neither the dictionary nor the file and only
// unchecks the option.
TEST_F(CombiLoad, MissingFileForgetsTheNameThenOnlyUnchecksTheOption) {
  const std::string missing = folder.PathOf("absent.dat");
  file = missing;
  AddCombiEntry(dic, "о чём", host);
  ReadCombiDic(dic, file, host);
  EXPECT_EQ(dic.Count(), 0);
  EXPECT_EQ(file, "");
  AddCombiEntry(dic, "о чём", host);
  ReadCombiDic(dic, file, host);
  EXPECT_EQ(dic.Count(), 1) << "without a name the dictionary is kept";
  EXPECT_EQ(host.Calls,
            (Texts{"error: Файл \"" + missing + "\" не найден", "uncheck CombiWords1"}));
}

// /proc/self/mem opens and fails at the first read, for root as for anyone.
TEST_F(CombiLoad, UnreadableFileIsReportedAndLeavesTheDictionaryEmpty) {
  // Opening works but reading fails, so this path shows busy, the read error and restore, and
  // leaves no entry.
  file = "/proc/self/mem";
  AddCombiEntry(dic, "о чём", host);
  ReadCombiDic(dic, file, host);
  EXPECT_EQ(dic.Count(), 0);
  EXPECT_EQ(host.Calls,
            (Texts{"busy: Загрузка словаря словосочетаний /proc/self/mem ...",
                   "error: Не удаётся прочитать файл \"/proc/self/mem\": ошибка ввода-вывода",
                   "restore"}));
}

// The mask sets bit k when word k holds ё or Ё; "о чём" gives 2 for its second word, and digits
// and punctuation are no words.
TEST(CombiWords, CountsWordsAndMarksThoseWithZuv) {
  struct TCase {
    const char* line;
    int words;
    int32_t mask;
  };
  for (const TCase& c : {TCase{"о чём", 2, 2}, TCase{"всё-таки", 2, 1}, TCase{"\\0 лет", 1, 0},
                         TCase{"Ёж, ёлка и её", 4, 0b1011}, TCase{"12, 34!", 0, 0}}) {
    const TCombiWordsInfo info = AnalyzeCombiWords(c.line);
    EXPECT_EQ(info.WordCount, c.words) << c.line;
    EXPECT_EQ(info.ZuvMask, c.mask) << c.line;
  }
}

// Thirty-three ё-words: the count goes on, but only 32 bits exist, so all are set and the 33rd
// word gets none.
TEST(CombiWords, WordsPastTheMaskHaveNoBit) {
  std::string line;
  for (int k = 0; k < 33; ++k)
    line += "ёж ";
  const TCombiWordsInfo info = AnalyzeCombiWords(line);
  EXPECT_EQ(info.WordCount, 33);
  EXPECT_EQ(static_cast<uint32_t>(info.ZuvMask), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace zuv
