// The replacement: only changed letters are rewritten (formatting inside a word survives),
// marked and recorded for undo when asked; the per-entry statistics; the run summary.
#include <gtest/gtest.h>

#include "core/RunSummary.h"
#include "tests/core/EngineFixture.h"

namespace zuv {
namespace {

class Replacement : public EngineFixture {
 protected:
  Replacement() { AddDicLines({"*рублёв*", "всё?", "ещё", "трёхведёрный"}); }
  TColor ColorAt(int offset) const { return pane.CharFormatAt(offset).Color; }
};

TEST_F(Replacement, OnlyTheChangedLetterIsRewrittenAndMarked) {
  pane.SetText("еще");
  pane.SetSelStart(0);
  pane.SetSelLength(3);
  TCharFormat rich;
  rich.Color = clGreen;
  rich.Size = 30;
  rich.Bold = true;
  pane.SetSelFormat(rich, fmColor | fmSize | fmBold);
  engine.ScanText(0, 1);
  EXPECT_EQ(pane.Text(), "ещё");
  EXPECT_EQ(ColorAt(0), clGreen);
  EXPECT_EQ(ColorAt(1), clGreen);
  TCharFormat marked = rich;
  marked.Color = clBlue;
  EXPECT_EQ(pane.CharFormatAt(2), marked);
  EXPECT_EQ(engine.NewZuvCount, 1);
  EXPECT_EQ(engine.AskedZuvCount, 0);
  EXPECT_TRUE(host.UndoRecords.empty());  // not asked
  EXPECT_NE(std::find(host.Calls.begin(), host.Calls.end(), "enable ClearStat1"), host.Calls.end());
}

TEST_F(Replacement, WithoutMarkingTheColourStays) {
  EngineOptions.Mark1 = false;
  Run("еще");
  EXPECT_EQ(ColorAt(2), clBlack);
}

TEST_F(Replacement, AnAskedWordLeavesOneUndoRecordPerLetter) {
  EngineOptions.AlwaysAsk1 = true;
  pane.SetText("а трехведерный");
  pane.SetSelStart(4);  // the first е red, the second as it is
  pane.SetSelLength(1);
  pane.SetSelColor(clRed);
  host.Answers = {arZuv};
  engine.ScanText(0, 1);
  EXPECT_EQ(pane.Text(), "а трёхведёрный");
  ASSERT_EQ(host.UndoRecords.size(), 2u);
  const auto& first = host.UndoRecords[0];
  EXPECT_EQ(first.WordStart, 2);
  EXPECT_EQ(first.CharPos, 4);
  EXPECT_EQ(first.OldChar, 'е');
  EXPECT_EQ(first.OldColor, clRed);
  EXPECT_EQ(first.OldWord, "трехведерный");
  EXPECT_EQ(first.NewWord, "трёхведёрный");
  EXPECT_EQ(host.UndoRecords[1].CharPos, 9);
  EXPECT_EQ(host.UndoRecords[1].OldColor, clBlack);
  EXPECT_EQ(engine.NewZuvCount, 2);
  EXPECT_EQ(engine.AskedZuvCount, 2);
}

TEST_F(Replacement, AnAnsweredYeCountsAsAskedYe) {
  EngineOptions.CheckZuv1 = true;
  Run("привёт", {arYe});
  EXPECT_EQ(pane.Text(), "привет");
  EXPECT_EQ(engine.NewYeCount, 1);
  EXPECT_EQ(engine.AskedYeCount, 1);
  EXPECT_EQ(host.UndoRecords.size(), 1u);
}

TEST_F(Replacement, EntryStatistics) {
  EngineOptions.CheckZuv1 = true;
  // Word form 1 "ещё": found written otherwise and changed, then found as the dictionary has it.
  Run("еще ещё");
  EXPECT_EQ(dic.WordWasNotSo[1], 1);
  EXPECT_EQ(dic.WordWasSo[1], 1);
  EXPECT_EQ(dic.WordSoDelta[1], 1);
  // Word form 0 "всё": found as the dictionary has it and answered е.
  Run("всё", {arYe});
  EXPECT_EQ(dic.WordWasSo[0], 1);
  EXPECT_EQ(dic.WordSoDelta[0], -1);
  // The rule: written with its ё and kept, written with е and changed.
  Run("двухрублёвый двухрублевый");
  EXPECT_EQ(dic.RuleWasSo[0], 1);
  EXPECT_EQ(dic.RuleWasNotSo[0], 1);
  EXPECT_EQ(dic.RuleSoDelta[0], 1);
  // A word nothing knows: no entry counts, its letters still count.
  const int yeBefore = engine.NewYeCount;
  Run("привёт", {arYe});
  EXPECT_EQ(engine.NewYeCount, yeBefore + 1);
  EXPECT_EQ(dic.WordWasSo[1] + dic.WordWasNotSo[1], 2);
}

struct TSummaryCase {
  const char* name;
  TRunCounts counts;
  bool collect;
  int64_t elapsedMs, timeMs;
  char separator;
  std::string text;
};

void PrintTo(const TSummaryCase& c, std::ostream* out) {
  *out << c.name;
}

class RunSummaryTable : public ::testing::TestWithParam<TSummaryCase> {};

TEST_P(RunSummaryTable, Text) {
  const TSummaryCase& c = GetParam();
  EXPECT_EQ(FormatRunSummary(c.counts, c.collect, c.elapsedMs, c.timeMs, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Summaries, RunSummaryTable,
    ::testing::Values(
        TSummaryCase{"NoTimeYet",
                     {},
                     false,
                     0,
                     0,
                     '.',
                     "Новых \"Ё/Е\": 0/0 (в т.ч. с запросом 0/0); словосочетаний: 0; время: "
                     "0.00 с; скорость: 0 замен/с"},
        TSummaryCase{"Counts",
                     {7, 2, 3, 1, 4},
                     false,
                     1500,
                     1504,
                     ',',
                     "Новых \"Ё/Е\": 7/2 (в т.ч. с запросом 3/1); словосочетаний: 4; время: "
                     "1,50 с; скорость: 6 замен/с"},
        // 5 letters in 2 s: 2.5 rounds to 2; 7 in 2 s: 3.5 rounds to 4.
        TSummaryCase{"HalfDown",
                     {5, 0, 0, 0, 0},
                     false,
                     2000,
                     2000,
                     '.',
                     "Новых \"Ё/Е\": 5/0 (в т.ч. с запросом 0/0); словосочетаний: 0; время: "
                     "2.00 с; скорость: 2 замен/с"},
        TSummaryCase{"HalfUp",
                     {4, 3, 0, 0, 0},
                     false,
                     2000,
                     2000,
                     '.',
                     "Новых \"Ё/Е\": 4/3 (в т.ч. с запросом 0/0); словосочетаний: 0; время: "
                     "2.00 с; скорость: 4 замен/с"},
        TSummaryCase{"Collecting",
                     {13, 5, 0, 0, 0},
                     true,
                     250,
                     255,
                     '.',
                     "Найдено новых Ё: 13; время: 0.26 с; скорость: 52 Ё/с"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Replacement, TheSummaryCountsSinceTheResetAndTimesTheRun) {
  int64_t now = 1000;
  engine.Clock = [&now] { return now; };
  Run("еще еще");  // the clock stands still: no time, no speed
  EXPECT_EQ(host.StatusText,
            "Новых \"Ё/Е\": 2/0 (в т.ч. с запросом 0/0); словосочетаний: 0; время: "
            "0.00 с; скорость: 0 замен/с");
  // A later collecting run reports the letters of the earlier one too.
  EngineOptions.CheckZuv1 = true;
  EngineOptions.CollectMode = true;
  engine.StartTime = now;
  pane.SetText("привёт");
  now += 1000;
  engine.ScanText(0, 1);
  EXPECT_EQ(host.StatusText, "Найдено новых Ё: 3; время: 1.00 с; скорость: 3 Ё/с");
}

TEST(RunSummary, DecimalSeparatorOfTheCLocale) {
  EXPECT_EQ(SystemDecimalSeparator(), '.');
}

}  // namespace
}  // namespace zuv
