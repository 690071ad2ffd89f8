// The combination dictionary in memory: phrases whose neighbours decide е or ё for each
// of their words, as parallel lists, and the routine that checks and adds one line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/DicOrder.h"
#include "core/EngineHost.h"
#include "core/MyLists.h"

namespace zuv {

class TCombiWordsDic {
 public:
  TStringVector YeTexts;    // key: the line with ё/Ё turned into е/Е, case kept
  TStringVector ZuvTexts;   // the line as written in the file
  TIntegerList WordCounts;  // runs of Russian letters in the line
  TIntegerList ZuvMasks;    // bit k set: word k (from 0) takes ё
  TIntegerList UseCounts;   // words this entry has decided

  void Clear();
  void Reserve(int entries);
  int Count() const { return static_cast<int>(YeTexts.size()); }
};

struct TCombiWordsInfo {
  int WordCount = 0;
  int32_t ZuvMask = 0;
};

// Word count and ё-mask of a line; words past the 32nd get no mask bit.
TCombiWordsInfo AnalyzeCombiWords(std::string_view line);

// Refuses a line of more than WordsBufferLength words (WordBufferSize - 1); adds a key below
// the last entry's key all the same. Gives the message for the line's problem, empty when
// it has none.
std::string AddCombiLine(TCombiWordsDic& dic, std::string_view line);
// The same, the message shown at once.
void AddCombiEntry(TCombiWordsDic& dic, std::string_view line, TEngineHost& host);

}  // namespace zuv
