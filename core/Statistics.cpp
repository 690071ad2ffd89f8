/*
 * Zeroes the run counters and every per-entry counter of both dictionaries, and clears the
 * always-choices. Each list goes through one helper that overwrites items in place.
 */
#include "core/Statistics.h"

namespace zuv {

namespace {

// Keeps the list's length and sets each item to 0; it works with any list offering Count and
// SetItem.
template <typename List>
void Zero(List& list) {
  for (int i = 0; i < list.Count(); ++i)
    list.SetItem(i, 0);
}

}  // namespace

void ResetStatistics(TZuvEngine& engine, TDic& dic, TCombiWordsDic& combiDic) {
  engine.SetNewZuvCount(0);
  engine.AskedZuvCount = 0;
  engine.SetNewYeCount(0);
  engine.AskedYeCount = 0;
  engine.CombiDecisionCount = 0;
  Zero(dic.WordWasNotSo);
  Zero(dic.WordWasSo);
  Zero(dic.WordSoDelta);
  Zero(dic.RuleWasNotSo);
  Zero(dic.RuleWasSo);
  Zero(dic.RuleSoDelta);
  Zero(combiDic.UseCounts);
}

void ClearAlwaysChoices(TDic& dic) {
  Zero(dic.WordAlways);
}

}  // namespace zuv
