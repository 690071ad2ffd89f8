// Combination analysis through the word window: the candidate phrases of the oldest word,
// their search, and the verdicts a find gives to the words of the window.
#include <gtest/gtest.h>

#include "core/WordBuffer.h"
#include "tests/core/EngineFixture.h"

namespace zuv {
namespace {

TEST(WordWindow, DigitsToMarker) {
  EXPECT_EQ(DigitsToMarker("125 лет"), "\\0 лет");
  EXPECT_EQ(DigitsToMarker("1 и 22, 333"), "\\0 и \\0, \\0");
  EXPECT_EQ(DigitsToMarker("лет"), "лет");
  EXPECT_EQ(DigitsToMarker(""), "");
}

TEST(WordWindow, GetBitReadsTheLow16Bits) {
  EXPECT_EQ(GetBit(2, 0), 0);
  EXPECT_EQ(GetBit(2, 1), 1);
  EXPECT_EQ(GetBit(0xFFFF, 15), 1);
  EXPECT_EQ(GetBit(0xFFFF, 16), 0);
}

class WordWindowFixture : public EngineFixture {
 protected:
  WordWindowFixture() {
    EngineOptions.CombiWords1 = true;
    AddDicLines({"всё?", "ещё", "лёт?", "тёр", "чём?"});
  }
  void Fill(const std::vector<std::pair<std::string, std::string>>& sepsAndWords) {
    int pos = 0;
    for (const auto& [sep, word] : sepsAndWords) {
      engine.WordBuffer.Add(pos, word, sep);
      pos += static_cast<int>(sep.size() + word.size());
    }
  }
};

TEST_F(WordWindowFixture, CandidatesGrowWordByWordFromTheWordAndFromItsSeparator) {
  AddCombinations({"о чём"});
  Fill({{" 12 ", "лет"}, {"-", "таки"}, {" ", "все"}, {", ", "Ещё"}});
  bool stop = false;
  engine.ProcessOldestWord(stop);
  const std::vector<std::string> candidates = {
      "лет",           "12 лет",            // the word, and with its separator
      "лет-",          "12 лет-",           // each stage with the next separator
      "лет-таки",      "12 лет-таки",       // one more word
      "лет-таки все",  "12 лет-таки все",   // up to WordsBufferLength words
      "лет-таки все,", "12 лет-таки все,",  // the newest word adds only its separator
  };
  EXPECT_EQ(engine.WordBuffer.Candidates.Items(), candidates);
}

TEST_F(WordWindowFixture, ANumberBeforeTheWordIsFoundThroughTheMarker) {
  AddCombinations({"\\0 лет"});
  // The first "лет" starts no combination and is asked; the second follows a number.
  EXPECT_EQ(Run("таки лет 125 лет", {arZuv}), "таки лёт 125 лет");
  EXPECT_EQ(Asked(), std::vector<std::string>{"лет/лёт"});
  EXPECT_EQ(engine.CombiDecisionCount, 1);
  EXPECT_EQ(combi.UseCounts[0], 1);
}

TEST_F(WordWindowFixture, AVerdictTravelsWithItsWord) {
  AddCombinations({"о чём"});
  // The find for "о" decides the "чем" after it, which starts no combination itself.
  EXPECT_EQ(Run("о чем"), "о чём");
  EXPECT_TRUE(host.Questions.empty());
  EXPECT_EQ(engine.CombiDecisionCount, 1);
  EXPECT_EQ(combi.UseCounts[0], 1);
}

TEST_F(WordWindowFixture, ALaterFindRewritesTheVerdicts) {
  // The find for "о" gives "все" ё; the find for "чем" is one word long and takes that
  // verdict away again, so "все" is asked.
  AddCombinations({"о чём- всё", "чём-"});
  EXPECT_EQ(Run("о чем- все", {arYe}), "о чём- все");
  EXPECT_EQ(Asked(), std::vector<std::string>{"все/всё"});
  // Without the second combination the first one decides "все".
  combi.Clear();
  host.Questions.clear();
  AddCombinations({"о чём- всё"});
  EXPECT_EQ(Run("о чем- все"), "о чём- всё");
  EXPECT_TRUE(host.Questions.empty());
}

TEST_F(WordWindowFixture, ACombinationOfFullLengthNeedsItsFirstWordOldest) {
  AddCombinations({"ещё о чём"});
  EXPECT_EQ(Run("еще о чем"), "ещё о чём");
  EXPECT_TRUE(host.Questions.empty());
  // The separator after the last of WordsBufferLength words comes from the window's extra
  // place.
  combi.Clear();
  AddCombinations({"о чём всё-"});
  EXPECT_EQ(Run("о чем все-таки"), "о чём всё-таки");
  EXPECT_TRUE(host.Questions.empty());
}

TEST_F(WordWindowFixture, AWindowWithoutYeLooksNothingUp) {
  AddCombinations({"и так"});
  Run("и так далее");
  EXPECT_EQ(engine.LastCombiIndex, -1);
  EXPECT_TRUE(engine.LastCombiKey.empty());
  EXPECT_EQ(combi.UseCounts[0], 0);
}

TEST_F(WordWindowFixture, TheBareWordIsNeverLookedUp) {
  // Such a line is refused by the loader; were it there, it must still not match.
  combi.YeTexts.push_back("еще");
  combi.ZuvTexts.push_back("ещё");
  combi.WordCounts.Add(1);
  combi.ZuvMasks.Add(0);
  combi.UseCounts.Add(0);
  EXPECT_EQ(Run("еще"), "ещё");
  EXPECT_EQ(engine.CombiDecisionCount, 0);
}

}  // namespace
}  // namespace zuv
