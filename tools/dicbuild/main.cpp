// zuv-dicbuild: writes the main dictionary zuv.dat from a spelling dictionary's affix file
// and base entries and the hand-made word lists (all Windows-1251), checked against a second
// word list; and a report on the file written beside the one it replaces.
// tools/build-dictionary.sh gathers these from aspell-ru and OpenCorpora and runs it.
#include <cstdio>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "tools/dicbuild/AffixTable.h"
#include "tools/dicbuild/DicReport.h"
#include "tools/dicbuild/ToolFiles.h"
#include "tools/dicbuild/WordEntries.h"
#include "tools/dicbuild/ZuvDatFile.h"
#include "tools/dicbuild/ZuvList.h"

namespace {

const std::vector<std::string> kOptions = {
    "--affix",         "--words",       "--homographs",  "--not-homographs", "--not-words",
    "--abbreviations", "--added-words", "--second-list", "--second-judged",  "--header",
    "--previous",      "--output",      "--report"};

// Prints the message to stderr behind the tool's name and returns 1, so main can end with `return
// Fail(...)` as its exit status.
int Fail(const std::string& message) {
  std::fprintf(stderr, "zuv-dicbuild: %s\n", message.c_str());
  return 1;
}

// Writes a blank line, the title with the count in brackets, then each line indented by two
// spaces; an empty list still gets its title with "(0)", so every heading always shows in the
// report.
void AppendLines(std::string& text, const char* title, const std::vector<std::string>& lines) {
  text.append("\n").append(title).append(" (").append(std::to_string(lines.size())).append("):\n");
  for (const std::string& line : lines)
    text.append("  ").append(line).append("\n");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zuv::dicbuild;
  TToolFiles files;
  std::string error;
  // "--output" and "--report" are the two files this run writes, through files.Names below; the
  // texts of the other options are taken from files.Texts.
  if (!ReadToolFiles("zuv-dicbuild", argc, argv, kOptions, {"--output", "--report"}, files, error))
    return Fail(error);
  // std::map's operator[] inserts an empty string for an option that has no text, so every lookup
  // below yields empty text rather than failing.
  std::map<std::string, std::string>& text = files.Texts;

  TZuvSource source;
  if (!ReadAffixTable(text["--affix"], source.Affixes, error)) return Fail(error);
  // The added words go after the base entries, so BuildZuvList treats them as entries of the
  // source like any other.
  source.Entries = ReadBaseEntries(text["--words"]);
  for (TWordEntry& entry : ReadWordList(text["--added-words"]))
    source.Entries.push_back(std::move(entry));
  source.Homographs = ReadWordList(text["--homographs"]);
  source.NotHomographs = ReadWordList(text["--not-homographs"]);
  source.NotWords = ReadWordList(text["--not-words"]);
  source.Abbreviations = ReadWordList(text["--abbreviations"]);
  source.Second = TSecondList(text["--second-list"]);
  source.SecondVerdicts = ReadSecondVerdicts(ReadWordList(text["--second-judged"]));

  TZuvFigures figures;
  std::unordered_set<std::string> yeWords;
  // BuildZuvList fills yeWords, and the same set then judges both reports below.
  const TZuvList list = BuildZuvList(source, figures, &yeWords);
  std::string bytes;
  // The header comes from the --header text; nothing is written when formatting fails.
  if (!FormatZuvDat(text["--header"], list, bytes, error)) return Fail(error);
  if (!WriteToolFile(files.Names["--output"], bytes))
    return Fail("cannot write " + files.Names["--output"]);

  // The build figures go to stdout before anything is compared with the previous file.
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
  std::printf(
      "second list: yo-forms whose e-spelling it knows: asked %d, left out %d, kept sure %d, "
      "not judged %d; rules refused for changing one of its ye-words %d;\n"
      "forms added that the source leaves out (-ostej, -yomte, -yotes', pere-, ne-) %d\n",
      figures.SecondAsked, figures.SecondLeftOut, figures.SecondSure,
      static_cast<int>(figures.SecondUnjudged.size()), figures.RulesFittingSecondWords,
      figures.FreeForms);
  // Windows-1251, as the lists (tools/build-dictionary.sh turns it into UTF-8).
  for (const std::string& example : figures.RefusedExamples)
    std::printf("  refused %s\n", example.c_str());

  // The new file is parsed back from the bytes just written, so both sides of the comparison pass
  // through the same parser and show what the files actually hold.
  const TZuvList today = ParseZuvDat(text["--previous"]);
  const TZuvList built = ParseZuvDat(bytes);
  // Both reports use the same yeWords, second list and verdicts, so any difference between the
  // columns comes from the files alone.
  const TDicReport before = ReportOn(today, yeWords, source.Second, source.SecondVerdicts);
  const TDicReport after = ReportOn(built, yeWords, source.Second, source.SecondVerdicts);
  // The difference is taken both ways; a line whose "?" changed is in neither file in the other
  // form, so it appears as both added and gone.
  const std::vector<std::string> added = FormsNotIn(built, today);
  const std::vector<std::string> gone = FormsNotIn(today, built);
  std::printf("\n%-58s %8s %8s\n", "", "today", "new");
  // The label is left-aligned in 58 columns, followed by the old and new numbers, each 8 wide.
  auto row = [](const char* what, int a, int b) { std::printf("%-58s %8d %8d\n", what, a, b); };
  row("forms", before.Forms, after.Forms);
  row("  of them asked", before.Asked, after.Asked);
  row("rules", before.Rules, after.Rules);
  row("sure forms whose e-spelling the second list knows: judged", before.SecondJudged,
      after.SecondJudged);
  row("  not judged", before.SecondUnjudged, after.SecondUnjudged);
  row("ye-words of either list that a rule changes", before.RuleChanges, after.RuleChanges);
  row("  and of lemmas judged the list's spelling without yo", before.RuleChangesOfSpellings,
      after.RuleChangesOfSpellings);
  std::printf("lines added %d, lines gone %d (a changed \"?\" counts in both)\n",
              static_cast<int>(added.size()), static_cast<int>(gone.size()));

  std::string report;
  AppendLines(report, "yo-forms whose e-spelling the second list knows, not judged",
              figures.SecondUnjudged);
  AppendLines(report, "rules refused for changing a ye-word of the second list",
              figures.RefusedBySecond);
  AppendLines(report, "ye-words that a rule of today's file changes", before.RuleChangeExamples);
  AppendLines(report, "ye-words that a rule of the new file changes", after.RuleChangeExamples);
  AppendLines(report, "lines added", added);
  AppendLines(report, "lines gone", gone);
  // The report is written last: when it fails, the new zuv.dat has already been written, yet the
  // exit status is still 1.
  if (!WriteToolFile(files.Names["--report"], report))
    return Fail("cannot write " + files.Names["--report"]);
  return 0;
}
