#include "core/DicAsks.h"

#include <string>

#include "core/Letters.h"
#include "core/RuleMatch.h"

namespace zuv {

bool DicAsksWord(const TDic& dic, std::string_view word) {
  // The dictionary asks whether a word takes its ё: a word written without one is not it.
  if (!HasZuv(word)) return false;
  const std::string key = ZuvToYe(word);
  const int i = FindWordForm(dic.YeWords, key);
  if (i >= 0) return dic.WordAsk[i] != 0;
  // A stem written with a capital fits only words that begin with one.
  std::string result;
  int r =
      MatchRule(dic.RuleBodies, dic.RulePrefix, dic.RuleSuffix, KeepFirstLowerRest(key), result);
  if (r < 0)
    r = MatchRule(dic.RuleBodies, dic.RulePrefix, dic.RuleSuffix, LowerCaseWord(key), result);
  return r >= 0 && dic.RuleAsk[r] != 0;
}

}  // namespace zuv
