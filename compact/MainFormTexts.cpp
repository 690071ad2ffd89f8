// Texts in and out of zuvmini's editor: opening (command line, dialog, drop), save as,
// close, and the commands that change how the editor shows or keeps its text.
#include <QAction>

#include "common/TextCommands.h"
#include "compact/MainForm.h"
#include "platform/files/FileName.h"
#include "platform/files/TextFile.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/Keys.h"
#include "platform/window/StatusLine.h"
#include "platform/window/WindowRoutines.h"

namespace zuvmini {

void TMainForm::OpenTextFile(const std::string& name) {
  zuv::SetEditorWordWrap(*RichEdit1, Menu.WordWrap1->isChecked());
  if (LoadEditorText(name)) SetModified(false);
}

// ".TXT" is plain text, ".RTF" rich text; any other extension keeps the editor's mode. The
// file is read whole before the editor is touched, so a file that cannot be read leaves the
// text, its mark, the mode and the title as they were.
bool TMainForm::LoadEditorText(const std::string& name) {
  ShowEditorBusy();
  // The window is drawn again, without the closed dialog, before the file is read.
  zuv::PaintWindowsNow();
  bool rtf = !RichEdit1->PlainText();
  if (zuv::HasExtension(name, ".TXT"))
    rtf = false;
  else if (zuv::HasExtension(name, ".RTF"))
    rtf = true;
  std::string error;
  if (!zuv::ReadFileToEditor(*RichEdit1, name, rtf, error)) {
    HideEditorBusy();
    zuv::ShowError(error);
    return false;
  }
  RichEdit1->SetPlainText(!rtf);
  Menu.RTF1->setChecked(rtf);
  Menu.Font1->setEnabled(!rtf);
  setWindowTitle(zuv::ToQStringWithNames(name));
  SetModified(false);
  HideEditorBusy();
  return true;
}

void TMainForm::DropFile(const std::string& name) {
  if (!CheckUnsavedEdits()) LoadEditorText(name);
}

void TMainForm::Open1Click() {
  if (CheckUnsavedEdits()) return;
  const zuv::TFileChoice choice = zuv::Dialogs().OpenFile(OpenDialog1);
  if (choice.FilterIndex > 0) OpenDialog1.FilterIndex = choice.FilterIndex;
  if (!choice.Ok) return;
  OpenDialog1.FileName = choice.FileName;
  OpenTextFile(choice.FileName);
}

void TMainForm::Saveas1Click() {
  if (RichEdit1->TextLength() == 0) return;
  if (SaveDialog1.FileName.empty()) SaveDialog1.FileName = OpenDialog1.FileName;
  const zuv::TFileChoice choice = zuv::Dialogs().SaveFile(SaveDialog1);
  if (!choice.Ok) return;
  const std::string& name = choice.FileName;
  SaveDialog1.FileName = name;
  if (!zuv::ConfirmSaveAs(name)) return;
  ShowEditorBusy();
  std::string error;
  const bool saved = zuv::SaveEditorToFile(*RichEdit1, name, error);
  HideEditorBusy();
  if (!saved) {
    zuv::ShowError(error);
    return;
  }
  SetModified(false);
}

void TMainForm::Close1Click() {
  if (CheckUnsavedEdits()) return;
  RichEdit1->SetText("");
  SetModified(false);
  setWindowTitle(QString());
  StatusBar1->SetSimpleText("");
}

void TMainForm::RTF1Click() {
  const bool rtf = Menu.RTF1->isChecked();
  RichEdit1->SetPlainText(!rtf);
  Menu.Font1->setEnabled(!rtf);
}

void TMainForm::WordWrap1Click() {
  const bool modified = Modified;
  zuv::SetEditorWordWrap(*RichEdit1, Menu.WordWrap1->isChecked());
  SetModified(modified);
}

void TMainForm::Font1Click() {
  const bool modified = Modified;
  zuv::ChooseEditorFont(*RichEdit1, true);
  // Only an RTF text keeps its font in the file.
  SetModified(modified || (Modified && !RichEdit1->PlainText()));
}

}  // namespace zuvmini
