// What the dictionaries say of a word: its word form or, failing that, the first fitting
// rule; then the user's always-choice and the combination verdict above them.
#include "core/Engine.h"
#include "core/Letters.h"
#include "core/RuleMatch.h"

namespace zuv {

TLookupResult TZuvEngine::LookupWord(std::string_view key) {
  TLookupResult found;
  const int i = FindWordForm(dic_.YeWords, key);
  RuleUsed = i < 0;
  if (i >= 0) {
    found.Result = dic_.ZuvWords[i];
    found.Index = i;
    if (dic_.WordAlways[i] != lcNone) {
      found.Ask = false;
      found.Choice = dic_.WordAlways[i];
    } else {
      found.Ask = dic_.WordAsk[i] != 0;
      found.Choice = found.Ask ? int{dic_.WordAnswer[i]} : int{lcZuv};
    }
  } else {
    // A stem written with a capital fits only words that begin with one.
    found = MatchRule(KeepFirstLowerRest(key));
    if (found.Result.empty()) found = MatchRule(LowerCaseWord(key));
  }
  if (found.Index >= 0 && CombiVerdict != lcNone) {
    found.Choice = CombiVerdict;
    found.Ask = false;
    ++CombiDecisionCount;
    if (CombiIndex >= 0 && CombiIndex < combiDic_.Count())
      combiDic_.UseCounts.SetItem(CombiIndex, combiDic_.UseCounts[CombiIndex] + 1);
  }
  return found;
}

TLookupResult TZuvEngine::MatchRule(std::string_view key) const {
  TLookupResult found;
  const int r =
      zuv::MatchRule(dic_.RuleBodies, dic_.RulePrefix, dic_.RuleSuffix, key, found.Result);
  if (r < 0) return found;  // Ask false, Choice lcYe, no result
  found.Index = r;
  found.Ask = dic_.RuleAsk[r] != 0;
  found.Choice = found.Ask ? int{dic_.RuleAnswer[r]} : int{lcZuv};
  return found;
}

}  // namespace zuv
