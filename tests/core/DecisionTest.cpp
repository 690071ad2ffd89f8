// The decision for each word: which words are asked, what the question shows and proposes,
// what the options change, and what an answer leaves behind.
#include <gtest/gtest.h>

#include "tests/core/EngineFixture.h"

namespace zuv {
namespace {

class Decision : public EngineFixture {
 protected:
  Decision() {
    EngineOptions.CheckZuv1 = true;
    AddDicLines({"полёт*?", "всё?", "ещё", "трёхведёрный"});
  }
};

struct TOptionCase {
  const char* name;
  bool varOnly, noVarOnly, alwaysAsk;
  std::vector<std::string> asked;  // е form / ё form of each question, answered е
  std::string expected;
};

void PrintTo(const TOptionCase& c, std::ostream* out) {
  *out << c.name;
}

class DecisionOptions : public Decision, public ::testing::WithParamInterface<TOptionCase> {};

TEST_P(DecisionOptions, AskAndSkipAsTheOptionsSay) {
  const TOptionCase& c = GetParam();
  EngineOptions.VarOnly1 = c.varOnly;
  EngineOptions.NoVarOnly1 = c.noVarOnly;
  EngineOptions.AlwaysAsk1 = c.alwaysAsk;
  EXPECT_EQ(Run("все еще привёт дед", {arYe, arYe, arYe}), c.expected);
  EXPECT_EQ(Asked(), c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Options, DecisionOptions,
    ::testing::Values(
        TOptionCase{
            "Plain", false, false, false, {"все/всё", "привет/привёт"}, "все ещё привет дед"},
        // Only the questions: the unasked entry is skipped, the doubtful ё still asked.
        TOptionCase{
            "VarOnly", true, false, false, {"все/всё", "привет/привёт"}, "все еще привет дед"},
        // Only the unconditional replacements: asked entries and doubtful ё are skipped.
        TOptionCase{"NoVarOnly", false, true, false, {}, "все ещё привёт дед"},
        // Every replacement is confirmed; a word nothing knows has nothing to confirm.
        TOptionCase{"AlwaysAsk",
                    false,
                    false,
                    true,
                    {"все/всё", "еще/ещё", "привет/привёт"},
                    "все еще привет дед"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Decision, AQuestionShowsTheWordSelectedAndMarksDoubtfulWords) {
  EngineOptions.AlwaysAsk1 = true;
  pane.SetText("все еще");
  std::vector<TColor> backColors;
  host.OnAsk = [&](const TQuestion&) {
    EXPECT_EQ(pane.SelLength(), 3);
    backColors.push_back(pane.CharFormatAt(pane.SelStart()).BackColor);
    return arZuv;
  };
  engine.ScanText(0, 1);
  EXPECT_EQ(pane.Text(), "всё ещё");
  ASSERT_EQ(host.Questions.size(), 2u);
  // "все" is an asked entry; "еще" would have been written without asking.
  EXPECT_FALSE(host.Questions[0].ProbablyZuv);
  EXPECT_TRUE(host.Questions[1].ProbablyZuv);
  EXPECT_EQ(backColors, (std::vector<TColor>{clNone, clAqua}));
  EXPECT_EQ(pane.CharFormatAt(4).BackColor, clWhite);
  EXPECT_EQ(pane.SelLength(), 0);
}

TEST_F(Decision, AnUnconfirmedZuvIsAskedWithoutAlwaysAnswers) {
  Run("привёт", {arYe});
  ASSERT_EQ(host.Questions.size(), 1u);
  const TQuestion& q = host.Questions[0];
  EXPECT_EQ(q.YeText, "привет");
  EXPECT_EQ(q.ZuvText, "привёт");
  EXPECT_TRUE(q.ProbablyYe);
  EXPECT_FALSE(q.StrangeZuv);
  EXPECT_TRUE(q.FocusYe);
  EXPECT_TRUE(q.NoAlways);
}

TEST_F(Decision, ZuvInTheWrongPlace) {
  // The е answer writes the dictionary's placement with the word's capitals.
  EXPECT_EQ(Run("Трехвёдерный трёхведёрный", {arYe}), "Трёхведёрный трёхведёрный");
  ASSERT_EQ(host.Questions.size(), 1u);
  const TQuestion& q = host.Questions[0];
  EXPECT_TRUE(q.ProbablyYe);
  EXPECT_TRUE(q.StrangeZuv);
  EXPECT_EQ(q.YeText, "Трёхведёрный");
  EXPECT_EQ(q.ZuvText, "Трехвёдерный");
  EXPECT_FALSE(q.NoAlways);  // a word form; the question itself hides them for ProbablyYe
}

TEST_F(Decision, TheLastAnswerIsProposedNextTime) {
  Run("все все", {arZuv, arZuv});
  ASSERT_EQ(host.Questions.size(), 2u);
  EXPECT_TRUE(host.Questions[0].FocusYe);  // never answered, no ё in the word
  EXPECT_FALSE(host.Questions[1].FocusYe);
  EXPECT_EQ(dic.WordAnswer[0], lcZuv);
  // Without the option the focus follows the word as written.
  EngineOptions.ProposeLast1 = false;
  host.Questions.clear();
  Run("все", {arZuv});
  EXPECT_TRUE(host.Questions[0].FocusYe);
  // A rule remembers its answer too.
  Run("полет", {arYe});
  EXPECT_EQ(dic.RuleAnswer[0], lcYe);
  EXPECT_TRUE(host.Questions.back().NoAlways);
}

TEST_F(Decision, AlwaysAnswersHoldForTheWordForm) {
  EXPECT_EQ(Run("все Все все", {arZuvAll}), "всё Всё всё");
  EXPECT_EQ(host.Questions.size(), 1u);
  EXPECT_EQ(dic.WordAlways[0], lcZuv);
  EXPECT_NE(std::find(host.Calls.begin(), host.Calls.end(), "enable ClearUserSel1"),
            host.Calls.end());
  // No always-choice for a rule: the plain answer applies.
  host.Calls.clear();
  EXPECT_EQ(Run("полет полет", {arYeAll, arZuv}), "полет полёт");
  EXPECT_EQ(host.Questions.size(), 3u);
  EXPECT_EQ(std::find(host.Calls.begin(), host.Calls.end(), "enable ClearUserSel1"),
            host.Calls.end());
}

TEST_F(Decision, CancelAndUndoStopThePass) {
  EXPECT_EQ(Run("еще все еще", {arCancel}), "ещё все еще");
  EXPECT_FALSE(engine.UndoRequested);
  EXPECT_EQ(Run("еще все еще", {arUndo}), "ещё все еще");
  EXPECT_TRUE(engine.UndoRequested);
  EXPECT_EQ(dic.WordAnswer[0], lcNone);  // no answer to remember
}

TEST_F(Decision, ScriptedAnswersComeFirst) {
  engine.Testing.UseTestAnswers = true;
  engine.Testing.TestAnswers.Add(1);
  engine.Testing.TestAnswers.Add(0);
  EXPECT_EQ(Run("все все все", {arZuv}), "всё все всё");
  EXPECT_EQ(engine.Testing.TestAnswerIndex, 2);
  EXPECT_EQ(host.Questions.size(), 1u);  // the third question is put for real
}

TEST_F(Decision, TheContextAroundTheWord) {
  ContextAddLetters = 20;
  pane.SetText("дом, все\r\nсорок два символа после слова все, и ещё немного");
  host.OnAsk = [](const TQuestion&) { return arYe; };
  engine.ScanText(0, 1);
  ASSERT_EQ(host.Questions.size(), 2u);
  // Near the start the context begins at 0; line breaks become spaces, one for one.
  EXPECT_EQ(host.Questions[0].Context, "дом, все  сорок два символа п");
  EXPECT_EQ(host.Questions[0].WordOffset, 5);
  EXPECT_EQ(host.Questions[0].WordLength, 3);
  // Elsewhere: 20 characters before, the word, and up to 21 after (here the text ends).
  EXPECT_EQ(host.Questions[1].Context, "символа после слова все, и ещё немного");
  EXPECT_EQ(host.Questions[1].WordOffset, 20);
}

TEST_F(Decision, TheCollectingPassGathersUnconfirmedZuvWords) {
  EngineOptions.CollectMode = true;
  const std::string text = "привёт ещё Трехвёдерный все";
  EXPECT_EQ(Run(text), text);
  EXPECT_TRUE(host.Questions.empty());
  EXPECT_EQ(host.WordEditorLines, (std::vector<std::string>{"привёт", "Трехвёдерный"}));
  EXPECT_EQ(engine.NewZuvCount, 2);
  EXPECT_EQ(host.StatusText.rfind("Найдено новых Ё: 2; время: ", 0), 0u);
}

}  // namespace
}  // namespace zuv
