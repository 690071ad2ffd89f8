#include "core/PaneLines.h"

#include "core/LineBreaks.h"

namespace zuv {

// One pass over the whole text costs less than finding each line on its own.
std::vector<std::string> PaneLines(const TEditorPane& pane) {
  return SplitLines(pane.Text());
}

std::string JoinLines(const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const std::string& line : lines)
    size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void InsertPaneLine(TEditorPane& pane, int i, std::string_view text) {
  const int count = pane.LineCount();
  if (i < count) {
    pane.SetSelStart(pane.LineIndex(i));
    pane.SetSelText(std::string(text) + "\r\n");
    return;
  }
  const int end = pane.TextLength();
  pane.SetSelStart(end);
  if (end == 0)
    pane.SetSelText(text);
  else if (count == pane.LineFromChar(end))  // the text ends with a break
    pane.SetSelText(std::string(text) + "\r\n");
  else
    pane.SetSelText("\r\n" + std::string(text));
}

void PutPaneLine(TEditorPane& pane, int i, std::string_view text) {
  SelectFromLineStart(pane, i, static_cast<int>(pane.Line(i).size()));
  pane.SetSelText(text);
}

void DeletePaneLine(TEditorPane& pane, int i) {
  const int count = pane.LineCount();
  if (i < 0 || i >= count) return;
  const int start = pane.LineIndex(i);
  const int next = pane.LineIndex(i + 1);
  if (next >= 0) {
    pane.SetSelStart(start);
    pane.SetSelLength(next - start);
  } else {
    // The last line without a break after it: the break before it goes.
    const int from = i > 0 ? start - 2 : 0;
    pane.SetSelStart(from);
    pane.SetSelLength(pane.TextLength() - from);
  }
  pane.SetSelText("");
}

void SelectFromLineStart(TEditorPane& pane, int i, int count) {
  pane.SetSelStart(pane.LineIndex(i));
  pane.SetSelLength(count);
}

}  // namespace zuv
