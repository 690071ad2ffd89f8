// What the dictionaries say of a word: its word form or, failing that, the first fitting
// rule; then the user's always-choice and the combination verdict above them.
#include "core/Engine.h"
#include "core/Letters.h"
#include "core/RuleMatch.h"

namespace zuv {

TLookupResult TZuvEngine::LookupWord(std::string_view key) {
  TLookupResult found;
  const int i = FindDicWordForm(key);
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
  } else if (dic_.RuleCount() > 0 && (!indexed_ || ruleIndex_.MayFit(key))) {
    // Without rules, or with none near the word, nothing fits: found stays empty.
    // A stem written with a capital fits only words that begin with one.
    const std::string firstKept = KeepFirstLowerRest(key);
    found = MatchRule(firstKept);
    if (found.Result.empty()) {
      const std::string lower = LowerCaseWord(key);
      // The same text would find the same nothing.
      if (lower != firstKept) found = MatchRule(lower);
    }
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

void TZuvEngine::SyncIndexes() {
  dicIndex_.Sync(dic_.YeWords);
  combiIndex_.Sync(combiDic_.YeTexts);
  ruleIndex_.Sync(dic_.RuleBodies, dic_.RulePrefix, dic_.RuleSuffix);
  indexed_ = true;
}

int TZuvEngine::FindDicWordForm(std::string_view word) const {
  return indexed_ ? dicIndex_.FindWordForm(word) : FindWordForm(dic_.YeWords, word);
}

int TZuvEngine::FindCombiWordForm(std::string_view phrase) const {
  return indexed_ ? combiIndex_.FindWordForm(phrase) : FindWordForm(combiDic_.YeTexts, phrase);
}

TLookupResult TZuvEngine::MatchRule(std::string_view key) const {
  TLookupResult found;
  const int r = indexed_ ? ruleIndex_.Match(key, found.Result)
                         : zuv::MatchRule(dic_.RuleBodies, dic_.RulePrefix, dic_.RuleSuffix, key,
                                          found.Result);
  if (r < 0) return found;  // Ask false, Choice lcYe, no result
  found.Index = r;
  found.Ask = dic_.RuleAsk[r] != 0;
  found.Choice = found.Ask ? int{dic_.RuleAnswer[r]} : int{lcZuv};
  return found;
}

}  // namespace zuv
