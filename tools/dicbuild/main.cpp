// zuv-dicbuild: writes the main dictionary zuv.dat from a spelling dictionary's affix file
// and base entries and the hand-made word lists (all Windows-1251). tools/build-dictionary.sh
// gathers these from aspell-ru and runs it.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/DicFile.h"
#include "tools/dicbuild/AffixTable.h"
#include "tools/dicbuild/WordEntries.h"
#include "tools/dicbuild/ZuvDatFile.h"
#include "tools/dicbuild/ZuvList.h"

namespace {

const char* const kOptions[] = {"--affix",          "--words",     "--homographs",
                                "--not-homographs", "--not-words", "--abbreviations",
                                "--header",         "--output"};

int Fail(const std::string& message) {
  std::fprintf(stderr, "zuv-dicbuild: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zuv::dicbuild;
  std::map<std::string, std::string> files;
  for (int i = 1; i < argc; i += 2) {
    const std::string option = argv[i];
    if (std::find(std::begin(kOptions), std::end(kOptions), option) == std::end(kOptions) ||
        i + 1 == argc)
      return Fail(
          "usage: zuv-dicbuild --affix F --words F --homographs F --not-homographs F "
          "--not-words F --abbreviations F --header F --output F");
    files[option] = argv[i + 1];
  }
  std::map<std::string, std::string> text;
  for (const char* option : kOptions) {
    if (!files.count(option)) return Fail(std::string("missing ") + option + " FILE");
    if (std::string(option) != "--output" && !zuv::ReadDicFileBytes(files[option], text[option]))
      return Fail("cannot read " + files[option]);
  }

  TZuvSource source;
  std::string error;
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
  std::ofstream out(files["--output"], std::ios::binary | std::ios::trunc);
  if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
    return Fail("cannot write " + files["--output"]);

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
