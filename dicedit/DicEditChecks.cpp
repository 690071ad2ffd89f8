// The dictionary checks in the editor: the line check of the current mode, the search for
// the next bad line from the caret and the removal of repeated lines.
#include <QAction>
#include <QScopedValueRollback>

#include "core/MyLists.h"
#include "core/PaneLines.h"
#include "dicedit/DicEditForm.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/Keys.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {

namespace {

// The most words of a combination: the word window's length setting.
int MaxCombiWords() {
  return WordBufferSize - 1;
}

}  // namespace

bool TDicEditForm::CheckDicLine(const std::string& line) {
  std::string message;
  const bool bad = zuv::CheckDicLine(line, IsCombiWords1->isChecked(), MaxCombiWords(), message);
  if (bad && !message.empty()) SetDicStatus(message);
  return bad;
}

void TDicEditForm::CheckDic1Click() {
  ShowDicWaitStatus();
  TDicBusy busy(*this);
  const TDicLines lines = PaneLines(*DicEditor);
  const TDicErrorSearch search = FindNextDicError(
      lines, CaretLine(*DicEditor), IsCombiWords1->isChecked(), MaxCombiWords(),
      [] { return EscapePressed(); }, [this](const std::string& line) { SetDicStatus(line); });
  if (search.Line >= 0) {
    SetDicStatus(search.Message);
    SelectFromLineStart(*DicEditor, search.Line, static_cast<int>(lines[search.Line].size()));
    DicEditor->ScrollCaret();
    return;
  }
  DicEditor->setFocus();
  const int stop = search.StopLine < DicEditor->LineCount() ? DicEditor->LineIndex(search.StopLine)
                                                            : DicEditor->TextLength();
  SetRichEditCaret(*DicEditor, stop);
  SetDicStatus(search.Stopped ? "Операция прервана" : "Ошибок не найдено");
}

void TDicEditForm::DelDoubles1Click() {
  ShowDicWaitStatus();
  TDicBusy busy(*this);
  const int caret = DicEditor->SelStart();
  // Each line goes as it is found, so that Escape and the progress reach through the whole
  // command, and a stop leaves what the status line says; the pane groups the edits.
  const QScopedValueRollback<bool> keepStatus(keepStatus_, true);
  const TDuplicateSearch search = FindDuplicateLines(
      PaneLines(*DicEditor), [] { return EscapePressed(); },
      [this](const std::string& line) { SetDicStatus(line); },
      [this](int line) { DeletePaneLine(*DicEditor, line); });
  DicEditor->SetSelStart(caret);
  Counts = search.Counts;
  SetDicStatus(DuplicatesText(search));
}

}  // namespace zuv
