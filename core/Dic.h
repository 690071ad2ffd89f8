// The main dictionary in memory: word forms and rules, each kept as parallel lists so
// that the engine reads and updates one field of an entry by its index.
#pragma once

#include <cstdint>
#include <string>

#include "core/DicOrder.h"
#include "core/MyLists.h"

namespace zuv {

class TDic {
 public:
  // Word forms: item i of each of these lists belongs to word form i.
  TStringVector YeWords;   // key: the form with ё/Ё turned into е/Е, case kept
  TStringVector ZuvWords;  // the form as written in the file, without the ask mark
  // Rules: item i of each of these lists belongs to rule i.
  TStringVector RuleBodies;  // the stem as written, without markers and ask mark
  TStringVector RulePrefix;  // "*" when letters may stand before the stem, else empty
  TStringVector RuleSuffix;  // "*" when letters may follow the stem, else empty
  TShortIntList WordAsk;     // 1: the user is asked where the form occurs
  TShortIntList WordAnswer;  // last definite answer, a TLetterChoice
  TShortIntList RuleAsk;
  TShortIntList RuleAnswer;
  TShortIntList WordAlways;  // 0 none, 1 always е, 2 always ё
  TIntegerList WordWasNotSo;
  TIntegerList WordWasSo;
  TIntegerList WordSoDelta;
  TIntegerList RuleWasNotSo;
  TIntegerList RuleWasSo;
  TIntegerList RuleSoDelta;

  void Clear();
  void ClearRules();
  // Room for this many entries, so that a large file loads without regrowing the lists.
  void Reserve(int wordForms, int rules);
  // Append one entry with its answers and counters at 0; no checks.
  void AddWordForm(std::string key, std::string word, int8_t ask);
  void AddRule(std::string prefix, std::string stem, std::string suffix, int8_t ask);

  int WordFormCount() const { return static_cast<int>(YeWords.size()); }
  int RuleCount() const { return static_cast<int>(RuleBodies.size()); }
};

// True when the dictionary holds at least one word form or one rule.
bool IsDicLoaded(const TDic& dic);

}  // namespace zuv
