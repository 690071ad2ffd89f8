/*
 * Marks the rules of an affix table that belong only to its е-written twin. For each flag, the
 * rules with ё that need no ё-stem are rewritten with е. A ё-free rule of that flag is marked when
 * it makes, from a base word spelled with е, the same form as one of those rewritten rules.
 */
#include "tools/dicbuild/YeTableRules.h"

#include <algorithm>

#include "core/Letters.h"

namespace zuv::dicbuild {
namespace {

// Unlike NeedsZuvStem, this also counts ё among negated condition letters.
bool HasZuvInRule(const TSuffixRule& rule) {
  if (HasZuv(rule.Strip) || HasZuv(rule.Add)) return true;
  return std::any_of(rule.Condition.begin(), rule.Condition.end(),
                     [](const TConditionChar& c) { return HasZuv(c.Letters); });
}

// ё in the strip or among the letters the condition asks for: the rule needs a ё-stem.
bool NeedsZuvStem(const TSuffixRule& rule) {
  if (HasZuv(rule.Strip)) return true;
  // A negated condition that forbids ё asks nothing of the stem.
  return std::any_of(rule.Condition.begin(), rule.Condition.end(),
                     [](const TConditionChar& c) { return !c.Negated && HasZuv(c.Letters); });
}

// Negation flags are kept; only the letters become е.
TSuffixRule WrittenWithYe(const TSuffixRule& rule) {
  TSuffixRule twin = rule;
  twin.Strip = ZuvToYe(rule.Strip);
  twin.Add = ZuvToYe(rule.Add);
  for (TConditionChar& c : twin.Condition)
    c.Letters = ZuvToYe(c.Letters);
  return twin;
}

}  // namespace

TRuleMask FindYeTableRules(const TAffixTable& table, const std::vector<TWordEntry>& entries) {
  TRuleMask mask;
  std::map<char, std::vector<TSuffixRule>> spellingRules;  // per flag, written with е
  for (const auto& [flag, rules] : table) {
    // Every flag gets one false per rule, so Expand can look up any flag by index.
    mask[flag].assign(rules.size(), false);
    for (const TSuffixRule& rule : rules)
      if (HasZuvInRule(rule) && !NeedsZuvStem(rule))
        spellingRules[flag].push_back(WrittenWithYe(rule));
  }
  std::vector<std::string> twinForms;
  for (const TWordEntry& entry : entries) {
    // The base is spelled with е so that twin rules and ё-free rules are tried on the same stem.
    const std::string word = ZuvToYe(entry.Word);
    for (char flag : entry.Flags) {
      const auto spelling = spellingRules.find(flag);
      if (spelling == spellingRules.end()) continue;
      twinForms.clear();
      for (const TSuffixRule& rule : spelling->second)
        if (rule.Applies(word)) twinForms.push_back(rule.Apply(word));
      if (twinForms.empty()) continue;
      // at cannot fail here: spellingRules holds only flags taken from the table.
      const std::vector<TSuffixRule>& rules = table.at(flag);
      std::vector<bool>& yeOnly = mask[flag];
      for (size_t i = 0; i < rules.size(); ++i) {
        // Rules with ё are never marked, and a mark once set is not checked again.
        if (yeOnly[i] || HasZuvInRule(rules[i]) || !rules[i].Applies(word)) continue;
        const std::string form = rules[i].Apply(word);
        if (std::find(twinForms.begin(), twinForms.end(), form) != twinForms.end())
          yeOnly[i] = true;
      }
    }
  }
  return mask;
}

}  // namespace zuv::dicbuild
