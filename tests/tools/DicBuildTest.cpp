// The dictionary builder on a small source that has each pitfall of the real one: an
// affix table that is a ё-table and an е-table in one, е-copies of ё-entries, homographs
// that only a copy holds, two placements of ё under one key, abbreviations, verbs whose
// unlisted reflexive spells another verb's ё-form, and stems a rule must not be made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tools/dicbuild/AffixTable.h"
#include "tools/dicbuild/WordEntries.h"
#include "tools/dicbuild/ZuvDatFile.h"
#include "tools/dicbuild/ZuvList.h"

namespace zuv::dicbuild {
namespace {

// S: the ё-table keeps "ный → а" off ё-stems, its е-twin does not (решёна).
// M: the ё-table adds ё, its е-twin writes the е-spelling (несем).
constexpr char kAffixes[] =
    "# comment\n"
    "SFX S Y 3\n"
    "SFX S   ный   а           [^ё]нный\n"
    "SFX S   ённый ена         ённый\n"
    "SFX S   ный   а           нный\n"
    "\n"
    "SFX M Y 2\n"
    "SFX M   ти    ём          [зс]ти\n"
    "SFX M   ти    ем          [зс]ти\n"
    "SFX J Y 1\n"
    "SFX J   о     а           о\n"
    "SFX O Y 1\n"
    "SFX O   ень   нем         ень\n"
    "SFX V Y 1\n"
    "SFX V   ть    ет          ать\n"
    "SFX E Y 1\n"
    "SFX E   ть    ет          еть\n";

constexpr char kEntries[] =
    "решённый/S\nрешенный/S\nданный/S\nнести/M\nнёбо/J\nнебо/J\nёлка\nелка\n"
    "двухвёдерный\nдвухведёрный\nчетырёхвесельный\nчетырёхвёсельный\nАЁК\nАлёша\n"
    "день/O\nднём\nразмётка\nразметка\nзагрёб\nЗагреб\n"
    "изменённый\nнеизменённый\nперегружённый\nперегруженная\n"
    "узнать/V\nузнаётся\nсметь/E\nсмеётся\nмёд\nсёк\n";

TZuvSource SmallSource() {
  TZuvSource source;
  std::string error;
  EXPECT_TRUE(ReadAffixTable(kAffixes, source.Affixes, error)) << error;
  source.Entries = ReadBaseEntries(kEntries);
  source.Homographs = ReadWordList("# real words\nнебо  # нёбо\n");
  source.NotHomographs = ReadWordList("днем\n");
  source.NotWords = ReadWordList("размётка\n");
  source.Abbreviations = ReadWordList("мед\nсек/-  # rare beside the abbreviation\n");
  return source;
}

TEST(DicBuild, WritesTheFormsOfTheZuvTableWithTheirQuestions) {
  TZuvFigures figures;
  const TZuvList list = BuildZuvList(SmallSource(), figures);
  std::string bytes, error;
  ASSERT_TRUE(FormatZuvDat("# header\n#\n", list, bytes, error)) << error;
  // The rules stand among the words in the dictionary editor's order: no *перегружённ*
  // (перегруженная is a word), no *неизменённ* (*изменённ* writes it already).
  EXPECT_EQ(bytes,
            "# header\r\n#\r\n"
            "*двухведёрн*\r\n"
            "*изменённ*\r\n"
            "*решённ*\r\n"
            "*четырёхвёсельн*\r\n"
            "Алёша\r\n"          // a proper name keeps its capital
            "двухведёрный\r\n"   // of two placements of ё the later one
            "днём\r\n"           // днем is listed as a mere е-spelling
            "ёлка\r\n"           // елка is a copy
            "загрёб?\r\n"        // Загреб at the start of a sentence
            "изменённый\r\n"     //
            "мёд?\r\n"           // мед. (медицинский)
            "нёба?\r\n"          // the homograph небо brings its forms
            "нёбо?\r\n"          //
            "неизменённый\r\n"   //
            "несём\r\n"          // no несем: the е-twin rule is left out
            "перегружённый\r\n"  //
            "решённый\r\n"       // no решёна; решена is a form without ё
            "смеётся\r\n"        // смеет is no perfective of a pair: no смеется
            "трёх*\r\n"          //
            "узнаётся?\r\n"  // узнается, of узнаться that Russian makes of узнать
            "четырёх*\r\n"          //
            "четырёхвёсельный\r\n"  // the form with more ё; no сёк, for сек.
  );
  EXPECT_EQ(figures.Entries, 30);
  EXPECT_EQ(figures.YeTableRules, 2);
  EXPECT_EQ(figures.CopyEntries, 4);  // решенный, небо, елка, разметка
  EXPECT_EQ(figures.Abbreviations, 1);
  EXPECT_EQ(figures.TwoPlacements, 2);
  EXPECT_EQ(figures.Forms, 16);
  EXPECT_EQ(figures.Asked, 5);
  EXPECT_EQ(figures.AskedAsVerbPair, 1);
  EXPECT_EQ(figures.AskedAsAbbreviation, 1);
  EXPECT_EQ(figures.LeftOutAsAbbreviation, 1);
  EXPECT_EQ(figures.RuleCandidates, 8);
  EXPECT_EQ(figures.RulesFittingYeWords, 1);
  EXPECT_EQ(figures.RulesCovered, 1);
  EXPECT_EQ(figures.Rules, 6);
}

// The second word list: its е-forms decide a form by the judgement of their lemmas, refuse a
// rule that writes ё into a word of another stem, keep the forms made freely from being the
// е-spelling of one of its words, and confirm the пере- forms.
TEST(DicBuild, ChecksFormsAndRulesAgainstTheSecondList) {
  TZuvSource source;
  source.Entries = ReadBaseEntries(
      "вселённую\nжёлудей\nамёбный\nкозёл\nберёзовый\nсохранённый\nсохранённая\n"
      "жёсткость\nтвёрдость\nидём\nидёт\nидёте\nудаётся\nудаёмся\nудаёшься\n"
      "жнёт\nжнёшь\nжнём\nмнёт\nмнёшь\nмнём\nжёсткий\nжёсткая\n");
  source.Second = TSecondList(
      "амебный\tамебный\nберезовский\tберезовский\nвселенную\tвселенная\n"
      "желудей\tжёлудь\nжёлудь\tжёлудь\nкозел\tкозлы\nнесохраненная\tнесохраненный\n"
      "пережнёт\tпережать\nпережнёшь\tпережать\nпережнём\tпережать\nперемнёт\tперемять\n"
      "твердостей\tтвердость\n");
  source.SecondVerdicts =
      ReadSecondVerdicts(ReadWordList("вселенная  # a word of its own\nжёлудь/- амебный/+\n"));
  TZuvFigures figures;
  const TZuvList list = BuildZuvList(source, figures);
  std::map<std::string, bool> asked;
  for (const TZuvLine& line : list.Words)
    asked[line.Word] = line.Ask;
  EXPECT_EQ(asked.count("вселённую") ? asked["вселённую"] : false, true);
  EXPECT_EQ(asked.count("жёлудей"), 0u);
  EXPECT_EQ(asked.count("амёбный") ? !asked["амёбный"] : false, true);
  EXPECT_EQ(asked.count("козёл") ? !asked["козёл"] : false, true);
  EXPECT_EQ(figures.SecondAsked, 1);
  EXPECT_EQ(figures.SecondLeftOut, 1);
  EXPECT_EQ(figures.SecondSure, 1);
  EXPECT_EQ(figures.SecondUnjudged, std::vector<std::string>{"козёл: козлы"});

  // *берёзов* would write Берёзовский; *сохранённ* only writes the ё that the list lacks
  // in a prefixed form whose rest it knows.
  std::vector<std::string> stems;
  for (const TZuvRule& rule : list.Rules)
    stems.push_back(rule.Stem);
  EXPECT_EQ(std::count(stems.begin(), stems.end(), "берёзов"), 0);
  EXPECT_EQ(std::count(stems.begin(), stems.end(), "сохранённ"), 1);
  EXPECT_EQ(figures.RulesFittingSecondWords, 1);

  for (const char* made :
       {"жёсткостей", "жёсткостям", "жёсткостями", "жёсткостях", "идёмте", "удаётесь", "твёрдостям",
        "твёрдостями", "твёрдостях", "пережнёт", "пережнёшь", "нежёсткий", "нежёсткая"})
    EXPECT_EQ(asked.count(made) ? !asked[made] : false, true) << made;
  EXPECT_EQ(asked.count("твёрдостей"), 0u);  // твердостей is a word of the list
  EXPECT_EQ(asked.count("перемнёт"), 0u);    // пере- only where the list knows every form
  EXPECT_EQ(figures.FreeForms, 15);          // and пережнём, неамёбный
}

TEST(DicBuild, RefusesWhatWouldNotLoadCleanly) {
  std::string bytes, error;
  EXPECT_FALSE(FormatZuvDat("not a comment\n", {}, bytes, error));
  EXPECT_FALSE(FormatZuvDat("", {{{"ёж", false}, {"ёж", true}}, {}}, bytes, error));  // equal
  EXPECT_FALSE(FormatZuvDat("", {{{"ёлка", false}, {"ёж", false}}, {}}, bytes, error));
  EXPECT_FALSE(FormatZuvDat("", {{{"еж", false}}, {}}, bytes, error));          // no ё
  EXPECT_FALSE(FormatZuvDat("", {{{"ёж-ка", false}}, {}}, bytes, error));       // not letters only
  EXPECT_FALSE(FormatZuvDat("", {{}, {{"трех", false, true}}}, bytes, error));  // rule: no ё
  EXPECT_FALSE(FormatZuvDat("", {{}, {{"тр*ёх", false, true}}}, bytes, error));
  EXPECT_TRUE(FormatZuvDat("", {{{"Ёж", false}, {"ёж", true}}, {}}, bytes, error)) << error;
  EXPECT_EQ(bytes, "Ёж\r\nёж?\r\n");
}

TEST(DicBuild, ReadsSuffixRulesOnly) {
  TAffixTable table;
  std::string error;
  EXPECT_FALSE(ReadAffixTable("PFX A Y 1\nPFX A 0 не .\n", table, error));
  EXPECT_FALSE(ReadAffixTable("SFX A Y 1\nSFX A 0 а [аб\n", table, error));
  ASSERT_TRUE(ReadAffixTable("SFX A Y 2\r\nSFX A й ю [^и]й\r\nSFX A 0 у .\r\n", table, error));
  const std::vector<TSuffixRule>& rules = table['A'];
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_TRUE(rules[0].Applies("край"));
  EXPECT_EQ(rules[0].Apply("край"), "краю");
  EXPECT_FALSE(rules[0].Applies("кий"));  // excluded letter
  EXPECT_FALSE(rules[0].Applies("й"));    // nothing of the word would stay
  EXPECT_TRUE(rules[1].Applies("дом"));
}

}  // namespace
}  // namespace zuv::dicbuild
