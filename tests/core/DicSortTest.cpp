// Sorting a dictionary below its header and subtracting another from it.
#include "core/DicSort.h"

#include <gtest/gtest.h>

#include <random>

#include "core/DicOrder.h"

namespace zuv {
namespace {

TEST(DicSort, HeaderStaysTheRestIsSorted) {
  // The leading run of comments and blank lines stays in place. Lines after it are sorted, so
  // "#mid" moves ahead of the rule and the words.
  TDicLines lines = {"#hdr", "#x", "", "ёж", "*рублёв*", "#mid", "Ёлка"};
  SortDicLines(lines);
  EXPECT_EQ(lines, (TDicLines{"#hdr", "#x", "", "#mid", "*рублёв*", "ёж", "Ёлка"}));
  // A list made only of comments is all header and is left as it is.
  TDicLines comments = {"#b", "#a"};
  SortDicLines(comments);
  EXPECT_EQ(comments, (TDicLines{"#b", "#a"}));
  // '*' has a lower ASCII value than '?', so the rule line goes first.
  TDicLines rule = {"полёт?", "полёт*?"};
  SortDicLines(rule);
  EXPECT_EQ(rule, (TDicLines{"полёт*?", "полёт?"}));
}

// For each subtrahend line, at most one line that is exactly equal is removed. The other lines
// keep their order.
TEST(DicSort, SubtractRemovesExactLinesAtTheirPlace) {
  struct Case {
    const char* name;
    TDicLines work;
    TDicLines subtrahend;
    TDicLines expected;
  };
  // "YeIsNotZuv" and "CaseCounts" show that the match must be byte-exact, even where the search
  // comparison calls the lines equal.
  const Case cases[] = {
      {"AfterEveryLine", {"всё", "ёж"}, {"яблоко"}, {"всё", "ёж"}},
      {"All", {"всё", "ёж", "ёлка"}, {"ёлка", "всё", "ёж"}, {}},
      {"YeIsNotZuv", {"все"}, {"всё"}, {"все"}},
      {"CaseCounts", {"все"}, {"Все"}, {"все"}},
      {"OnePerOccurrence", {"ёж", "ёж", "ёж"}, {"ёж", "ёж"}, {"ёж"}},
      {"FromAnEmptyList", {}, {"ёж"}, {}},
      // Only the line the search lands on is compared.
      {"OnlyTheLineFound", {"все", "всё"}, {"всё", "все"}, {"всё"}},
  };
  for (const Case& c : cases) {
    TDicLines work = c.work;
    SubtractDicLines(work, c.subtrahend);
    EXPECT_EQ(work, c.expected) << c.name;
  }
}

// The removal by rank must search exactly as a binary search over the shrinking list does.
TEST(DicSort, SubtractAgreesWithTheSearchOverTheShrinkingList) {
  // A fixed seed keeps every round reproducible when a failure is reported.
  std::mt19937 random(15);
  const TDicLines words = {"а", "б", "в", "ёж", "еж", "Ёж", "ж", "я"};
  for (int round = 0; round < 200; ++round) {
    TDicLines work, subtrahend;
    for (int i = 0; i < 30; ++i)
      work.push_back(words[random() % words.size()]);
    // Odd rounds sort the work list and even rounds leave it unsorted, so the search over an
    // unsorted list is pinned as well.
    if (round % 2) SortDicLines(work);
    for (int i = 0; i < 20; ++i)
      subtrahend.push_back(words[random() % words.size()]);
    TDicLines expected = work;
    for (const std::string& line : subtrahend) {
      const int n = static_cast<int>(expected.size());
      // Reference model: search the current, already shrunk list with CompareIgnoringZuv, and
      // erase only when the line found is exactly equal.
      const int p = FindInsertPos(expected, 0, n - 1, line, CompareIgnoringZuv);
      if (p < n && expected[p] == line) expected.erase(expected.begin() + p);
    }
    SubtractDicLines(work, subtrahend);
    ASSERT_EQ(work, expected) << "round " << round;
  }
}

}  // namespace
}  // namespace zuv
