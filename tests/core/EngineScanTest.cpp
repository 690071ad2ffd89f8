// The pass: how lines are cut into words and separators, where it stops, the Escape poll,
// the end of the text with the word window, and combi.log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "tests/core/EngineFixture.h"
#include "tests/core/SpecialFiles.h"
#include "tests/core/TempDicFolder.h"
#include "tests/support/Watchdog.h"

namespace zuv {
namespace {

class EngineScan : public EngineFixture {
 protected:
  EngineScan() {
    AddDicLines({"всё?", "ещё", "тёр", "чём?"});
    AddCombinations({"всё-таки", "о чём", "Тер-"});
  }
};

struct TScanCase {
  const char* name;
  bool combiWords;
  std::string text;
  std::string expected;
};

void PrintTo(const TScanCase& c, std::ostream* out) {
  *out << c.name;
}

class EngineScanTable : public EngineScan, public ::testing::WithParamInterface<TScanCase> {};

TEST_P(EngineScanTable, LeavesTheExpectedText) {
  const TScanCase& c = GetParam();
  EngineOptions.CombiWords1 = c.combiWords;
  // Questions are answered е, which no case here expects to need.
  EXPECT_EQ(Run(c.text, {arYe, arYe, arYe}), c.expected);
  EXPECT_TRUE(host.Questions.empty()) << Asked().front();
}

INSTANTIATE_TEST_SUITE_P(
    Scan, EngineScanTable,
    ::testing::Values(
        // The hyphen at a line's end is the separator before the next line's first word.
        TScanCase{"HyphenAcrossLineBreak", true, "все-\r\nтаки", "всё-\r\nтаки"},
        // A line break right after a word counts as one blank: "о" and "чем" make "о чём".
        TScanCase{"LineBreakAfterWordIsABlank", true, "о\r\nчем", "о\r\nчём"},
        // Tab, no-break space and space collapse to the one space of the combination.
        TScanCase{"BlanksCollapse", true, "о\t\xA0 чем", "о\t\xA0 чём"},
        TScanCase{"CapitalsThroughLowerForm", true, "О   ЧЕМ", "О   ЧЁМ"},
        // The flush's empty word carries the hyphen after the last word of the text.
        TScanCase{"SeparatorAtTheEndOfText", true, "Тер-", "Тер-"},
        TScanCase{"SmallLetterMissesCapitalEntry", true, "тер-бизалян", "тёр-бизалян"},
        TScanCase{"WithoutWindowEveryCandidate", false, "еще, еще\r\nЕЩЕ", "ещё, ещё\r\nЕЩЁ"},
        TScanCase{"DigitsAndLatinSeparate", false, "12еще3Zеще", "12ещё3Zещё"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineScan, ACombinationDecidesWithoutAQuestion) {
  // Without the combination "все" is asked; "всё-таки" decides it without a question.
  EngineOptions.CombiWords1 = false;
  EXPECT_EQ(Run("все-таки", {arZuv}), "всё-таки");
  EXPECT_EQ(Asked(), std::vector<std::string>{"все/всё"});
  host.Questions.clear();
  EngineOptions.CombiWords1 = true;
  EXPECT_EQ(Run("все-таки"), "всё-таки");
  EXPECT_TRUE(host.Questions.empty());
}

TEST_F(EngineScan, StartColumnBeyondTheFirstLine) {
  pane.SetText("еще\r\nеще еще");
  engine.ScanText(0, 10);
  EXPECT_EQ(pane.Text(), "еще\r\nещё ещё");
  pane.SetText("еще еще\r\nеще");
  engine.ScanText(0, 3);  // from the middle of the first word: "е" is a word of one letter
  EXPECT_EQ(pane.Text(), "еще ещё\r\nещё");
}

TEST_F(EngineScan, FictionBookMarkerEndsThePass) {
  const std::string text = "С форматом FB: <BINARY ...> еще\r\nеще";
  EXPECT_EQ(Run(text), "С форматом FB: <BINARY ...> ещё\r\nещё");
  EngineOptions.FBFormat1 = true;
  EXPECT_EQ(Run(text), text);
  // Any mix of capital and small Latin letters; the letters before the marker still count.
  EXPECT_EQ(Run("еще <bInArY> еще\r\nеще"), "ещё <bInArY> еще\r\nеще");
  // A marker before the start column is not seen.
  pane.SetText("<BINARY> еще\r\nеще");
  engine.ScanText(0, 3);
  EXPECT_EQ(pane.Text(), "<BINARY> ещё\r\nещё");
}

TEST_F(EngineScan, EscapeIsPolledAfterEveryCandidateWord) {
  host.EscapeAtPoll = 2;
  EXPECT_EQ(Run("дом еще дом еще еще"), "дом ещё дом ещё еще");
  // Words without е are no candidates without the word window, and are not polled.
  EXPECT_EQ(host.EscapePolls, 2);
}

TEST_F(EngineScan, EscapeIsPolledAfterEveryWordThroughTheWindow) {
  EngineOptions.CombiWords1 = true;
  host.EscapeAtPoll = 6;
  // The window holds four words, so the sixth word read decides the second "еще".
  EXPECT_EQ(Run("еще дом еще дом дом дом еще еще"), "ещё дом ещё дом дом дом еще еще");
  EXPECT_EQ(host.EscapePolls, 6);
}

TEST_F(EngineScan, ThePassShowsItsBeginningAndItsEnd) {
  Run("еще");
  ASSERT_GE(host.Calls.size(), 3u);
  EXPECT_EQ(host.Calls.front(), "wait escape released");
  EXPECT_EQ(host.Calls[1], "editor busy");
  EXPECT_EQ(host.Calls.back(), "editor idle");
  // At the start, after the one letter, at the end.
  EXPECT_EQ(host.StatusCount, 3);
  EXPECT_NE(host.StatusText.find("Новых \"Ё/Е\": 1/0"), std::string::npos);
}

class CombiLogWriting : public EngineScan {
 protected:
  CombiLogWriting() {
    EngineOptions.CombiWords1 = true;
    CombiLogFile = folder.PathOf("combi.log");
  }
  std::string LogText() const {
    std::ifstream in(CombiLogFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  TTempDicFolder folder;
};

TEST_F(CombiLogWriting, OneLinePerFindAppended) {
  CombiLog = true;
  // One find decides "о" and "чем": one line, written at the first decided word ("чем",
  // since "о" has one letter). A second pass appends.
  Run("о чем");
  EXPECT_EQ(LogText(), "о чем\r\n");
  Run("все-таки");
  EXPECT_EQ(LogText(), "о чем\r\nвсе-таки\r\n");
}

TEST_F(CombiLogWriting, NothingIsWrittenWhileItIsOff) {
  Run("о чем все-таки");
  EXPECT_FALSE(std::filesystem::exists(CombiLogFile));
  EXPECT_TRUE(engine.LastCombiKey.empty());
}

// A log that cannot be written, or is no file that keeps lines (a FIFO would wait for a
// reader for good), ends the pass at the first line, without waiting.
TEST_F(CombiLogWriting, AnUnwritableLogEndsThePassCleanly) {
  CombiLog = true;
  const TWatchdog watchdog(kHangLimit, "a pass logging to a special file");
  const TSpecialFile fifo(TSpecialKind::Fifo, folder.PathOf("fifo.log"));
  const TSpecialFile device(TSpecialKind::Device, folder.PathOf("device.log"));
  ASSERT_TRUE(fifo.Made() && device.Made());
  const std::pair<std::string, std::string> logs[] = {
      {folder.PathOf("missing-folder/combi.log"), "нет такой папки или файла"},
      {folder.PathOf(""), "это папка"},
      {fifo.Path(), SpecialKindReason(TSpecialKind::Fifo)},
      {device.Path(), SpecialKindReason(TSpecialKind::Device)}};
  for (const auto& [log, reason] : logs) {
    SCOPED_TRACE(log);
    CombiLogFile = log;
    engine.NewZuvCount = 0;
    EXPECT_EQ(Run("о чем еще все-таки"), "о чём еще все-таки");
    // The pass closes as usual, then says why it stopped.
    const std::vector<std::string> tail(host.Calls.end() - 2, host.Calls.end());
    EXPECT_EQ(tail[0], "editor idle");
    EXPECT_EQ(tail[1],
              "error: Не удаётся записать файл \"" + log + "\": " + reason + "; ёфикация прервана");
    EXPECT_NE(host.StatusText.find("Новых \"Ё/Е\": 1/0"), std::string::npos);
  }
}

}  // namespace
}  // namespace zuv
