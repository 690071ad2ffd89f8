// The built-in test, headless: the eight passes of the testing runner over the test text,
// answered from the script, must leave exactly the expected lines. This is the engine's
// acceptance test.
#include <gtest/gtest.h>

#include "core/TestData.h"
#include "core/TestPasses.h"
#include "tests/core/EngineFixture.h"

namespace zuv {
namespace {

class TestingMode : public EngineFixture {
 protected:
  TestingMode() {
    // The fixed settings of testing mode.
    EngineOptions.Mark1 = true;
    EngineOptions.FastScroll1 = false;
    EngineOptions.ProposeLast1 = false;
    BuildTestText(pane, engine.Testing);
    engine.Testing.UseTestAnswers = true;
    ReadTestingDic(dic, dictionaryFile, host);
    ReadTestingCombiDic(combi, combiDictionaryFile, host);
  }

  std::string dictionaryFile, combiDictionaryFile;
};

TEST_F(TestingMode, BuildsTheTestTextAndTheScript) {
  ASSERT_EQ(pane.LineCount(), 22);
  const TTestScript& script = engine.Testing;
  ASSERT_EQ(script.TestExpected.size(), 22u);
  for (int i : {0, 15, 21})
    EXPECT_EQ(script.TestExpected[i], pane.Line(i)) << "line " << i;
  EXPECT_EQ(pane.Line(10), "чем о  чем  О   ЧЕМ о\t\xA0 чем");
  EXPECT_EQ(pane.Line(10).size(), 27u);
  EXPECT_EQ(script.TestExpected[10].size(), 27u);

  const std::vector<int8_t> answers = {1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0,
                                       0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1};
  EXPECT_EQ(script.TestAnswers.Items(), answers);
  const std::vector<int8_t> sections = {14, 15, 16, 17, 18, 19, 20};
  EXPECT_EQ(script.TestSections.Items(), sections);

  // Only «Еще» of line 14 is formatted; the caret is back at the start.
  const int word = pane.LineIndex(14) + 14;
  for (int offset = 0; offset < pane.TextLength(); ++offset) {
    const TCharFormat f = pane.CharFormatAt(offset);
    const bool inWord = offset >= word && offset < word + 3;
    EXPECT_EQ(f.Color, inWord ? clGreen : clBlack) << offset;
    EXPECT_EQ(f.Size, inWord ? 30 : pane.DefaultFormat().Size) << offset;
    EXPECT_EQ(f.Bold, inWord) << offset;
  }
  EXPECT_EQ(pane.SelStart(), 0);
  EXPECT_EQ(pane.SelLength(), 0);

  // A second build gives the same, not doubled.
  BuildTestText(pane, engine.Testing);
  EXPECT_EQ(pane.LineCount(), 22);
  EXPECT_EQ(engine.Testing.TestAnswers.Count(), 23);
  EXPECT_EQ(engine.Testing.TestSections.Count(), 7);
  EXPECT_EQ(pane.CharFormatAt(word).Size, 30);
}

TEST_F(TestingMode, LoadsTheTestDictionaries) {
  EXPECT_EQ(dic.RuleCount(), 4);
  EXPECT_EQ(dic.WordFormCount(), 7);
  EXPECT_EQ(combi.Count(), 4);
  EXPECT_EQ(dictionaryFile, "***");
  EXPECT_EQ(combiDictionaryFile, "***");
  EXPECT_TRUE(host.Errors.empty());
  const std::vector<std::string> calls = {"enable ZuvBegin1", "enable ZuvPos1",
                                          "disable ClearUserSel1", "enable CombiWords1"};
  EXPECT_EQ(host.Calls, calls);
}

TEST_F(TestingMode, EightPassesLeaveTheExpectedLines) {
  const TStringVector expected = engine.Testing.TestExpected;
  const int failing = RunTestPasses(pane, engine.Testing, [this] { RunFromCaret(); });

  EXPECT_EQ(failing, -1);
  ASSERT_EQ(pane.LineCount(), 22);
  for (int i = 0; i < 22; ++i)
    EXPECT_EQ(pane.Line(i), expected[i]) << "line " << i;
  EXPECT_EQ(engine.Testing.TestAnswerIndex, 23);
  EXPECT_TRUE(host.Questions.empty()) << "a question went past the script";
  EXPECT_TRUE(engine.Testing.TestExpected.empty());
  EXPECT_TRUE(host.Errors.empty());

  // «Ещё» keeps its 30 points, bold and green; only its rewritten ё is blue.
  const int word = pane.LineIndex(14) + 14;
  for (int i = 0; i < 3; ++i) {
    const TCharFormat f = pane.CharFormatAt(word + i);
    EXPECT_EQ(f.Size, 30) << i;
    EXPECT_TRUE(f.Bold) << i;
    EXPECT_EQ(f.Color, i == 2 ? clBlue : clGreen) << i;
  }

  // The option marks the last pass left.
  EXPECT_FALSE(EngineOptions.AlwaysAsk1);
  EXPECT_TRUE(EngineOptions.CheckZuv1);
  EXPECT_FALSE(EngineOptions.NoVarOnly1);
  EXPECT_FALSE(EngineOptions.VarOnly1);
  EXPECT_FALSE(EngineOptions.CombiWords1);
  EXPECT_TRUE(EngineOptions.FBFormat1);
}

TEST_F(TestingMode, AWrongLineIsReportedAndSelected) {
  // Line 17 expects «привет», which the answer е writes; answering ё leaves «привёт».
  engine.Testing.TestAnswers.SetItem(19, 1);
  const int failing = RunTestPasses(pane, engine.Testing, [this] { RunFromCaret(); });
  EXPECT_EQ(failing, 17);
  EXPECT_EQ(pane.SelStart(), pane.LineIndex(17));
  EXPECT_EQ(pane.SelLength(), static_cast<int>(pane.Line(17).size()));
}

}  // namespace
}  // namespace zuv
