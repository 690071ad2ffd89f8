/*
 * Each question is counted; with no true text the answer is arZuv, otherwise arZuv only when the
 * true text's bytes under the selection hold ё, negative start or length taken as zero.
 */
#include "bench/tool/BenchHost.h"

#include <algorithm>

#include "core/Letters.h"

namespace zuv {

int TBenchHost::AskUser(const TQuestion& question) {
  ++Questions;
  if (truth_.empty()) return arZuv;
  // The asked word is the pane's selection.
  const size_t start = static_cast<size_t>(std::max(pane_.SelStart(), 0));
  const size_t length = static_cast<size_t>(std::max(question.WordLength, 0));
  if (start >= truth_.size()) return arYe;
  return HasZuv(truth_.substr(start, length)) ? arZuv : arYe;
}

}  // namespace zuv
