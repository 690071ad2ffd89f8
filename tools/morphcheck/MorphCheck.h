// The word-form rules checked against data, as the dictionary builder checks its own: for
// every word of a list, the forms of the rule the word-form dialog offers first, and which of
// them are words: a form with ё a word of the dictionary, a form without ё a word of
// aspell-ru. One Enter in the dialog adds them to the dictionary, so a wrong ё-form whose
// е-spelling is a word turns that word wrong in every later text, and a form that is no word
// at all shows a paradigm the rule was not written for.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dicedit/MorphoGen.h"
#include "tools/morphcheck/CheckList.h"

namespace zuv::morphcheck {

// Whether a form is a word of a word list (checked as it stands and in small letters).
using TIsWord = std::function<bool(const std::string& form)>;

struct TRuleFigures {
  int FirstFor = 0;                   // words this rule is offered first for
  int Forms = 0;                      // distinct forms it gives them
  int Words = 0;                      // of those, words
  std::vector<std::string> NonWords;  // "form (word)", the first few

  double Share() const { return Forms > 0 ? 100.0 * Words / Forms : 100.0; }
};

struct TMorphCheck {
  int Words = 0;
  std::vector<std::string> NoRule;  // words no rule fits
  // (a) "form (word)": a ё-form that is no word of the dictionary while its е-spelling is a
  // word.
  std::vector<std::string> WrongYe;
  std::vector<TRuleFigures> Rules;  // by rule index

  double NoRuleShare() const { return Words > 0 ? 100.0 * NoRule.size() / Words : 0.0; }
};

// The index of the rule offered first for the word (as the dialog lists FindMorphRules'
// results), -1 when none fits.
int FirstRule(const TMorphRules& rules, const std::string& word);

// isZuvWord judges the forms with ё; isYeWord those without, and the е-spelling of each ё-form
// that is no word, for WrongYe.
TMorphCheck CheckMorphRules(const TMorphRules& rules, const std::vector<std::string>& words,
                            const TIsWord& isZuvWord, const TIsWord& isYeWord);

// The check on what the project ships: the forms of zuv.dat and the collected words of the
// list as the words, zuv.dat's forms and the list's hand-checked ones as the ё-words, the
// list's words without ё as such. unlisted counts the spellings without ё the list does not
// name (it was written for other rules).
TMorphCheck CheckAgainstList(const TMorphRules& rules, const std::vector<std::string>& zuvForms,
                             const TCheckList& list, int& unlisted);

}  // namespace zuv::morphcheck
