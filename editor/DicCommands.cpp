/*
 * Carries out the main window's dictionary menu commands: it picks another main or combination
 * dictionary file through the open dialog and reads it again, shows the dictionary editor modally
 * in the main window's place, and passes the editor's selection to the word window. Each reload
 * ends with the run commands updating the menus, so the enabled commands follow what was just
 * read. ConnectDicEditor hands the dictionary editor callbacks into these reloads, the shared find
 * dialog and the word-form dialog.
 */
#include "editor/DicCommands.h"

#include <QAction>

#include "core/CombiDicLoader.h"
#include "core/DicLoader.h"
#include "dicedit/DicEditForm.h"
#include "dicedit/MorphForm.h"
#include "editor/BusyFilters.h"
#include "editor/MainForm.h"
#include "editor/RunCommands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/FindTarget.h"
#include "platform/files/TextFile.h"
#include "platform/pane/RichEdit.h"

namespace zuv {

namespace {

// The chosen dictionary file, or "" when the dialog was cancelled or the file does not exist
// (which is reported).
std::string ChooseDicFile(const std::string& current) {
  TFileDialog dialog;
  dialog.Filter = "Dictionary|*.dat";
  dialog.FileName = current;
  dialog.InitialDir = ProgramDir;
  const TFileChoice choice = Dialogs().OpenFile(dialog);
  // The empty name from a cancel or a missing file tells callers to keep the file they have.
  if (!choice.Ok) return {};
  if (!FileExists(choice.FileName)) {
    ShowError("Файл \"" + choice.FileName + "\" не найден");
    return {};
  }
  return choice.FileName;
}

}  // namespace

void TDicCommands::ConnectDicEditor() {
  TDicEditForm& dicEdit = *form_.Windows.DicEditForm;
  dicEdit.ReloadDic = [this] { ReloadDic(); };
  dicEdit.ReloadCombiDic = [this] { ReloadCombiDic(); };
  // Its find command searches its pane with the main window's find dialog.
  dicEdit.ShowFindDialog = [](TRichEdit& pane) { ShowFindFor(pane); };
  // Its word-form command shows the word-form dialog.
  TMorphForm& morphForm = *form_.Windows.MorphForm;
  // Only the word-form dialog's Yes counts as true for the editor; any other way of closing it
  // gives false.
  dicEdit.ShowMorphForm = [&morphForm] { return morphForm.exec() == mrYes; };
}

void TDicCommands::ReloadDic() {
  ReadDic(Dic, DictionaryFile, form_);
  form_.Runs->UpdateMenus();
}

void TDicCommands::ReloadCombiDic() {
  ReadCombiDic(CombiDic, CombiDictionaryFile, form_);
  form_.Runs->UpdateMenus();
}

void TDicCommands::OpenDic1Click() {
  const std::string name = ChooseDicFile(DictionaryFile);
  if (name.empty()) return;
  DictionaryFile = name;
  ReloadDic();
}

void TDicCommands::OpenCombiDic1Click() {
  const std::string name = ChooseDicFile(CombiDictionaryFile);
  if (name.empty()) return;
  CombiDictionaryFile = name;
  ReloadCombiDic();
  // Choosing a combination dictionary also turns its option mark on, so the new dictionary is used
  // at once.
  form_.Menu.CombiWords1->setChecked(true);
}

void TDicCommands::EditDic1Click() {
  TDicEditForm& dicEdit = *form_.Windows.DicEditForm;
  // The editor takes the main window's place and geometry; with the menu off, no main-window
  // short-cut runs while ShowModal blocks, and both come back only after it returns.
  form_.hide();
  EnableMainMenu(form_.Menu, false);
  dicEdit.setGeometry(form_.geometry());
  dicEdit.ShowModal();
  EnableMainMenu(form_.Menu, true);
  form_.show();
}

void TDicCommands::CopyToDicEdit1Click() {
  form_.AddToWordEditor(form_.Editor->SelText());
}

}  // namespace zuv
