// The main window as the engine and the loaders see it: messages, status line, busy cursor,
// menu items, the question and the undo records.
#include <QAction>

#include "core/EngineOptions.h"
#include "dicedit/DicEditForm.h"
#include "editor/AskForm.h"
#include "editor/MainForm.h"
#include "editor/ProgramState.h"
#include "platform/Cp1251.h"
#include "platform/Keys.h"
#include "platform/RichEdit.h"
#include "platform/StatusLine.h"

namespace zuv {

namespace {

QAction* ItemOf(const TMainMenu& m, TMenuItem item) {
  switch (item) {
    case TMenuItem::ZuvBegin1:
      return m.ZuvBegin1;
    case TMenuItem::ZuvPos1:
      return m.ZuvPos1;
    case TMenuItem::ClearUserSel1:
      return m.ClearUserSel1;
    case TMenuItem::CombiWords1:
      return m.CombiWords1;
    case TMenuItem::ClearStat1:
      return m.ClearStat1;
  }
  return nullptr;
}

}  // namespace

void TMainForm::ShowError(const std::string& text) {
  zuv::ShowError(text);
}

void TMainForm::ShowEditorBusy() {
  zuv::ShowEditorBusy(*Editor);
}

void TMainForm::HideEditorBusy() {
  zuv::HideEditorBusy(*Editor);
}

void TMainForm::ShowBusyStatus(const std::string& text) {
  BusyStatus->Show(text);
}

void TMainForm::RestoreStatus() {
  BusyStatus->Restore();
}

void TMainForm::SetEditorCaret(int pos) {
  SetRichEditCaret(*Editor, pos);
}

void TMainForm::SetStatusText(const std::string& text) {
  StatusBar1->SetSimpleText(text);
}

std::string TMainForm::StatusText() const {
  return StatusBar1->SimpleText();
}

void TMainForm::SetMenuItemEnabled(TMenuItem item, bool enabled) {
  ItemOf(Menu, item)->setEnabled(enabled);
}

void TMainForm::SetMenuItemChecked(TMenuItem item, bool checked) {
  ItemOf(Menu, item)->setChecked(checked);
}

bool TMainForm::EscapePressed() {
  return zuv::EscapePressed();
}

void TMainForm::WaitEscapeReleased() {
  zuv::WaitEscapeReleased();
}

void TMainForm::AddToWordEditor(const std::string& text) {
  Windows.DicEditForm->AddWordEditorLine(text);
}

// Questions go to the dialog; the docked panel, when it is switched on, takes them over.
int TMainForm::AskUser(const TQuestion& question) {
  Editor->FlushEdits();
  SetupAskForm(*Windows.AskForm, question, UndoCaption());
  if (!isVisible()) show();
  raise();
  HideEditorBusy();
  return Windows.AskForm->exec();
}

// Undo records: none are kept yet, so every step has nothing to take back.
void TMainForm::PushUndo(int wordStart, int charPos, char oldChar, TColor oldColor,
                         const std::string& oldWord, const std::string& newWord) {
  (void)wordStart, (void)charPos, (void)oldChar, (void)oldColor, (void)oldWord, (void)newWord;
}

std::string TMainForm::UndoCaption() const {
  return "Откат";
}

void TMainForm::UndoLastChange() {}

void TMainForm::ClearUndo() {
  Windows.AskForm->UndoEnabled = false;
  Menu.Undo1->setText(ToQString(UndoCaption()));
  Menu.Undo1->setEnabled(false);
}

}  // namespace zuv
