// zuv-dicbuild: writes the main dictionary zuv.dat from a spelling dictionary's affix file
// and base entries and the hand-made word lists (all Windows-1251). tools/build-dictionary.sh
// gathers these from aspell-ru and runs it.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tools/dicbuild/AffixTable.h"
#include "tools/dicbuild/ToolFiles.h"
#include "tools/dicbuild/WordEntries.h"
#include "tools/dicbuild/ZuvDatFile.h"
#include "tools/dicbuild/ZuvList.h"

namespace {

const std::vector<std::string> kOptions = {"--affix",          "--words",     "--homographs",
                                           "--not-homographs", "--not-words", "--abbreviations",
                                           "--header",         "--output"};

int Fail(const std::string& message) {
  std::fprintf(stderr, "zuv-dicbuild: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zuv::dicbuild;
  TToolFiles files;
  std::string error;
  if (!ReadToolFiles("zuv-dicbuild", argc, argv, kOptions, "--output", files, error))
    return Fail(error);
  std::map<std::string, std::string>& text = files.Texts;

  TZuvSource source;
  if (!ReadAffixTable(text["--affix"], source.Affixes, error)) return Fail(error);
  source.Entries = ReadBaseEntries(text["--words"]);
  source.Homographs = ReadWordList(text["--homographs"]);
  source.NotHomographs = ReadWordList(text["--not-homographs"]);
  source.NotWords = ReadWordList(text["--not-words"]);
  source.Abbreviations = ReadWordList(text["--abbreviations"]);

  TZuvFigures figures;
  const TZuvList list = BuildZuvList(source, figures);
  std::string bytes;
  if (!FormatZuvDat(text["--header"], list, bytes, error)) return Fail(error);
  if (!WriteToolFile(files.Names["--output"], bytes))
    return Fail("cannot write " + files.Names["--output"]);

  std::printf(
      "base entries %d, of them ye-copies %d and abbreviations %d; ye-table rules left out %d;\n"
      "yo-forms %d, of them asked %d; forms dropped for another placement of yo %d\n",
      figures.Entries, figures.CopyEntries, figures.Abbreviations, figures.YeTableRules,
      figures.Forms, figures.Asked, figures.TwoPlacements);
  std::printf(
      "asked as the e-spelling of a reflexive the source does not list %d (such e-forms %d), "
      "as an abbreviation %d;\n"
      "yo-forms left out as the e-spelling is an abbreviation %d;\n"
      "rules: candidates %d, made %d, refused for fitting a ye-word %d, left out as covered by "
      "a shorter rule %d\n",
      figures.AskedAsVerbPair, figures.ReflexiveYeForms, figures.AskedAsAbbreviation,
      figures.LeftOutAsAbbreviation, figures.RuleCandidates, figures.Rules,
      figures.RulesFittingYeWords, figures.RulesCovered);
  // Windows-1251, as the lists (tools/build-dictionary.sh turns it into UTF-8).
  for (const std::string& example : figures.RefusedExamples)
    std::printf("  refused %s\n", example.c_str());
  return 0;
}
