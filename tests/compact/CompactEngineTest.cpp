// The compact pass on the core's in-memory pane: what it changes, asks and counts.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "compact/CompactEngine.h"
#include "core/MemoryPane.h"

namespace zuvmini {
namespace {

class RecordingHost : public TCompactHost {
 public:
  const TCompactOptions& Options() const override { return options; }
  int AskChoice(const TCompactQuestion& question) override {
    questions.push_back(question);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question";
      return mrCancel;
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void SetStatusText(const std::string& text) override { status = text; }
  void ShowEditorBusy() override { ++busy; }
  void HideEditorBusy() override { --busy; }

  TCompactOptions options;
  std::deque<int> answers;
  std::vector<TCompactQuestion> questions;
  std::string status;
  int busy = 0;
};

class CompactEngineTest : public ::testing::Test {
 protected:
  void Load(const char* dictionary) { AddWordLists(dic, dictionary); }
  std::string Run(const char* text, int line = 0, int column = 1) {
    pane.SetText(text);
    engine.ScanLines(line, column);
    EXPECT_EQ(host.busy, 0);
    return pane.Text();
  }
  static std::string Counts(int zuv, int asked, int rule, int ye) {
    return "Новых \"Ё\": " + std::to_string(zuv) + " (в т.ч. с запросом " + std::to_string(asked) +
           ", по правилу " + std::to_string(rule) + "); новых \"Е\": " + std::to_string(ye);
  }

  TCompactDic dic;
  zuv::TMemoryPane pane;
  RecordingHost host;
  TCompactEngine engine{pane, host, dic};
};

TEST_F(CompactEngineTest, ACertainWordChangesSilentlyWithItsCapitalAndMark) {
  Load("ёлка\r\n");
  EXPECT_EQ(Run("Елка"), "Ёлка");
  EXPECT_EQ(pane.CharFormatAt(0).Color, zuv::clBlue);
  EXPECT_EQ(pane.CharFormatAt(1).Color, zuv::clBlack);
  EXPECT_TRUE(host.questions.empty());
  EXPECT_EQ(host.status, Counts(1, 0, 0, 0));

  host.options.Mark1 = false;
  EXPECT_EQ(Run("елка"), "ёлка");
  EXPECT_EQ(pane.CharFormatAt(0).Color, zuv::clBlack);
}

TEST_F(CompactEngineTest, WithoutProposeLastNothingChangesUnasked) {
  Load("ёлка\r\n");
  host.options.ProposeLast1 = false;
  host.options.AlwaysAsk1 = true;  // makes no difference then
  EXPECT_EQ(Run("Елка"), "Елка");
  EXPECT_TRUE(host.questions.empty());
  EXPECT_EQ(host.status, Counts(0, 0, 0, 0));
}

TEST_F(CompactEngineTest, AZuvWordNotInTheDictionaryIsOfferedBackToYe) {
  Load("ёлка\r\n");
  host.options.CheckZuv1 = true;
  host.answers = {mrNo};
  EXPECT_EQ(Run("Это всё"), "Это все");
  ASSERT_EQ(host.questions.size(), 1u);
  const TCompactQuestion& q = host.questions[0];
  EXPECT_EQ(q.Title, "Возможно, здесь должно быть \"Е\"");
  EXPECT_EQ(q.YeForm, "все");
  EXPECT_EQ(q.ZuvForm, "всё");
  EXPECT_TRUE(q.FocusYe);
  EXPECT_EQ(q.Context, "Это всё");
  EXPECT_EQ(q.Offset, 4);
  EXPECT_EQ(q.Length, 3);
  EXPECT_EQ(host.status, Counts(0, 0, 0, 1));
}

// The ё check of a word whose ё stands elsewhere than the dictionary's: the text gets the
// spelling answered (or decided), compared with the word as written, and the counts say what
// changed. The options that stand for a question (always ask) or for keeping what is written
// (no last answer proposed, only sure changes) hold for such a move as for any change.
TEST_F(CompactEngineTest, TheZuvCheckWritesTheChosenSpellingOverTheWordAsWritten) {
  const TCompactOptions plain;
  const struct {
    const char* name;
    const char* dictionary;
    TCompactOptions options;
    std::vector<int> answers;
    const char* text;
    std::string counts;
  } cases[] = {
      {"AnsweredYe", "трёхведёрный?\r\n", plain, {mrNo}, "Трехведерный", Counts(0, 0, 0, 1)},
      {"AnsweredZuv", "трёхведёрный?\r\n", plain, {mrYes}, "Трёхведёрный", Counts(1, 1, 0, 0)},
      {"Certain", "трёхведёрный\r\n", plain, {}, "Трёхведёрный", Counts(1, 0, 0, 0)},
      {"AsWrittenKept", "трехвёдерный?\r\n", plain, {mrYes}, "Трехвёдерный", Counts(0, 0, 0, 0)},
      {"Stopped", "трёхведёрный?\r\n", plain, {mrCancel}, "Трехвёдерный", Counts(0, 0, 0, 0)},
      {"CertainAlwaysAskedZuv",
       "трёхведёрный\r\n",
       {.AlwaysAsk1 = true},
       {mrYes},
       "Трёхведёрный",
       Counts(1, 1, 0, 0)},
      {"CertainAlwaysAskedYe",
       "трёхведёрный\r\n",
       {.AlwaysAsk1 = true},
       {mrNo},
       "Трехведерный",
       Counts(0, 0, 0, 1)},
      {"CertainNoLastProposed",
       "трёхведёрный\r\n",
       {.ProposeLast1 = false},
       {},
       "Трехвёдерный",
       Counts(0, 0, 0, 0)},
      {"CertainNoLastProposedAlwaysAsk",
       "трёхведёрный\r\n",
       {.AlwaysAsk1 = true, .ProposeLast1 = false},
       {},
       "Трехвёдерный",
       Counts(0, 0, 0, 0)},
      {"AskedOnlySureChanges",
       "трёхведёрный?\r\n",
       {.NoVarOnly1 = true},
       {},
       "Трехвёдерный",
       Counts(0, 0, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCompactDic caseDic;
    AddWordLists(caseDic, c.dictionary);
    zuv::TMemoryPane casePane;
    RecordingHost caseHost;
    caseHost.options = c.options;
    caseHost.options.CheckZuv1 = true;
    caseHost.answers.assign(c.answers.begin(), c.answers.end());
    TCompactEngine caseEngine{casePane, caseHost, caseDic};
    casePane.SetText("Трехвёдерный");
    caseEngine.ScanLines(0, 1);
    EXPECT_EQ(casePane.Text(), c.text);
    EXPECT_EQ(caseHost.status, c.counts);
    EXPECT_EQ(caseHost.questions.size(), c.answers.size());
    for (const TCompactQuestion& q : caseHost.questions) {
      EXPECT_EQ(q.YeForm, "Трехведерный");
    }
  }
}

TEST_F(CompactEngineTest, TheContextIsUpTo21CharactersBeforeAnd20AfterWithBlanksForBreaks) {
  Load("всё?\r\n");
  host.answers = {mrNo, mrNo};
  Run("0123456789abcdefghijklmnop все\r\n0123456789abcdefghijklmnop\r\nвсе");
  ASSERT_EQ(host.questions.size(), 2u);
  EXPECT_EQ(host.questions[0].Context, "6789abcdefghijklmnop все  0123456789abcdefgh");
  EXPECT_EQ(host.questions[0].Offset, 21);
  // At the end of the text: nothing after the word.
  EXPECT_EQ(host.questions[1].Context, "789abcdefghijklmnop  все");
  EXPECT_EQ(host.questions[1].Offset, 21);
}

TEST_F(CompactEngineTest, AskedEntriesRememberTheirLastAnswerForTheFocus) {
  Load("всё?\r\n");
  host.answers = {mrYes, mrNo, mrYes};
  EXPECT_EQ(Run("все все"), "всё все");
  Run("все");
  ASSERT_EQ(host.questions.size(), 3u);
  EXPECT_TRUE(host.questions[0].FocusYe);  // first question of the entry: keep е
  EXPECT_FALSE(host.questions[1].FocusYe);
  EXPECT_TRUE(host.questions[2].FocusYe);  // across passes too
  EXPECT_EQ(host.questions[0].Title, "Выберите верный вариант");
  EXPECT_EQ(dic.WordAnswer[0], zuv::lcZuv);
  // Each pass counts from zero.
  EXPECT_EQ(host.status, Counts(1, 1, 0, 0));
}

TEST_F(CompactEngineTest, AStopKeepsWhatWasDoneAndLeavesTheRest) {
  Load("всё?\r\nёлка\r\nещё\r\n");
  host.answers = {mrCancel};
  EXPECT_EQ(Run("еще елка все елка\r\nеще"), "ещё ёлка все елка\r\nеще");
  EXPECT_EQ(host.status, Counts(2, 0, 0, 0));
}

TEST_F(CompactEngineTest, RulesFitWhereTheDictionaryHasNoWordForm) {
  Load("ёлка\r\n*ёнок\r\nлёвин*?\r\n");
  host.answers = {mrYes};
  EXPECT_EQ(Run("Котенок Левины елка"), "Котёнок Лёвины ёлка");
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0].ZuvForm, "Лёвины");
  EXPECT_EQ(host.status, Counts(3, 1, 2, 0));
  EXPECT_EQ(dic.RuleAnswer[1], zuv::lcZuv);
}

// Which words reach the dictionary: only words of two letters or more, and only after a
// candidate letter of their line.
TEST_F(CompactEngineTest, OnlyCandidateWordsAreLookedUp) {
  Load("ё?\r\nёлка\r\nпалки?\r\n");
  host.answers = {mrNo};
  EXPECT_EQ(Run("палки е"), "палки е");  // палки: no candidate yet; е: one letter
  EXPECT_TRUE(host.questions.empty());
  EXPECT_EQ(Run("елки-палки"), "елки-палки");
  ASSERT_EQ(host.questions.size(), 1u);  // the hyphen ends елки; палки follows on the line
  EXPECT_EQ(host.questions[0].YeForm, "палки");
  EXPECT_EQ(Run("елка", 0, 2), "елка");  // from its second letter the scan sees лка
  EXPECT_EQ(Run(""), "");
  EXPECT_EQ(host.status, Counts(0, 0, 0, 0));
}

TEST_F(CompactEngineTest, OptionsTurnQuestionsIntoSkipsAndChangesIntoQuestions) {
  Load("всё?\r\nёлка\r\n");
  host.options.NoVarOnly1 = true;
  EXPECT_EQ(Run("все елка"), "все ёлка");
  EXPECT_TRUE(host.questions.empty());

  host.options.NoVarOnly1 = false;
  host.options.AlwaysAsk1 = true;
  host.answers = {mrNo};
  EXPECT_EQ(Run("елка"), "елка");
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0].Title, "Возможно, здесь должно быть \"Ё\"");
  EXPECT_FALSE(host.questions[0].FocusYe);
}

TEST_F(CompactEngineTest, TheExactSearchFindsEveryKeyOfAnOrderedList) {
  const char* keys[] = {"ба", "бв", "ва", "вб", "вв", "гг", "да"};
  for (int size = 0; size <= 7; ++size) {
    TCompactDic sized;
    sized.YeWords.assign(keys, keys + size);
    TCompactEngine search(pane, host, sized);
    for (int i = 0; i < size; ++i)
      EXPECT_EQ(search.FindExactWord(keys[i]), i) << size;
    EXPECT_EQ(search.FindExactWord("аа"), -1);
    EXPECT_EQ(search.FindExactWord("яя"), -1);
  }
}

}  // namespace
}  // namespace zuvmini

namespace zuvmini {
namespace {

// A run searches through an index; it must lose exactly the words the binary search loses
// where the file breaks the byte order.
TEST_F(CompactEngineTest, ARunFindsWhatTheBinarySearchFindsInABrokenOrder) {
  Load("ёлка\r\nёж\r\nещё\r\n");
  EXPECT_EQ(engine.FindExactWord("елка"), -1);
  EXPECT_EQ(Run("елка еж еще"), "елка ёж ещё");
}

}  // namespace
}  // namespace zuvmini
