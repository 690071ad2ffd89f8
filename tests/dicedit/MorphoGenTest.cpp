// The word-form generator on small rule tables: reading rule lines, matching patterns,
// the order of the fitting rules and the forms a rule gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dicedit/MorphFile.h"
#include "dicedit/MorphoGen.h"
#include "tests/core/RecordingHost.h"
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

// Lines that cannot be rules: the first is found, the rules around it are kept.
TEST(MorphRules, FindsTheFirstLineThatCannotBeARule) {
  const std::string longest = "x:а:1:" + std::string(kMaxMorphLineLength - 6, 'ы');
  struct Case {
    const char* Name;
    Lines File;
    int BadLine;
    int Count;
  };
  const Case cases[] = {
      {"good", {"# c", "", "  ", "\t", "=s", "x:а:1:и", "y:а]:1:и", "z:[]]:1:и", longest}, -1, 4},
      {"negative cut", {"=s", "x:а:1:и", "y:[аы]:-1:а", "z:я:1:и"}, 2, 2},
      {"no cut", {"x:а:1:и", "просто строка", "y:я:1:и"}, 1, 2},
      {"cut no number", {"x:[аы]:два:а"}, 0, 0},
      // Kept, the "[" a character to match, and reported.
      {"unclosed [", {"x:а:1:и", "y:у[:1:и", "z:[ая:1:и"}, 1, 3},
      {"unclosed [ left of a set", {"y:[у[ая]:1:и"}, 0, 1},
      {"too long", {"x:а:1:и", longest + "ы", "=" + longest}, 1, 1},
  };
  for (const Case& c : cases) {
    TMorphRules rules;
    EXPECT_EQ(ParseMorphRules(c.File, rules), c.BadLine) << c.Name;
    EXPECT_EQ(rules.Count(), c.Count) << c.Name;
  }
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
  TRecordingHost host;
  const std::string name = folder.Write("morphs.dat", "=s\r\nx:а:1:и\ny:я:1:и\rz:ь:1:и");
  ASSERT_TRUE(InitMorphoGen(name, host));
  EXPECT_EQ(MorphRules.Labels, (Lines{"s (x)", "s (y)", "s (z)"}));
  EXPECT_EQ(host.Errors, Lines{});
  EXPECT_FALSE(InitMorphoGen(folder.PathOf("missing.dat"), host));
  EXPECT_EQ(host.Errors,
            Lines{"Не удаётся прочитать файл \"missing.dat\": нет такой папки или файла"});
}

// A damaged file is reported once, by its name; its good rules still work.
TEST(MorphFile, ADamagedFileIsReportedOnce) {
  std::string noise(1 << 20, '\0');
  uint32_t state = 27;
  for (char& c : noise) {
    state = state * 1103515245 + 12345;
    c = static_cast<char>(state >> 24);
  }
  const std::string noRule = "Файл \"morphs.dat\" не содержит ни одного правила";
  struct Case {
    const char* Name;
    std::string Bytes;
    Lines Errors;
    int Count;
  };
  const Case cases[] = {
      {"random bytes", noise, {noRule}, 0},
      {"NULs", std::string(1 << 20, '\0'), {noRule}, 0},
      {"empty", "", {noRule}, 0},
      {"comments only", "# rules\r\n=s\r\n", {noRule}, 0},
      {"one long line", "x:а:1:" + std::string(1 << 20, 'ы'), {noRule}, 0},
      {"partly damaged",
       "=s\r\nx:а:1:и\r\ny:я:-1:и\r\nz:[ья:1:и\r\n",
       {"Файл \"morphs.dat\" содержит некорректную строку \"y:я:-1:и\""},
       2},
  };
  for (const Case& c : cases) {
    TTempDicFolder folder;
    TRecordingHost host;
    EXPECT_TRUE(InitMorphoGen(folder.Write("morphs.dat", c.Bytes), host)) << c.Name;
    EXPECT_EQ(host.Errors, c.Errors) << c.Name;
    EXPECT_EQ(MorphRules.Count(), c.Count) << c.Name;
  }
  // What is left of a partly damaged file gives forms.
  std::vector<std::string> endings, labels, forms;
  TIntegerList cuts;
  FindMorphRules(MorphRules, "рука", endings, labels, cuts);
  ASSERT_EQ(labels, Lines{"s (x)"});
  GenerateWordForms("рука", forms, endings[0], cuts[0]);
  EXPECT_EQ(forms, Lines{"руки"});
  MorphRules = TMorphRules();
}

}  // namespace
}  // namespace zuv
