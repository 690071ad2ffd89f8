/*
 * Pins the orders that the dictionary comparisons define and the binary searches built on them.
 * Comparison cases are rows naming their function, so a failure points at the comparison involved.
 * A counting comparison bounds the work of a search for an absent key, and an index-based variant
 * compares list items in place.
 */
#include "core/DicOrder.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

// The name travels with the function pointer so that failure messages can say which comparison
// failed.
struct CompareCase {
  TCompareFunc compare;
  const char* name;
  const char* a;
  const char* b;
  int expected;
};

TEST(DicOrder, Comparisons) {
  const CompareCase cases[] = {
      {CompareWords, "CompareWords", "", "", 0},
      {CompareWords, "CompareWords", "", "а", -1},
      {CompareWords, "CompareWords", "а", "", 1},
      {CompareWords, "CompareWords", "Все", "все", -1},
      {CompareWords, "CompareWords", "все", "Все", 1},
      {CompareWords, "CompareWords", "ВСЕ", "Все", -1},
      {CompareWords, "CompareWords", "ёж", "еж", -1},
      {CompareWords, "CompareWords", "Ё", "ё", -1},
      {CompareWords, "CompareWords", "Qwe", "qwe", -1},
      {CompareWords, "CompareWords", "все", "всех", -1},
      {CompareWords, "CompareWords", "Все", "всех", -1},  // length before the case tie-break
      {CompareWords, "CompareWords", "я", "а", 1},        // unsigned bytes
      {CompareWords, "CompareWords", "a b", "a-b", -1},   // blank before hyphen
      {CompareWords, "CompareWords", "9", "z", -1},
      {CompareWords, "CompareWords", "z", "а", -1},
      {CompareIgnoringZuv, "CompareIgnoringZuv", "ёж", "еж", 0},
      {CompareIgnoringZuv, "CompareIgnoringZuv", "Ёж", "еж", -1},
      {CompareIgnoringZuv, "CompareIgnoringZuv", "ЁЖ", "Еж", -1},
      {CompareDicEntries, "CompareDicEntries", "всё?", "все", 0},
      {CompareDicEntries, "CompareDicEntries", "все??", "все?", 1},
      {CompareDicEntriesLower, "CompareDicEntriesLower", "Всё?", "все", 0},
  };
  for (const CompareCase& c : cases)
    EXPECT_EQ(c.compare(c.a, c.b), c.expected) << c.name << "(" << c.a << ", " << c.b << ")";
}

// Items are compared by index: "ёж" at 0 equals "еж" at 1 with ё ignored, and "Еж" at 2 comes
// first because it is a capital.
TEST(DicOrder, CompareIgnoringZuvItems) {
  const TStringVector list = {"ёж", "еж", "Еж"};
  EXPECT_EQ(CompareIgnoringZuvItems(list, 0, 1), 0);
  EXPECT_EQ(CompareIgnoringZuvItems(list, 2, 0), -1);
}

// Counts how often a comparison was called, so a search cannot read past its list unseen.
int gCalls = 0;
// The result is passed through unchanged, so only the count tells this apart from CompareWords.
int CountingCompare(std::string_view a, std::string_view b) {
  ++gCalls;
  return CompareWords(a, b);
}

TEST(DicOrder, FindSorted) {
  const TStringVector none;
  // An empty list or an absent key gives -1.
  EXPECT_EQ(FindSorted(none, "а", CompareWords), -1);
  EXPECT_EQ(FindSorted({"а"}, "а", CompareWords), 0);
  const TStringVector list = {"б", "в", "г", "д", "е"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(FindSorted(list, list[i], CompareWords), i);
  // Two misses on five items within 10 calls in total: a search that stepped past either end would
  // need more.
  gCalls = 0;
  EXPECT_EQ(FindSorted(list, "а", CountingCompare), -1);
  EXPECT_EQ(FindSorted(list, "я", CountingCompare), -1);
  EXPECT_LE(gCalls, 10);
  // The first and last items are tried before halving: with equal items the ends win.
  const TStringVector same = {"а", "а", "а"};
  EXPECT_EQ(FindSorted(same, "а", CompareWords), 0);
  EXPECT_EQ(FindSorted({"а", "б", "б"}, "б", CompareWords), 2);
}

TEST(DicOrder, FindWordForm) {
  // A capitalised entry matches its own spelling and the all-capitals form, but not the small
  // form.
  const TStringVector names = {"Левин"};
  EXPECT_EQ(FindWordForm(names, "Левин"), 0);
  EXPECT_EQ(FindWordForm(names, "ЛЕВИН"), 0);
  EXPECT_EQ(FindWordForm(names, "левин"), -1);
  // An all-small entry matches all three casings.
  const TStringVector all = {"все"};
  for (const char* w : {"все", "Все", "ВСЕ"})
    EXPECT_EQ(FindWordForm(all, w), 0) << w;
  EXPECT_EQ(FindWordForm({"МакДак"}, "МакДак"), -1);  // capital after the first letter
}

// hi is allowed to reach the list size. A key equal to an item gives that item's index, a key
// below all gives lo, and "г" gives 2 with hi either 1 or 2.
TEST(DicOrder, FindInsertPos) {
  const TStringVector list = {"а", "в"};
  const std::tuple<int, int, const char*, int> cases[] = {
      {0, 2, "б", 1}, {0, 2, "в", 1}, {0, 2, "г", 2}, {0, 2, "0", 0},
      {0, 1, "г", 2}, {0, 1, "а", 0}, {0, 1, "б", 1}};
  for (const auto& [lo, hi, key, expected] : cases)
    EXPECT_EQ(FindInsertPos(list, lo, hi, key, CompareWords), expected)
        << key << " " << lo << ".." << hi;
  const TStringVector none;
  // An empty list gives 0 whether hi is -1 or 0.
  EXPECT_EQ(FindInsertPos(none, 0, -1, "а", CompareWords), 0);
  EXPECT_EQ(FindInsertPos(none, 0, 0, "а", CompareWords), 0);
}

}  // namespace
}  // namespace zuv
