// zuv-morphcheck: the word-form rules checked against data. For every form of the main
// dictionary and every word the collecting pass hands to the word window, the forms of the
// rule the word-form dialog offers first; printed are (a) the ё-forms that are no words of
// the dictionary while their е-spelling is a word, (b) per rule offered first, the share of
// its forms that are words (with ё: of the dictionary; without: of aspell-ru), and the rules
// below 90 %, (c) the words no rule fits.
//
//   zuv-morphcheck --rules morphs.dat --dict zuv.dat --aspell WORDS [--text TEXT]
//                  [--forms FORMS] [--write-list LIST]
//   zuv-morphcheck --rules morphs.dat --dict zuv.dat --list LIST
//
// WORDS is aspell-ru's expanded list; TEXT a text for the collecting pass; FORMS the ё-forms
// checked by hand that zuv.dat lacks; LIST the list that --write-list writes, on which the
// check runs without aspell-ru (tools/check-morphs.sh runs both). All files Windows-1251, and
// so is the output.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "core/DicFile.h"
#include "core/Letters.h"
#include "core/LineBreaks.h"
#include "dicedit/MorphFile.h"
#include "tools/dicbuild/ToolFiles.h"
#include "tools/morphcheck/CheckList.h"
#include "tools/morphcheck/CollectedWords.h"
#include "tools/morphcheck/MorphCheck.h"
#include "tools/morphcheck/WordSet.h"

namespace {

using namespace zuv;
using namespace zuv::morphcheck;

const char* const kOptions[] = {"--rules", "--dict",       "--aspell", "--text",
                                "--forms", "--write-list", "--list"};
const char* const kUsage =
    "usage: zuv-morphcheck --rules FILE --dict FILE (--aspell FILE [--text FILE] [--forms FILE] "
    "[--write-list FILE] | --list FILE)";
const char* const kListHeader =
    "The words the word-form rules are checked on without aspell-ru (tools/check-morphs.sh\n"
    "writes it): the words the collecting pass finds in bench/data's text, the forms without ё\n"
    "the rules give and the е-spellings of their ё-forms that are no forms of zuv.dat, as words\n"
    "of aspell-ru or not, and the ё-forms of tools/morphcheck/yo_forms.txt.";
constexpr size_t kShown = 40;
// The share of a first rule's forms that must be words.
constexpr double kFewestWords = 90.0;

int Fail(const std::string& message) {
  std::fprintf(stderr, "zuv-morphcheck: %s\n", message.c_str());
  return 1;
}

void PrintFigures(const TMorphRules& rules, const TMorphCheck& check) {
  std::printf("(a) yo-forms that are no words while their ye-spelling is: %zu\n",
              check.WrongYe.size());
  for (size_t i = 0; i < check.WrongYe.size() && i < kShown; ++i)
    std::printf("  %s\n", check.WrongYe[i].c_str());
  std::printf("(b) per rule offered first: share of its forms that are words, words, forms\n");
  int forms = 0, words = 0, first = 0, below = 0;
  for (int r = 0; r < rules.Count(); ++r) {
    const TRuleFigures& f = check.Rules[static_cast<size_t>(r)];
    if (f.FirstFor == 0) continue;
    forms += f.Forms;
    words += f.Words;
    ++first;
    if (f.Share() < kFewestWords) ++below;
    std::printf("  %5.1f %% %6d %6d  %s [%s]\n", f.Share(), f.FirstFor, f.Forms,
                rules.Labels[r].c_str(), rules.Patterns[r].c_str());
    if (f.Share() < 100)
      for (const std::string& example : f.NonWords)
        std::printf("           %s\n", example.c_str());
  }
  std::printf("  all rules: %.1f %% of %d forms\n", forms > 0 ? 100.0 * words / forms : 100.0,
              forms);
  std::printf("  rules offered first below %.0f %%: %d of %d\n", kFewestWords, below, first);
  std::printf("(c) words no rule fits: %zu of %d (%.1f %%)\n", check.NoRule.size(), check.Words,
              check.NoRuleShare());
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> files;
  for (int i = 1; i < argc; i += 2) {
    const std::string option = argv[i];
    if (std::find(std::begin(kOptions), std::end(kOptions), option) == std::end(kOptions) ||
        i + 1 == argc)
      return Fail(kUsage);
    files[option] = argv[i + 1];
  }
  const bool full = files.count("--aspell") > 0;
  if (!files.count("--rules") || !files.count("--dict") || full == (files.count("--list") > 0))
    return Fail(kUsage);
  std::map<std::string, std::string> text;
  for (const auto& [option, name] : files)
    if (option != "--write-list" && option != "--rules" && !ReadDicFileBytes(name, text[option]))
      return Fail("cannot read " + name);

  std::vector<std::string> ruleLines;
  if (!LoadMorphFile(files["--rules"], ruleLines)) return Fail("cannot read " + files["--rules"]);
  TMorphRules rules;
  ParseMorphRules(ruleLines, rules);
  const std::vector<std::string> zuvForms = ZuvForms(text["--dict"]);

  TCheckList list;
  std::string error;
  if (full) {
    // The list is made first: the words, the hand-checked forms and what aspell-ru says of
    // the е-spelling of every ё-form the rules give that zuv.dat lacks.
    if (files.count("--text") &&
        !CollectNewWords(ToCrLf(text["--text"]), files["--dict"], list.Collected))
      return Fail("no dictionary loaded from " + files["--dict"]);
    for (std::string& form : SplitLines(text["--forms"]))
      if (!form.empty() && !IsCommentLine(form)) list.ZuvWords.insert(std::move(form));
    const TWordSet aspell = BlankSeparatedWords(text["--aspell"]);
    const TWordSet forms(zuvForms);
    std::vector<std::string> words = zuvForms;
    words.insert(words.end(), list.Collected.begin(), list.Collected.end());
    // The words without ё the check asks about: the forms without ё and the е-spellings of
    // the ё-forms that are no words of the dictionary.
    std::set<std::string> asked;
    CheckMorphRules(
        rules, words,
        [&](const std::string& form) { return forms.Contains(form) || list.ZuvWords.count(form); },
        [&asked](const std::string& ye) {
          asked.insert(ye);
          return false;
        });
    for (const std::string& ye : asked)
      (aspell.Contains(ye) ? list.YeWords : list.NotYeWords).insert(ye);
  } else if (!ReadCheckList(text["--list"], list, error)) {
    return Fail(files["--list"] + ": " + error);
  }

  int unlisted = 0;
  const TMorphCheck check = CheckAgainstList(rules, zuvForms, list, unlisted);
  std::printf("words %d (of them collected from the text %zu)\n", check.Words,
              list.Collected.size());
  PrintFigures(rules, check);
  if (unlisted > 0)
    return Fail(std::to_string(unlisted) +
                " ye-spellings are not in the list: run tools/check-morphs.sh again");

  if (files.count("--write-list") &&
      !dicbuild::WriteToolFile(files["--write-list"], FormatCheckList(kListHeader, list)))
    return Fail("cannot write " + files["--write-list"]);
  return 0;
}
