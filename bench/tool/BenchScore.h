// How well a pass restored ё, compared letter by letter with the true text it was made from
// (the pass ran on the true text with every ё written as е, so both have the same offsets).
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zuv {

struct TZuvScore {
  long long TrueZuv = 0;  // ё and Ё of the true text
  long long Right = 0;    // written where the true text has them
  long long Wrong = 0;    // written where the true text has е
  long long Missed = 0;   // of the true text, not written
  // The words behind Wrong and Missed, as the true text writes them, with their counts.
  std::map<std::string, int> WrongWords, MissedWords;

  double Precision() const;  // Right of all written; 1 when nothing was written
  double Recall() const;     // Right of TrueZuv; 1 when the true text has none
};

TZuvScore ScoreAgainstTruth(std::string_view result, std::string_view truth);

}  // namespace zuv
