/*
 * Maintains the main dictionary's two groups of parallel lists: word forms and rules. Each method
 * touches every list of its group at once. This keeps the lists of a group equal in length, so
 * index i stays one entry; a new entry starts with its answers and counters at 0.
 */
#include "core/Dic.h"

#include <utility>

namespace zuv {

// Emptying the word forms also empties the rules, through ClearRules; calling ClearRules alone
// keeps the word forms.
void TDic::Clear() {
  YeWords.clear();
  ZuvWords.clear();
  WordAsk.Clear();
  WordAnswer.Clear();
  WordAlways.Clear();
  WordWasNotSo.Clear();
  WordWasSo.Clear();
  WordSoDelta.Clear();
  ClearRules();
}

void TDic::ClearRules() {
  RuleBodies.clear();
  RulePrefix.clear();
  RuleSuffix.clear();
  RuleAsk.Clear();
  RuleAnswer.Clear();
  RuleWasNotSo.Clear();
  RuleWasSo.Clear();
  RuleSoDelta.Clear();
}

void TDic::Reserve(int wordForms, int rules) {
  YeWords.reserve(wordForms);
  ZuvWords.reserve(wordForms);
  WordAsk.SetCapacity(wordForms);
  WordAnswer.SetCapacity(wordForms);
  WordAlways.SetCapacity(wordForms);
  WordWasNotSo.SetCapacity(wordForms);
  WordWasSo.SetCapacity(wordForms);
  WordSoDelta.SetCapacity(wordForms);
  RuleBodies.reserve(rules);
  RulePrefix.reserve(rules);
  RuleSuffix.reserve(rules);
  RuleAsk.SetCapacity(rules);
  RuleAnswer.SetCapacity(rules);
  RuleWasNotSo.SetCapacity(rules);
  RuleWasSo.SetCapacity(rules);
  RuleSoDelta.SetCapacity(rules);
}

void TDic::AddWordForm(std::string key, std::string word, int8_t ask) {
  YeWords.push_back(std::move(key));
  ZuvWords.push_back(std::move(word));
  WordAsk.Add(ask);
  WordAnswer.Add(0);
  WordWasNotSo.Add(0);
  WordWasSo.Add(0);
  WordSoDelta.Add(0);
  WordAlways.Add(0);
}

void TDic::AddRule(std::string prefix, std::string stem, std::string suffix, int8_t ask) {
  RulePrefix.push_back(std::move(prefix));
  RuleBodies.push_back(std::move(stem));
  RuleSuffix.push_back(std::move(suffix));
  RuleAsk.Add(ask);
  RuleAnswer.Add(0);
  RuleWasNotSo.Add(0);
  RuleWasSo.Add(0);
  RuleSoDelta.Add(0);
}

// A dictionary that holds rules alone, with no word forms, counts as loaded.
bool IsDicLoaded(const TDic& dic) {
  return !dic.YeWords.empty() || !dic.RuleBodies.empty();
}

}  // namespace zuv
