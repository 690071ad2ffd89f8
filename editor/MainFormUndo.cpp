// Undo of asked replacements in the main window: the records the pass pushes, the undo
// command (Ctrl+Z) and the undo buttons of both question roads, and the edits that clear them.
#include <QAction>

#include "editor/AskForm.h"
#include "editor/MainForm.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/RichEdit.h"

namespace zuv {

void TMainForm::PushUndo(int wordStart, int charPos, char oldChar, TColor oldColor,
                         const std::string& oldWord, const std::string& newWord) {
  Undo.PushUndo(wordStart, charPos, oldChar, oldColor, oldWord, newWord);
  ShowUndoState();
}

std::string TMainForm::UndoCaption() const {
  return Undo.UndoCaption();
}

void TMainForm::UndoLastChange() {
  TUndoKeepingEdit keep(*this);
  Undo.UndoLastChange(*Editor);
  ShowUndoState();
}

void TMainForm::ClearUndo() {
  Undo.ClearUndo();
  ShowUndoState();
}

void TMainForm::Undo1Click() {
  UndoLastChange();
}

// Typing anywhere in the text leaves the records' offsets behind; the key itself is the
// editor's.
void TMainForm::EditorKeyPress(char& key) {
  (void)key;
  ClearUndo();
}

void TMainForm::ShowUndoState() {
  const bool enabled = Undo.HasRecords();
  if (Windows.AskForm) Windows.AskForm->UndoEnabled = enabled;
  Menu.Undo1->setEnabled(enabled);
  Menu.Undo1->setText(ToQString(UndoCaption()));
}

}  // namespace zuv
