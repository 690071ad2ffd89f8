/*
 * Builds a new text by splicing one formatted text into another, run by run, each kept piece
 * keeping its run's format.
 */
#include "platform/RichText.h"

#include <algorithm>

namespace zuv {

TRichText Spliced(const TRichText& text, size_t from, size_t to, const TRichText& inserted) {
  TRichText out;
  const auto put = [&out](std::string piece, const TCharFormat& format) {
    if (!piece.empty()) out.Runs.push_back({std::move(piece), format});
  };
  bool putInserted = false;
  const auto putInsertedOnce = [&] {
    if (putInserted) return;
    out.Runs.insert(out.Runs.end(), inserted.Runs.begin(), inserted.Runs.end());
    putInserted = true;
  };
  // With runs "ab" and "cd", from 1 and to 3, the first run gives "a" and then the inserted runs,
  // and the second gives "d".
  size_t at = 0;
  for (const TTextRun& run : text.Runs) {
    const size_t end = at + run.Text.size();
    if (at < from) put(run.Text.substr(0, std::min(end, from) - at), run.Format);
    if (end >= from) putInsertedOnce();
    if (end > to) put(run.Text.substr(std::max(at, to) - at), run.Format);
    at = end;
  }
  // For an empty text, or a from past its end, the loop inserts nothing, so the inserted runs go
  // last.
  putInsertedOnce();
  return out;
}

}  // namespace zuv
