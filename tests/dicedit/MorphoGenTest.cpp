// The word-form generator on small rule tables: reading rule lines, matching patterns,
// the order of the fitting rules and the forms a rule gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dicedit/MorphFile.h"
#include "dicedit/MorphoGen.h"
#include "tests/core/TempDicFolder.h"

namespace zuv {
namespace {

using Lines = std::vector<std::string>;

TMorphRules Parse(const Lines& lines) {
  TMorphRules rules;
  ParseMorphRules(lines, rules);
  return rules;
}

TEST(MorphRules, ReadsSectionsAndTheFourFields) {
  const TMorphRules rules = Parse({
      "x:[аы]:1:а:б",  // before any header; endings keep their ":"
      "# comment:a:1:b",
      "",
      "=Существительное",
      " м р : [тк] :0x2:а, ы",  // blanks belong to the fields
      "=",
      "пусто::$0:",
  });
  ASSERT_EQ(rules.Count(), 3);
  EXPECT_EQ(rules.Labels, (Lines{" (x)", "Существительное ( м р )", " (пусто)"}));
  EXPECT_EQ(rules.Patterns, (Lines{"[аы]", " [тк] ", ""}));
  EXPECT_EQ(rules.CutLengths.Items(), (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(rules.Endings, (Lines{"а:б", "а, ы", ""}));
}

TEST(MorphRules, IgnoresLinesWithoutAWholeCut) {
  const Lines ignored = {"x:[аы]:-1:а", "x:[аы]:два:а", "x:[аы]",
                         "x:[аы]::а",   "x:[аы]:1 :а",  "x:[аы]:1.5:а"};
  for (const std::string& line : ignored)
    EXPECT_EQ(Parse({line}).Count(), 0) << line;
  const TMorphRules kept = Parse({"x:а:  +3:а", "x:а:-0:а", "x:а:$1F:а"});
  EXPECT_EQ(kept.CutLengths.Items(), (std::vector<int32_t>{3, 0, 31}));
}

TEST(MorphPattern, MatchesFromTheRight) {
  struct Case {
    const char* Word;
    const char* Pattern;
    bool Fits;
    int Count;
  };
  const Case cases[] = {
      {"рука", "ка", true, 2},     {"рука", "[аяь]", true, 1},
      {"ка", "ока", true, 2},      {"рука", "", true, 0},
      {"", "а", true, 0},          {"рука", "[]", false, 1},
      {"рука", "а]", true, 1},     {"рука", "р[ук]а]", false, 2},
      {"рука", "у[кл]а", true, 3}, {"рыбы", "[а-я]", false, 1},
      {"рук-", "[а-я]", true, 1},  {"рука", "РУКА", false, 1},
      {"рука", "ок", false, 1},    {"ру[", "у[", true, 2},
      {"ру[", "[", true, 1},       {"рук]", "[]]", true, 1},
      {"рука", "[ка]а", true, 2},
  };
  for (const Case& c : cases) {
    int count = -5;
    EXPECT_EQ(MatchMorphPattern(c.Word, c.Pattern, count), c.Fits) << c.Word << " " << c.Pattern;
    EXPECT_EQ(count, c.Count) << c.Word << " " << c.Pattern;
  }
}

// The labels of the rules found for the word, in the order they are offered.
Lines FoundLabels(const Lines& lines, const char* word) {
  std::vector<std::string> endings, labels;
  TIntegerList cuts;
  FindMorphRules(Parse(lines), word, endings, labels, cuts);
  EXPECT_EQ(endings.size(), labels.size());
  EXPECT_EQ(cuts.Count(), static_cast<int>(labels.size()));
  return labels;
}

TEST(MorphRules, OrderOfTheFittingRules) {
  EXPECT_EQ(FoundLabels({"=s", "a:а:1:", "ka:ка:2:", "set:[аяь]:1:", "o:о:0:"}, "рука"),
            (Lines{"s (ka)", "s (a)", "s (set)"}));
  EXPECT_EQ(FoundLabels({"=s", "set:[аы]:2:", "ka:ка:1:"}, "рука"), (Lines{"s (set)", "s (ka)"}));
  EXPECT_EQ(FoundLabels({"=s", "a:а:1:"}, "РУКА"), Lines{});
}

// A rule that would cut more letters than the word has can only glue its endings to the whole
// word (тёр: тёрстёр); it fits no such word. One that cuts the whole word still fits.
TEST(MorphRules, ARuleCuttingMoreThanTheWordFitsNoWord) {
  const Lines rules = {"=s", "long:стёр:4:стёр,стёрла", "whole:тёр:3:тёр,тёрла", "zero:р:0:"};
  EXPECT_EQ(FoundLabels(rules, "тёр"), (Lines{"s (whole)", "s (zero)"}));
  EXPECT_EQ(FoundLabels(rules, "стёр"), (Lines{"s (long)", "s (whole)", "s (zero)"}));
  EXPECT_EQ(FoundLabels({"=s", "x:ё:2:"}, "ё"), Lines{});
}

TEST(MorphForms, CutAndEndings) {
  struct Case {
    const char* Word;
    int Cut;
    const char* Endings;
    Lines Forms;
  };
  const Case cases[] = {
      {"рука", 1, "а,и,е", {"рука", "руки", "руке"}}, {"рука", 2, "", {"ру"}},
      {"рука", 1, "а,,ы", {"рука", "рук", "рукы"}},   {"рука", 1, "а:б", {"рука:б"}},
      {"рука", 0, "х,", {"руках", "рука"}},           {"рука", 4, "ы, а", {"ы", " а"}},
      {"рука", 5, "а,ы", {"рукаа", "рукаы"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> forms = {"old"};
    GenerateWordForms(c.Word, forms, c.Endings, c.Cut);
    EXPECT_EQ(forms, c.Forms) << c.Word << " " << c.Cut << " " << c.Endings;
  }
}

TEST(MorphFile, ReadsEveryKindOfLineEnd) {
  TTempDicFolder folder;
  const std::string name = folder.Write("morphs.dat", "=s\r\nx:а:1:и\ny:я:1:и\rz:ь:1:и");
  ASSERT_TRUE(InitMorphoGen(name));
  EXPECT_EQ(MorphRules.Labels, (Lines{"s (x)", "s (y)", "s (z)"}));
  EXPECT_FALSE(InitMorphoGen(folder.PathOf("missing.dat")));
}

}  // namespace
}  // namespace zuv
