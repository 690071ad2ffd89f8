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

  struct TDecidedCase {
    const char* name;
    const char* text;
    const char* result;
    std::vector<std::string> asked;  // е-form/ё-form of each question
  };

  void ExpectDecided(const std::vector<TDecidedCase>& cases) {
    for (const TDecidedCase& c : cases) {
      host.Questions.clear();
      EXPECT_EQ(Run(c.text), c.result) << c.name;
      EXPECT_EQ(Asked(), c.asked) << c.name;
    }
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
  ExpectDecided(cases);
}

// Phrases that would force the wrong letter where a word around them changes the reading: the
// window sees no word before a preposition, so «о чём» goes in only where «не» cannot precede
// it, and a longer phrase after тёмно- wins over the colour.
TEST_F(DeliveredCombiDic, LeavesYeWhereANeighbourChangesTheReading) {
  const std::vector<TDecidedCase> cases = {
      {"не before the preposition",
       "Вам не в чем себя упрекнуть, нам не о чем говорить, им не на чем сидеть.",
       "Вам не в чем себя упрекнуть, нам не о чем говорить, им не на чем сидеть.",
       {}},
      {"ни before the preposition",
       "Ни в чем не виноват, ни о чем не жалею.",
       "Ни в чём не виноват, ни о чём не жалею.",
       {}},
      {"a pronoun with -то after не",
       "Речь не о чем-то, а о чем-нибудь.",
       "Речь не о чём-то, а о чём-нибудь.",
       {}},
      {"where не cannot stand",
       "О чем он думал? Я знаю, о чем ты. В чем дело? На чем?",
       "О чём он думал? Я знаю, о чём ты. В чём дело? На чём?",
       {}},
      {"an ordinary object after the preposition is asked",
       "Думал о чем попало.",
       "Думал о чем попало.",
       {"чем/чём"}},
      {"the adverb before a particle or doubled",
       "Темно-то как! В лесу темно-претемно, а плащ темно-синий.",
       "Темно-то как! В лесу темно-претемно, а плащ тёмно-синий.",
       {}},
      {"жёлто- before a colour only",
       "Флаг желто-зеленый, а кругом желто-то как!",
       "Флаг жёлто-зелёный, а кругом желто-то как!",
       {"желто/жёлто"}},
      {"phrases kept for their common reading",
       "Он не берет трубку. Все равно приду. Это все, что есть.",
       "Он не берёт трубку. Всё равно приду. Это всё, что есть.",
       {}},
  };
  ExpectDecided(cases);
}

}  // namespace
}  // namespace zuv
