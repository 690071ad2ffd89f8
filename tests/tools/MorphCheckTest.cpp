// The check of the word-form rules against data: what it counts on a small rule table, its
// word list, and the delivered rules on what the project ships (zuv.dat and the list
// tools/check-morphs.sh wrote from aspell-ru), with no aspell-ru needed.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/DicFile.h"
#include "dicedit/MorphFile.h"
#include "tools/morphcheck/CheckList.h"
#include "tools/morphcheck/MorphCheck.h"
#include "tools/morphcheck/WordSet.h"

namespace zuv::morphcheck {
namespace {

TMorphRules Rules(const std::vector<std::string>& lines) {
  TMorphRules rules;
  ParseMorphRules(lines, rules);
  return rules;
}

// The verb rule offered for a noun and a pronoun in -ём: нёт is no word, while нет is one;
// every form counts, those without ё judged by the words without ё (несу is one, ну is not
// in this list).
TEST(MorphCheck, CountsWrongYeFormsSharesAndWordsWithoutARule) {
  const TMorphRules rules = Rules({"=v", "verb:[нс]ём:2:у,ёшь,ёт,ём", "noun:ёр:2:ёр,ёра,ёрам"});
  const TWordSet zuv(std::vector<std::string>{"несём", "несёшь", "несёт", "актёр", "актёра"});
  const TWordSet ye(std::vector<std::string>{"нет", "несет", "несу"});
  std::set<std::string> asked;
  const TMorphCheck check = CheckMorphRules(
      rules, {"несём", "нём", "актёр", "Актёр", "ёлка"},
      [&](const std::string& f) { return zuv.Contains(f); },
      [&](const std::string& f) {
        asked.insert(f);
        return ye.Contains(f);
      });
  EXPECT_EQ(check.Words, 5);
  EXPECT_EQ(check.NoRule, std::vector<std::string>{"ёлка"});
  EXPECT_EQ(check.WrongYe, std::vector<std::string>{"нёт (нём)"});
  ASSERT_EQ(check.Rules.size(), 2u);
  // несу несёшь несёт несём are words, ну нёшь нёт нём are not.
  EXPECT_EQ(check.Rules[0].FirstFor, 2);
  EXPECT_EQ(check.Rules[0].Forms, 8);
  EXPECT_EQ(check.Rules[0].Words, 4);
  EXPECT_EQ(check.Rules[0].Share(), 50.0);
  // Актёрам is looked up in small letters too, and is no word either way.
  EXPECT_EQ(check.Rules[1].Forms, 6);
  EXPECT_EQ(check.Rules[1].Words, 4);
  // What the list must say: the forms without ё and the е-spellings of the unknown ё-forms.
  EXPECT_EQ(asked,
            (std::set<std::string>{"Актерам", "актерам", "нем", "нет", "нешь", "несу", "ну"}));
}

TEST(MorphCheck, TheWordListReadsBackAndRefusesAWordOutsideItsSections) {
  TCheckList list;
  list.Collected = {"Артём", "всё"};
  list.YeWords = {"нет"};
  list.NotYeWords = {"огнешь"};
  list.ZuvWords = {"учён"};
  TCheckList read;
  std::string error;
  ASSERT_TRUE(ReadCheckList(FormatCheckList("made by\na test", list), read, error)) << error;
  EXPECT_EQ(read.Collected, list.Collected);
  EXPECT_EQ(read.YeWords, list.YeWords);
  EXPECT_EQ(read.NotYeWords, list.NotYeWords);
  EXPECT_EQ(read.ZuvWords, list.ZuvWords);
  EXPECT_FALSE(ReadCheckList("# header\r\nслово\r\n", read, error));
  EXPECT_EQ(error, "line 2: a word outside the sections");
}

// The word-form dialog offers the first fitting rule, and Enter writes its ё-forms into the
// dictionary: none of them may turn a word written with е wrong, and at least nine in ten of
// each rule's forms, with ё or without, must be words.
TEST(MorphCheck, TheDeliveredRulesGiveNoWrongYeFormAndMostlyWords) {
  std::vector<std::string> ruleLines;
  ASSERT_TRUE(LoadMorphFile(ZUV_DATA_DIR "/morphs.dat", ruleLines));
  TMorphRules rules;
  ParseMorphRules(ruleLines, rules);
  std::string dicText, listText, error;
  ASSERT_TRUE(ReadDicFileBytes(ZUV_DATA_DIR "/zuv.dat", dicText));
  ASSERT_TRUE(ReadDicFileBytes(ZUV_MORPHCHECK_DIR "/check-words.txt", listText));
  TCheckList list;
  ASSERT_TRUE(ReadCheckList(listText, list, error)) << error;

  int unlisted = 0;
  const TMorphCheck check = CheckAgainstList(rules, ZuvForms(dicText), list, unlisted);
  EXPECT_EQ(unlisted, 0) << "the list was written for other rules: run tools/check-morphs.sh";
  EXPECT_GT(check.Words, 60000);
  // Most words get a rule: a user who adds a word of a common class finds its forms.
  EXPECT_LE(check.NoRuleShare(), 45.0);
  EXPECT_EQ(check.WrongYe, std::vector<std::string>{});
  for (int r = 0; r < rules.Count(); ++r) {
    const TRuleFigures& figures = check.Rules[static_cast<size_t>(r)];
    if (figures.FirstFor > 0) {
      EXPECT_GE(figures.Share(), 90.0) << rules.Labels[r] << " [" << rules.Patterns[r] << "]";
    }
  }
}

}  // namespace
}  // namespace zuv::morphcheck
