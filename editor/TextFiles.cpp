/*
 * Opens, saves and closes texts in the main form's editor, and runs the recent list, word-wrap,
 * RTF and font commands. Loading goes through LoadTextFile, which checks the name, reads through
 * LoadFileToEditor, restores the caret from the recent list and records the file. Commands that
 * replace the text first ask CheckUnsavedEdits and store the current caret position in the recent
 * list. CurrentFileName and TextDirectory are the state these commands share with the dialogs.
 */
#include "editor/TextFiles.h"

#include <QAction>

#include "common/TextCommands.h"
#include "core/Letters.h"
#include "editor/MainForm.h"
#include "editor/ProgramState.h"
#include "editor/RecentFiles.h"
#include "editor/WindowSettings.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/FileName.h"
#include "platform/files/TextFile.h"
#include "platform/pane/RichEdit.h"

namespace zuv {

namespace {

constexpr const char* kTextFilter =
    "Any text|*.txt;*.rtf;*.fb2|Plain text|*.txt|Rich text|*.rtf|FictionBook text|*.fb2|"
    "All types|*.*";

}  // namespace

bool TTextFiles::CheckUnsavedEdits() {
  return zuv::CheckUnsavedEdits(form_.Menu.ToConfirm1->isChecked(), form_.IsModified());
}

void TTextFiles::SetEditorWordWrap(bool wrap) {
  zuv::SetEditorWordWrap(*form_.Editor, wrap);
}

bool TTextFiles::LoadTextFile(const std::string& name) {
  // FileExists is false for a folder too, so FolderExists picks which message to show.
  if (!FileExists(name)) {
    form_.ShowError(FolderExists(name) ? "\"" + name + "\" — это папка, а не файл"
                                       : "Файл \"" + name + "\" не найден");
    return false;
  }
  form_.ShowBusyStatus("Загрузка файла " + name + " ...");
  SetEditorWordWrap(form_.Menu.WordWrap1->isChecked());
  if (!LoadFileToEditor(name)) {
    form_.RestoreStatus();
    return false;
  }
  // The caret goes to the position stored for this file; AddRecentFile then records the position
  // the editor actually took.
  form_.SetEditorCaret(form_.Recent->RecentFilePos(name));
  CurrentFileName = name;
  form_.Recent->AddRecentFile(CurrentFileName, form_.Editor->SelStart());
  TextDirectory = FolderOf(CurrentFileName);
  form_.SetModified(false);
  form_.ClearUndo();
  form_.RestoreStatus();
  return true;
}

// The file is read whole before the editor is touched, so a file that cannot be read
// leaves text, mode, caption and names as they were.
bool TTextFiles::LoadFileToEditor(const std::string& name) {
  form_.ShowEditorBusy();
  // Only the extension decides RTF; any other extension loads as plain text.
  const bool rtf = HasExtension(name, ".RTF");
  std::string error;
  if (!ReadFileToEditor(*form_.Editor, name, rtf, error)) {
    form_.HideEditorBusy();
    form_.ShowError(error);
    return false;
  }
  form_.Editor->SetPlainText(!rtf);
  form_.Menu.RTF1->setChecked(rtf);
  form_.Menu.Font1->setEnabled(!rtf);
  form_.setWindowTitle(ToQStringWithNames(name));
  form_.SetModified(false);
  form_.HideEditorBusy();
  return true;
}

void TTextFiles::Open1Click() {
  if (CheckUnsavedEdits()) return;
  TFileDialog dialog;
  dialog.Filter = kTextFilter;
  dialog.InitialDir = TextDirectory;
  const TFileChoice choice = Dialogs().OpenFile(dialog);
  if (!choice.Ok) return;
  form_.ShowEditorBusy();
  // The position of the file being left is stored before loading, so it is kept even if the new
  // load fails.
  form_.Recent->SaveRecentPos(CurrentFileName, form_.Editor->SelStart());
  LoadTextFile(choice.FileName);
  form_.HideEditorBusy();
}

// The editor's mode decides the format, not the extension typed. The file is replaced only
// once the new content is completely written.
void TTextFiles::Saveas1Click() {
  TRichEdit& editor = *form_.Editor;
  // An empty editor is not saved, and the dialog does not open.
  if (editor.TextLength() == 0) return;
  TFileDialog dialog;
  dialog.FileName = CurrentFileName;
  const TFileChoice choice = Dialogs().SaveFile(dialog);
  if (!choice.Ok) return;
  const std::string& name = choice.FileName;
  // Declining the confirmation leaves the names and the modified flag unchanged.
  if (!ConfirmSaveAs(name)) return;
  form_.ShowEditorBusy();
  std::string error;
  const bool saved = SaveEditorToFile(editor, name, error);
  form_.HideEditorBusy();
  if (!saved) {
    form_.ShowError(error);
    return;
  }
  // The names change only after a successful write.
  TextDirectory = FolderOf(name);
  CurrentFileName = name;
  form_.SetModified(false);
}

void TTextFiles::Close1Click() {
  if (CheckUnsavedEdits()) return;
  // Stored before the text is cleared, while SelStart still refers to the file being closed.
  form_.Recent->SaveRecentPos(CurrentFileName, form_.Editor->SelStart());
  form_.Editor->SetText("");
  form_.SetModified(false);
  form_.setWindowTitle(QString());
  CurrentFileName.clear();
  form_.ClearUndo();
}

void TTextFiles::RecentFileClick(const std::string& path) {
  DropFile(path);
}

void TTextFiles::DropFile(const std::string& name) {
  if (CheckUnsavedEdits()) return;
  form_.Recent->SaveRecentPos(CurrentFileName, form_.Editor->SelStart());
  LoadTextFile(name);
}

void TTextFiles::ClearFileList1Click() {
  if (AskYesNo("Очистить список последних файлов?")) form_.Recent->Clear();
}

void TTextFiles::Selectall1Click() {
  SelectAllText(*form_.Editor);
}

void TTextFiles::RTF1Click() {
  const bool rtf = form_.Menu.RTF1->isChecked();
  form_.Editor->SetPlainText(!rtf);
  form_.Menu.Font1->setEnabled(!rtf);
}

void TTextFiles::WordWrap1Click() {
  // The flag is saved and restored around the wrap change, so changing the layout does not count
  // as an edit.
  const bool modified = form_.IsModified();
  SetEditorWordWrap(form_.Menu.WordWrap1->isChecked());
  form_.SetModified(modified);
}

// Face, size and style of the whole text follow the chosen font; colours stay, so the
// marks of replaced letters survive.
void TTextFiles::Font1Click() {
  const bool modified = form_.IsModified();
  {
    // The block ends the keeper's lifetime before IsModified is read below.
    TUndoKeepingEdit keep(form_);
    ChooseEditorFont(*form_.Editor, false);
  }
  // Only an RTF text keeps its font in the file.
  form_.SetModified(modified || (form_.IsModified() && !form_.Editor->PlainText()));
}

void TTextFiles::Help2Click() {
  OpenHelpPage();
}

}  // namespace zuv
