// The main dictionary delivered beside the program (data/zuv.dat) loads through the core's
// loader without a single message and holds what the program relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DicLoader.h"
#include "core/DicOrder.h"
#include "core/Letters.h"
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
  EXPECT_EQ(dic_->RuleCount(), 0);
}

TEST_F(DeliveredDic, AsksWhereTheYeSpellingIsAWordOfItsOwn) {
  const char* const asked[] = {"всё", "нёбо",        "осёл",   "берёт",   "лёт",
                               "чём", "слёз",        "мёл",    "сёл",     "падёж",
                               "нём", "совершённый", "узнаём", "признаём"};
  const char* const notAsked[] = {"ещё",    "её",     "ёлка",  "объём", "чёрный",
                                  "жёлтый", "идёт",   "приём", "счёт",  "четырёх",
                                  "трёх",   "вперёд", "шёл",   "нашёл", "днём"};
  for (const char* word : asked) {
    const int i = Find(word);
    ASSERT_GE(i, 0) << word;
    EXPECT_EQ(dic_->ZuvWords[i], word);
    EXPECT_EQ(dic_->WordAsk[i], 1) << word;
  }
  for (const char* word : notAsked) {
    const int i = Find(word);
    ASSERT_GE(i, 0) << word;
    EXPECT_EQ(dic_->ZuvWords[i], word);
    EXPECT_EQ(dic_->WordAsk[i], 0) << word;
  }
}

TEST_F(DeliveredDic, LeavesOutFormsThatAreNoWords) {
  for (const char* word : {"решёна", "чёлна", "размётка"})
    EXPECT_EQ(Find(word), -1) << word;
}

}  // namespace
}  // namespace zuv
