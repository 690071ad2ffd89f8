/*
 * Sets up zuvmini's options, fills its dictionary from a file's bytes, and answers its questions
 * from the true text at the pane's selection, counting each question. The engine is built over the
 * pane, this host and dic_, which is declared and so constructed before it; a pass uses whatever
 * Load has added to dic_ by then.
 */
#include "bench/tool/BenchCompact.h"

#include <algorithm>

#include "core/DicFile.h"
#include "core/Letters.h"

namespace zuv {

TCompactBench::TCompactBench(TEditorPane& pane, std::string_view truth, bool answers)
    : pane_(pane), truth_(truth), engine_(pane, *this, dic_) {
  options_.Mark1 = true;
  options_.FastScroll1 = true;
  options_.CheckZuv1 = false;
  options_.NoVarOnly1 = !answers;
}

bool TCompactBench::Load(const std::string& fileName, std::string& error) {
  std::string bytes;
  int problem = 0;
  if (!ReadDicFileBytes(fileName, bytes, &problem)) {
    error = CannotReadMessage(fileName, problem);
    return false;
  }
  zuvmini::AddWordLists(dic_, bytes);
  return true;
}

int TCompactBench::AskChoice(const zuvmini::TCompactQuestion& question) {
  ++Questions;
  if (truth_.empty()) return zuvmini::mrYes;
  // The asked word is the pane's selection.
  const size_t start = static_cast<size_t>(std::max(pane_.SelStart(), 0));
  // A selection at or past the end of the truth gets no; a word running past the end is cut by
  // substr, e.g. start 8 and length 5 over 10 bytes checks bytes 8 and 9 only.
  if (start >= truth_.size()) return zuvmini::mrNo;
  return HasZuv(truth_.substr(start, question.Length)) ? zuvmini::mrYes : zuvmini::mrNo;
}

}  // namespace zuv
