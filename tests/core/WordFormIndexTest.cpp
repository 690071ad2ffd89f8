// The pass's hash index must answer every key exactly as the binary searches do, also on
// lists whose order is broken (a key the search misses stays missed) and with equal
// neighbours; and the pass must keep those answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/DicLoader.h"
#include "core/DicOrder.h"
#include "core/Letters.h"
#include "core/WordFormIndex.h"
#include "tests/core/EngineFixture.h"
#include "tests/core/RecordingHost.h"

namespace zuv {
namespace {

using Texts = std::vector<std::string>;

// The key itself and the case forms a text may carry.
Texts KeyForms(const std::string& key) {
  Texts forms = {key, LowerCaseWord(key), UpperCaseWord(key), KeepFirstLowerRest(key)};
  if (!key.empty()) {
    std::string capital = LowerCaseWord(key);
    capital[0] = static_cast<char>(UpperChar(static_cast<unsigned char>(capital[0])));
    forms.push_back(capital);
  }
  return forms;
}

// Counts the keys on which the index and the binary searches disagree, naming the first.
int Disagreements(const Texts& list, const Texts& keys, std::string* first = nullptr) {
  TWordFormIndex index;
  index.Sync(list);
  int count = 0;
  for (const std::string& key : keys) {
    const bool same = index.FindSorted(key) == FindSorted(list, key, CompareWords) &&
                      index.FindWordForm(key) == FindWordForm(list, key);
    if (!same && count++ == 0 && first) *first = key;
  }
  return count;
}

Texts AllForms(const Texts& list, Texts extra) {
  for (const std::string& item : list)
    for (const std::string& form : KeyForms(item))
      extra.push_back(form);
  return extra;
}

struct IndexCase {
  const char* name;
  Texts list;
};

class WordFormIndexTable : public ::testing::TestWithParam<IndexCase> {};

TEST_P(WordFormIndexTable, AnswersAsTheBinarySearch) {
  const Texts& list = GetParam().list;
  const Texts keys = AllForms(list, {"", "а", "я", "ёж", "еж", "Ёж", "все", "нет-такого"});
  std::string first;
  EXPECT_EQ(Disagreements(list, keys, &first), 0) << "first differing key: " << first;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, WordFormIndexTable,
    ::testing::Values(IndexCase{"Empty", {}}, IndexCase{"One", {"все"}},
                      IndexCase{"Sorted", {"Алеша", "Все", "все", "еж", "елка", "Левин", "полет"}},
                      // "д" at 1 lies before a smaller key: the halving passes it by.
                      IndexCase{"OrderBreakMissesAKey", {"а", "д", "б", "е", "ж"}},
                      IndexCase{"EqualNeighbours", {"о чем", "о чем", "о чем", "таки", "таки"}},
                      IndexCase{"CaseVariants", {"ВСЕ", "Все", "все", "ЕЩЕ", "еще"}},
                      IndexCase{"EmptyKey", {"", "а", "б"}},
                      IndexCase{"Reversed", {"я", "ю", "э", "ь", "ы", "ъ", "щ", "ш", "ч"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordFormIndex, TheOrderBreakCaseReallyMissesAKey) {
  // Guards the table: the binary search must miss "д" for the case to show anything.
  EXPECT_EQ(FindSorted({"а", "д", "б", "е", "ж"}, "д", CompareWords), -1);
}

// Random lists over a few letters, sorted and then disturbed by swaps and copies, with
// random keys: whatever the binary search finds or misses, the index does the same.
TEST(WordFormIndex, AgreesOnRandomListsWithBreaksAndDuplicates) {
  const std::string letters[] = {"а", "е", "ё", "ж", "А", "Е", "Ё", "Ж", " ", "-"};
  std::mt19937 random(20261215);
  auto randomText = [&] {
    std::string text;
    for (int n = static_cast<int>(random() % 4); n >= 0; --n)
      text += letters[random() % std::size(letters)];
    return text;
  };
  int disagreements = 0;
  for (int round = 0; round < 300; ++round) {
    Texts list(1 + random() % 40);
    for (std::string& item : list)
      item = randomText();
    std::sort(list.begin(), list.end(),
              [](const std::string& a, const std::string& b) { return CompareWords(a, b) < 0; });
    for (int k = static_cast<int>(random() % 4); k > 0; --k)
      std::swap(list[random() % list.size()], list[random() % list.size()]);
    if (random() % 2) list[random() % list.size()] = list[random() % list.size()];
    Texts keys = AllForms(list, {});
    for (int k = 0; k < 40; ++k)
      keys.push_back(randomText());
    disagreements += Disagreements(list, keys);
  }
  EXPECT_EQ(disagreements, 0);
}

TEST(WordFormIndex, AgreesOnEveryKeyOfTheDeliveredDictionary) {
  const std::string file = std::string(ZUV_DATA_DIR) + "/zuv.dat";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no delivered dictionary";
  TDic dic;
  TRecordingHost host;
  std::string name = file;
  ReadDic(dic, name, host);
  ASSERT_GT(dic.WordFormCount(), 0);
  Texts keys = AllForms(dic.YeWords, {});
  for (const std::string& word : dic.ZuvWords)
    keys.push_back(word);
  EXPECT_EQ(Disagreements(dic.YeWords, keys), 0);
}

TEST(WordFormIndex, FollowsTheListItWasSyncedWith) {
  Texts list = {"а", "б", "в"};
  TWordFormIndex index;
  index.Sync(list);
  EXPECT_EQ(index.FindSorted("б"), 1);
  list[1] = "г";  // same size, another text: the next sync rebuilds
  index.Sync(list);
  EXPECT_EQ(index.FindSorted("б"), -1);
  EXPECT_EQ(index.FindSorted("г"), FindSorted(list, "г", CompareWords));
  const TWordFormIndex copy = index;  // a copy answers for the same list
  EXPECT_EQ(copy.FindSorted("г"), index.FindSorted("г"));
  index.Reset();
  EXPECT_EQ(index.FindSorted("а"), -1);
}

class IndexedPass : public EngineFixture {};

// A pass over a dictionary with an order break keeps what the binary search misses, and
// follows a dictionary changed between passes.
TEST_F(IndexedPass, KeepsWhatTheBinarySearchMisses) {
  // Keys а, дед, б, ель, жёлудь: "дед" sits before a smaller key and is never found.
  AddDicLines({"а", "дёд", "б", "ёль", "жёлудь"});
  ASSERT_EQ(FindWordForm(dic.YeWords, "дед"), -1);
  EXPECT_EQ(Run("дед ель желудь"), "дед ёль жёлудь");
  dic.Clear();
  AddDicLines({"дёд"});
  EXPECT_EQ(Run("дед ель"), "дёд ель");
}

}  // namespace
}  // namespace zuv
