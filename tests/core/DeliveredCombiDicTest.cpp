// The combination dictionary delivered beside the program (data/combi.dat) loads through the
// program's loader without a message, and with the delivered main dictionary its phrases
// decide the words they hold without a question.
#include <string>
#include <vector>

#include "core/CombiDicLoader.h"
#include "core/DicFile.h"
#include "core/DicLoader.h"
#include "tests/core/EngineFixture.h"

namespace zuv {
namespace {

class DeliveredCombiDic : public EngineFixture {
 protected:
  void SetUp() override {
    std::string dicFile = ZUV_DATA_DIR "/zuv.dat";
    ReadDic(dic, dicFile, host);
    std::string combiFile = ZUV_DATA_DIR "/combi.dat";
    ReadCombiDic(combi, combiFile, host);
    EngineOptions.CombiWords1 = true;
    // A question keeps е, so that a test sees both what was asked and what was written.
    host.OnAsk = [](const TQuestion&) { return arYe; };
  }
};

TEST_F(DeliveredCombiDic, LoadsEveryPhraseWithoutAMessage) {
  EXPECT_EQ(host.Errors, std::vector<std::string>{});
  std::string bytes;
  ASSERT_TRUE(ReadDicFileBytes(ZUV_DATA_DIR "/combi.dat", bytes));
  int phrases = 0;
  ForEachLine(bytes, [&](std::string_view line) { phrases += !IsCommentLine(line); });
  EXPECT_EQ(combi.Count(), phrases);
  EXPECT_GT(combi.Count(), 150);
}

struct TDecidedCase {
  const char* name;
  const char* text;
  const char* result;
  std::vector<std::string> asked;  // е-form/ё-form of each question
};

TEST_F(DeliveredCombiDic, DecidesThePhrasesItHolds) {
  const std::vector<TDecidedCase> cases = {
      {"ё after a preposition",
       "Я думал о нем и о чем-то еще.",
       "Я думал о нём и о чём-то ещё.",
       {}},
      {"ё in a set phrase", "Все равно это все-таки правда.", "Всё равно это всё-таки правда.", {}},
      {"е before a plural",
       "Все файлы и все они, кроме тех, что ко всем.",
       "Все файлы и все они, кроме тех, что ко всем.",
       {}},
      {"е after a comma", "Лучше поздно, чем никогда.", "Лучше поздно, чем никогда.", {}},
      {"the comma belongs to the phrase",
       "Это все, что есть, и все что есть.",
       "Это всё, что есть, и все что есть.",
       {"все/всё"}},
      {"a hyphen after the word",
       "Плащ темно-синий, а в лесу темно-темно.",
       "Плащ тёмно-синий, а в лесу темно-темно.",
       {}},
      {"a later phrase overrides an earlier one",
       "Он берет снял, а она берет зонт.",
       "Он берет снял, а она берёт зонт.",
       {}},
      {"a number before лет",
       "Прошло 25 лет, а не лет пять.",
       "Прошло 25 лет, а не лет пять.",
       {"лет/лёт"}},
  };
  for (const TDecidedCase& c : cases) {
    host.Questions.clear();
    EXPECT_EQ(Run(c.text), c.result) << c.name;
    EXPECT_EQ(Asked(), c.asked) << c.name;
  }
}

}  // namespace
}  // namespace zuv
