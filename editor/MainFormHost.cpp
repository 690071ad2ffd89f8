// The main window as the engine and the loaders see it: messages, status line, busy cursor,
// menu items and the question.
#include <QAction>

#include "common/AskWindow.h"
#include "core/EngineOptions.h"
#include "dicedit/DicEditForm.h"
#include "editor/AskForm.h"
#include "editor/AskPanel.h"
#include "editor/MainForm.h"
#include "editor/ProgramState.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/Keys.h"
#include "platform/window/ModalInView.h"
#include "platform/window/StatusLine.h"

namespace zuv {

namespace {

// Maps the names the engine uses to the menu's actions; only these five items can be reached this
// way.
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
  // The zuv:: qualification is needed, because unqualified the member would find itself and call
  // itself endlessly.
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
  // A negative position leaves the caret where it is; the scroll waits until the text has been
  // laid out.
  if (pos < 0) return;
  Editor->SetSelStart(pos);
  Editor->ScrollCaretWhenLaidOut();
}

void TMainForm::SetStatusText(const std::string& text) {
  StatusBar1->SetSimpleText(text);
}

std::string TMainForm::StatusText() const {
  return StatusBar1->SimpleText();
}

void TMainForm::SetMenuItemEnabled(TMenuItem item, bool enabled) {
  // The item's enabled state changes on the menu action itself, so its short-cut follows it.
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

// A question goes to the panel docked in the window or to the dialog, as the setting is at
// this moment.
int TMainForm::AskUser(const TQuestion& question) {
  // Pending edits go into the text before the question is shown.
  Editor->FlushEdits();
  // The setting is read once, so the same road that was set up is also the one torn down.
  const bool docked = ToDockAskForm;
  if (docked) {
    AskPanel->SetAskMode(true);
    AskPanel->SetupAskPanel(question, UndoCaption());
  } else {
    SetupAskForm(*Windows.AskForm, question, UndoCaption());
  }
  BringIntoView(*this);
  // The busy indicator goes away while the user decides.
  HideEditorBusy();
  // The dialog's exec blocks and returns the answer; on the docked road the panel waits, and ask
  // mode is switched off only after the answer arrives.
  if (!docked) return Windows.AskForm->exec();
  const int answer = AskPanel->WaitForAnswer();
  AskPanel->SetAskMode(false);
  return answer;
}

}  // namespace zuv
