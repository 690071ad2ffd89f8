// The rule index gives what the search rule by rule gives, on rules whose ё stands where
// the index cannot read four letters around it, on capitals, repeated stems and stems that
// fit in more than one place; it rebuilds when the rules change.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/DicLines.h"
#include "core/Letters.h"
#include "core/RuleIndex.h"
#include "core/RuleMatch.h"

namespace zuv {
namespace {

struct TRules {
  TStringVector Bodies, Prefix, Suffix;
  explicit TRules(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      const TRuleLine rule = ParseRuleLine(line);
      Bodies.push_back(rule.Stem);
      Prefix.push_back(rule.Prefix);
      Suffix.push_back(rule.Suffix);
    }
  }
};

const std::vector<std::string> kLines = {
    "*изменённ*",  "трёх*", "*съёмка",   "полёт*?",   "Лёвин*", "ёж*",
    "*рублёв*",    "*",     "*ёё*",      "*нёбн",     "*ab*",   "*менённ*",
    "*сохранённ*", "зёрн*", "**полёт**", "*изменён*", "Ёлк*",   "*звёздочн*"};

const char* const kKeys[] = {"неизмененный",
                             "измененный",
                             "изменен",
                             "трехзвездочный",
                             "трех",
                             "Трехлетний",
                             "ТРЕХ",
                             "киносъемка",
                             "съемка",
                             "съемками",
                             "полет",
                             "Полет",
                             "ПОЛЕТ",
                             "Левина",
                             "левин",
                             "ежик",
                             "еж",
                             "двухрублевые",
                             "ДВУХРУБЛЕВЫЕ",
                             "ее",
                             "неее",
                             "небн",
                             "ab",
                             "xabx",
                             "замененный",
                             "несохраненная",
                             "сохраненн",
                             "зерно",
                             "озерн",
                             "Елка",
                             "елка",
                             "",
                             "е",
                             "полетполет",
                             "съемкасъемка",
                             "измененныйизмененный",
                             "сверхзвездочный",
                             "измененоизмененный",
                             "небнебн"};

TEST(RuleIndex, AgreesWithTheSearchRuleByRule) {
  const TRules rules(kLines);
  TRuleIndex index;
  index.Sync(rules.Bodies, rules.Prefix, rules.Suffix);
  for (const char* key : kKeys) {
    std::string expected, got;
    const int r = MatchRule(rules.Bodies, rules.Prefix, rules.Suffix, key, expected);
    EXPECT_EQ(index.Match(key, got), r) << key;
    EXPECT_EQ(got, expected) << key;
    if (r >= 0) {
      EXPECT_TRUE(index.MayFit(key)) << key;
    }

    // Every rule that fits on its own is reported, each once.
    std::multiset<int> each, all;
    for (size_t i = 0; i < kLines.size(); ++i) {
      const TRules one({kLines[i]});
      std::string ignored;
      if (MatchRule(one.Bodies, one.Prefix, one.Suffix, key, ignored) == 0)
        each.insert(static_cast<int>(i));
    }
    index.ForEachFit(key, [&all](int rule) { all.insert(rule); });
    EXPECT_EQ(all, each) << key;
  }
  EXPECT_TRUE(index.MayFit("xabx"));  // a stem without ё may stand anywhere
}

TEST(RuleIndex, MayFitTellsOnlyWordsThatNoRuleIsNear) {
  const TRules rules({"*изменённ*", "трёх*", "Лёвин*"});
  TRuleIndex index;
  index.Sync(rules.Bodies, rules.Prefix, rules.Suffix);
  for (const char* key : {"НЕИЗМЕНЕННЫЙ", "Трехлетний", "ЛЕВИНА", "левина"})
    EXPECT_TRUE(index.MayFit(key)) << key;
  for (const char* key : {"время", "переменный", "тре", "ТРЕ", "трес"})
    EXPECT_FALSE(index.MayFit(key)) << key;
}

// MayFit runs for nearly every word that no word form knows, so it says yes only where a stem
// stands in the word in some letter case: not where a word merely shares the four letters
// around an е with a stem (обменен has the letters of менённ around its second е).
TEST(RuleIndex, MayFitTellsExactlyTheWordsThatHoldAStemInSomeLetterCase) {
  std::vector<std::string> lines = {"*лё*", "*ёмкостн*"};
  for (const std::string& line : kLines)
    if (line.find("ab") == std::string::npos) lines.push_back(line);  // ab stands anywhere
  const TRules rules(lines);
  TRuleIndex index;
  index.Sync(rules.Bodies, rules.Prefix, rules.Suffix);
  std::vector<std::string> keys(std::begin(kKeys), std::end(kKeys));
  for (const char* key :
       {"обменен", "ОБМЕНЕН", "обмененный", "неизменный", "ИзМеНеННый", "поле", "Лес", "ле", "Е",
        "вместимость", "емкостный", "Емкостный", "трехх", "тре"})
    keys.push_back(key);
  for (const std::string& key : keys) {
    bool holdsStem = false;
    for (const std::string& stem : rules.Bodies)
      holdsStem =
          holdsStem || (!stem.empty() &&
                        LowerCaseWord(key).find(LowerCaseWord(ZuvToYe(stem))) != std::string::npos);
    EXPECT_EQ(index.MayFit(key), holdsStem) << key;
  }
}

TEST(RuleIndex, RebuildsWhenTheRulesChange) {
  TRules rules({"*изменённ*"});
  TRuleIndex index;
  index.Sync(rules.Bodies, rules.Prefix, rules.Suffix);
  std::string result;
  EXPECT_EQ(index.Match("неизмененный", result), 0);
  rules.Prefix[0].clear();  // now a start rule
  index.Sync(rules.Bodies, rules.Prefix, rules.Suffix);
  EXPECT_EQ(index.Match("неизмененный", result), -1);
  EXPECT_EQ(result, "");
  index.Sync({}, {}, {});
  EXPECT_EQ(index.Match("измененный", result), -1);
  EXPECT_FALSE(index.MayFit("измененный"));
}

}  // namespace
}  // namespace zuv
