/*
 * Checks the word-form rules: FirstRule finds the rule the dialog offers first for a word,
 * CheckMorphRules generates that rule's forms for each word and counts which are words, and
 * CheckAgainstList builds the two word tests from zuv.dat's forms and the check list and then runs
 * that check.
 */
#include "tools/morphcheck/MorphCheck.h"

#include <set>

#include "core/Letters.h"
#include "tools/morphcheck/WordSet.h"

namespace zuv::morphcheck {
namespace {

constexpr size_t kExamples = 8;

// The newline separators keep the parts from running together: label "a", endings "b", cut 3 give
// "a\nb\n3".
std::string RuleKey(const std::string& label, const std::string& endings, int cut) {
  return label + '\n' + endings + '\n' + std::to_string(cut);
}

}  // namespace

int FirstRule(const TMorphRules& rules, const std::string& word) {
  std::vector<std::string> endings, labels;
  TIntegerList cuts;
  FindMorphRules(rules, word, endings, labels, cuts);
  if (labels.empty()) return -1;
  // Two rules alike in all the dialog shows give the same forms: the first stands for both.
  const std::string key = RuleKey(labels[0], endings[0], cuts[0]);
  for (int i = 0; i < rules.Count(); ++i)
    if (RuleKey(rules.Labels[i], rules.Endings[i], rules.CutLengths[i]) == key) return i;
  return -1;
}

TMorphCheck CheckMorphRules(const TMorphRules& rules, const std::vector<std::string>& words,
                            const TIsWord& isZuvWord, const TIsWord& isYeWord) {
  TMorphCheck check;
  check.Rules.resize(static_cast<size_t>(rules.Count()));
  // One set per rule, so a form the same rule gives for two words is counted once and the share is
  // over distinct forms.
  std::vector<std::set<std::string>> seen(check.Rules.size());
  // Shared by all rules, so each wrong ё-form is listed only once, even when several rules give
  // it.
  std::set<std::string> reported;
  for (const std::string& word : words) {
    ++check.Words;
    const int r = FirstRule(rules, word);
    if (r < 0) {
      check.NoRule.push_back(word);
      continue;
    }
    TRuleFigures& figures = check.Rules[static_cast<size_t>(r)];
    ++figures.FirstFor;
    std::vector<std::string> forms;
    GenerateWordForms(word, forms, rules.Endings[r], rules.CutLengths[r]);
    for (const std::string& form : forms) {
      if (!seen[static_cast<size_t>(r)].insert(form).second) continue;
      ++figures.Forms;
      const bool zuv = HasZuv(form);
      if (zuv ? isZuvWord(form) : isYeWord(form)) {
        ++figures.Words;
        continue;
      }
      // Every form that is no word is counted, but only the first 8 are kept as examples.
      if (figures.NonWords.size() < kExamples) figures.NonWords.push_back(form + " (" + word + ")");
      if (!zuv) continue;
      std::string ye = ZuvToYe(form);
      // Only a ё-form has an е-spelling; it goes to WrongYe when its ё-form is no word but its
      // е-spelling is one.
      if (isYeWord(ye) && reported.insert(form).second)
        check.WrongYe.push_back(form + " (" + word + ")");
    }
  }
  return check;
}

TMorphCheck CheckAgainstList(const TMorphRules& rules, const std::vector<std::string>& zuvForms,
                             const TCheckList& list, int& unlisted) {
  unlisted = 0;
  const TWordSet forms(zuvForms);
  // The words are zuv.dat's forms followed by the collected words; a word in both is checked
  // twice, and Words counts it twice.
  std::vector<std::string> words = zuvForms;
  words.insert(words.end(), list.Collected.begin(), list.Collected.end());
  const TIsWord isZuvWord = [&](const std::string& form) {
    return forms.Contains(form) || list.ZuvWords.count(form) > 0;
  };
  const TIsWord isYeWord = [&](const std::string& word) {
    // Counted on every call, so one unlisted spelling that is asked about twice counts twice.
    if (!list.YeWords.count(word) && !list.NotYeWords.count(word)) ++unlisted;
    return list.YeWords.count(word) > 0;
  };
  return CheckMorphRules(rules, words, isZuvWord, isYeWord);
}

}  // namespace zuv::morphcheck
