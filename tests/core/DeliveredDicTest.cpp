// The main dictionary delivered beside the program (data/zuv.dat) loads through the core's
// loader without a single message and holds what the program relies on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/DicFile.h"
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

}  // namespace
}  // namespace zuv
