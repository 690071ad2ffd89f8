/*
 * Scores a restored text against its truth position by position, counting ё written rightly,
 * written wrongly and missed. It also gathers the truth's words behind each error.
 */
#include "bench/tool/BenchScore.h"

#include "core/Letters.h"

namespace zuv {
namespace {

bool IsZuvLetter(char c) {
  return c == 'ё' || c == 'Ё';
}

}  // namespace

double TZuvScore::Precision() const {
  return Right + Wrong > 0 ? static_cast<double>(Right) / static_cast<double>(Right + Wrong) : 1;
}

double TZuvScore::Recall() const {
  return TrueZuv > 0 ? static_cast<double>(Right) / static_cast<double>(TrueZuv) : 1;
}

TZuvScore ScoreAgainstTruth(std::string_view result, std::string_view truth) {
  TZuvScore score;
  size_t wordStart = 0;
  bool wrong = false, missed = false;
  // Runs one past the end so the last word is closed just as a separator closes the others.
  for (size_t i = 0; i <= truth.size(); ++i) {
    if (i == truth.size() || !IsRussianLetter(static_cast<unsigned char>(truth[i]))) {
      const std::string word(truth.substr(wordStart, i - wordStart));
      if (wrong) ++score.WrongWords[word];
      if (missed) ++score.MissedWords[word];
      wrong = missed = false;
      // The next word starts after the separator, and the flags are reset so each error is charged
      // to one word only.
      wordStart = i + 1;
      continue;
    }
    const bool truthZuv = IsZuvLetter(truth[i]);
    const bool written = i < result.size() && IsZuvLetter(result[i]);
    score.TrueZuv += truthZuv;
    if (written && truthZuv) {
      ++score.Right;
    } else if (written) {
      ++score.Wrong;
      wrong = true;
    } else if (truthZuv) {
      ++score.Missed;
      missed = true;
    }
  }
  return score;
}

}  // namespace zuv
