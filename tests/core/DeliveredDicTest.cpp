// The main dictionary delivered beside the program (data/zuv.dat) loads through the core's
// loader without a single message and holds what the program relies on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/DicFile.h"
#include "core/DicLoader.h"
#include "core/DicOrder.h"
#include "core/Engine.h"
#include "core/Letters.h"
#include "core/MemoryPane.h"
#include "core/RuleIndex.h"
#include "core/RuleMatch.h"
#include "tests/core/RecordingHost.h"

namespace zuv {
namespace {

class DeliveredDic : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dic_ = new TDic;
    std::string file = ZUV_DATA_DIR "/zuv.dat";
    ReadDic(*dic_, file, host_);
  }
  static void TearDownTestSuite() {
    delete dic_;
    dic_ = nullptr;
  }
  // Index of the word form the lookup finds for the word written with е, or -1.
  static int Find(const std::string& zuvWord) {
    return FindWordForm(dic_->YeWords, ZuvToYe(zuvWord));
  }

  static TDic* dic_;
  static TRecordingHost host_;
};

TDic* DeliveredDic::dic_ = nullptr;
TRecordingHost DeliveredDic::host_;

TEST_F(DeliveredDic, LoadsWithoutAnyMessage) {
  EXPECT_EQ(host_.Errors, std::vector<std::string>{});
  EXPECT_GT(dic_->WordFormCount(), 60000);
  EXPECT_GT(dic_->RuleCount(), 2000);  // made by the builder for prefixed forms and трёх-
}

// The word lists live beside the tests (tests/core/data), Windows-1251, one word a line.
std::vector<std::string> WordList(const std::string& name) {
  std::string bytes;
  EXPECT_TRUE(ReadDicFileBytes(ZUV_TEST_DATA_DIR "/" + name, bytes)) << name;
  std::vector<std::string> words;
  for (std::string& line : SplitLines(bytes))
    if (!line.empty()) words.push_back(std::move(line));
  EXPECT_FALSE(words.empty()) << name;
  return words;
}

TEST_F(DeliveredDic, AsksWhereTheYeSpellingIsAWordOfItsOwn) {
  for (const auto& [list, ask] :
       {std::pair{"delivered-asked.txt", 1}, std::pair{"delivered-not-asked.txt", 0}}) {
    for (const std::string& word : WordList(list)) {
      const int i = Find(word);
      ASSERT_GE(i, 0) << word;
      EXPECT_EQ(dic_->ZuvWords[i], word);
      EXPECT_EQ(dic_->WordAsk[i], ask) << word;
    }
  }
}

TEST_F(DeliveredDic, LeavesOutFormsThatAreNoWords) {
  for (const std::string& word : WordList("delivered-no-words.txt"))
    EXPECT_EQ(Find(word), -1) << word;
}

// What the engine's lookup says of a word written with е (word forms first, then rules).
enum class TVerdict { Written, Asked, Unknown };

TVerdict LookUp(TDic& dic, const std::string& zuvWord, std::string& result) {
  TMemoryPane pane;
  TRecordingHost host;
  TCombiWordsDic combi;
  TZuvEngine engine(pane, host, dic, combi);
  const TLookupResult found = engine.LookupWord(ZuvToYe(zuvWord));
  result = found.Result;
  if (found.Index < 0) return TVerdict::Unknown;
  return found.Ask ? TVerdict::Asked : TVerdict::Written;
}

TEST_F(DeliveredDic, WritesPrefixedFormsAndTryokhCompoundsThroughRules) {
  for (const std::string& word : WordList("delivered-by-rules.txt")) {
    EXPECT_LT(Find(word), 0) << word << " is a word form: the table tests no rule";
    std::string result;
    EXPECT_EQ(LookUp(*dic_, word, result), TVerdict::Written) << word;
    EXPECT_EQ(result, KeepFirstLowerRest(word)) << word;  // the capital comes back later
  }
}

// Asked where the е-spelling is a form of another verb (узнается, of узнаться) or a frequent
// abbreviation (мед.); written where it is no word (передается: передаться has передастся).
TEST_F(DeliveredDic, AsksVerbPairsAndAbbreviationsThatSpellAnotherWord) {
  for (const auto& [list, verdict] : {std::pair{"delivered-asked-pairs.txt", TVerdict::Asked},
                                      std::pair{"delivered-sure-pairs.txt", TVerdict::Written}}) {
    for (const std::string& word : WordList(list)) {
      std::string result;
      EXPECT_EQ(LookUp(*dic_, word, result), verdict) << word;
      EXPECT_EQ(result, word);
    }
  }
}

TEST_F(DeliveredDic, WritesNoYoIntoYeWordsThatACarelessRuleWouldHit) {
  for (const std::string& word : WordList("delivered-untouched.txt")) {
    std::string result;
    EXPECT_NE(LookUp(*dic_, word, result), TVerdict::Written) << word << " -> " << result;
  }
}

// Forms whose е-spelling is another word (вселенную, поешь, Алена of Ален), ё-forms that are
// no standard spelling (жёлудей, высосёт, заснежённый) or one of two (уменьшённый), and the
// abbreviation сем.: the pass leaves е or asks.
TEST_F(DeliveredDic, WritesNoYoWhereTheEWordIsAWordOrTheStandard) {
  for (const std::string& word : WordList("delivered-not-sure.txt")) {
    std::string result;
    EXPECT_NE(LookUp(*dic_, word, result), TVerdict::Written) << word;
  }
}

// Forms the spelling dictionary lacks whose ё is certain: listed words, compounds and
// prefixed forms, -остей, -ёмте, -ётесь.
TEST_F(DeliveredDic, WritesTheYoOfFormsTheSpellingDictionaryLacks) {
  for (const std::string& word : WordList("delivered-gaps.txt")) {
    std::string result;
    EXPECT_EQ(LookUp(*dic_, word, result), TVerdict::Written) << word;
    EXPECT_EQ(result, word);
  }
}

// The engine searches the delivered rules through an index; it must agree with the search
// rule by rule on the words of the dictionary, prefixed and cut short.
TEST_F(DeliveredDic, RuleIndexAgreesWithTheSearchRuleByRule) {
  TRuleIndex index;
  index.Sync(dic_->RuleBodies, dic_->RulePrefix, dic_->RuleSuffix);
  int fitted = 0;
  for (int i = 0; i < dic_->WordFormCount(); i += 13) {
    const std::string& key = dic_->YeWords[i];
    for (const std::string& word : {key, "не" + key, "пере" + key, key.substr(0, key.size() - 2),
                                    KeepFirstLowerRest("Не" + key)}) {
      std::string expected, got;
      const int r = MatchRule(dic_->RuleBodies, dic_->RulePrefix, dic_->RuleSuffix, word, expected);
      ASSERT_EQ(index.Match(word, got), r) << word;
      ASSERT_EQ(got, expected) << word;
      if (r >= 0) {
        ++fitted;
        EXPECT_TRUE(index.MayFit(word)) << word;
      }
    }
  }
  EXPECT_GT(fitted, 1000);
}

}  // namespace
}  // namespace zuv
