#include "editor/TextFiles.h"

#include <QAction>

#include "core/Letters.h"
#include "core/Utf8Text.h"
#include "editor/MainForm.h"
#include "editor/ProgramState.h"
#include "editor/RecentFiles.h"
#include "editor/WindowSettings.h"
#include "platform/Cp1251.h"
#include "platform/Dialogs.h"
#include "platform/RichEdit.h"
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "platform/TextFile.h"

namespace zuv {

namespace {

constexpr const char* kTextFilter =
    "Any text|*.txt;*.rtf;*.fb2|Plain text|*.txt|Rich text|*.rtf|FictionBook text|*.fb2|"
    "All types|*.*";

// An extension whose first four characters, upper-cased, read ".RTF" (.rtf, .RTF, .rtfx).
bool HasRtfExtension(const std::string& name) {
  const size_t slash = name.rfind('/');
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  return UpperCaseWord(name.substr(dot, 4)) == ".RTF";
}

// The text still opens as it is: the user decides whether to convert the file.
void WarnOfUtf8(const std::string& name) {
  MessageBox("Файл \"" + name +
                 "\" записан в кодировке UTF-8, а программа работает с текстами в кодировке "
                 "Windows-1251: русские буквы этого текста будут показаны неверно, и буква ё в "
                 "нём не восстановится.\n\nПеревести файл в Windows-1251 можно командой\n"
                 "iconv -f UTF-8 -t WINDOWS-1251 старый.txt > новый.txt",
             "Внимание", TMsgIcon::Warning, TMsgButtons::Ok, mrOk);
}

bool AskYesNo(const char* text) {
  return MessageBox(text, "Внимание", TMsgIcon::Warning, TMsgButtons::YesNo, mrNo) == mrYes;
}

}  // namespace

bool TTextFiles::CheckUnsavedEdits() {
  return form_.Menu.ToConfirm1->isChecked() && form_.IsModified() &&
         !AskYesNo("Результаты редактирования будут потеряны. Продолжить операцию?");
}

void TTextFiles::SetEditorWordWrap(bool wrap) {
  // The pane lays its lines out again by itself when the wrap changes.
  if (form_.Editor->WordWrap() != wrap) form_.Editor->SetWordWrap(wrap);
}

bool TTextFiles::LoadTextFile(const std::string& name) {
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
  std::string bytes;
  std::string error;
  if (!ReadWholeFile(name, bytes, &error)) {
    form_.HideEditorBusy();
    form_.ShowError(error);
    return false;
  }
  const bool rtf = HasRtfExtension(name);
  TRichEdit& editor = *form_.Editor;
  editor.SetPlainText(!rtf);
  form_.Menu.RTF1->setChecked(rtf);
  form_.Menu.Font1->setEnabled(!rtf);
  // A file named as RTF whose content is not RTF is read as plain text.
  std::optional<TRichText> rich = rtf ? ReadRtf(bytes) : std::nullopt;
  if (rich) {
    editor.SetRichText(*rich);
  } else {
    if (IsNonAsciiUtf8(bytes)) WarnOfUtf8(name);
    editor.SetText(bytes);  // the pane reads CR LF, LF and CR breaks alike: no copy
  }
  form_.setWindowTitle(ToQString(name));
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
  form_.Recent->SaveRecentPos(CurrentFileName, form_.Editor->SelStart());
  LoadTextFile(choice.FileName);
  form_.HideEditorBusy();
}

// The editor's mode decides the format, not the extension typed. The file is replaced only
// once the new content is completely written.
void TTextFiles::Saveas1Click() {
  TRichEdit& editor = *form_.Editor;
  if (editor.TextLength() == 0) return;
  TFileDialog dialog;
  dialog.FileName = CurrentFileName;
  const TFileChoice choice = Dialogs().SaveFile(dialog);
  if (!choice.Ok) return;
  const std::string& name = choice.FileName;
  if (FileExists(name) && !ConfirmOverwrite(name)) return;
  form_.ShowEditorBusy();
  std::string error;
  const bool saved = editor.PlainText()
                         ? WriteTextFile(name, editor.Text(), &error)
                         : WriteFileAtomically(name, WriteRtf(editor.RichText()), &error);
  form_.HideEditorBusy();
  if (!saved) {
    form_.ShowError(error);
    return;
  }
  TextDirectory = FolderOf(name);
  CurrentFileName = name;
  form_.SetModified(false);
}

void TTextFiles::Close1Click() {
  if (CheckUnsavedEdits()) return;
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
  form_.ShowEditorBusy();
  form_.Editor->SelectAll();
  form_.HideEditorBusy();
}

void TTextFiles::RTF1Click() {
  const bool rtf = form_.Menu.RTF1->isChecked();
  form_.Editor->SetPlainText(!rtf);
  form_.Menu.Font1->setEnabled(!rtf);
}

void TTextFiles::WordWrap1Click() {
  const bool modified = form_.IsModified();
  SetEditorWordWrap(form_.Menu.WordWrap1->isChecked());
  form_.SetModified(modified);
}

// Face, size and style of the whole text follow the chosen font; colours stay, so the
// marks of replaced letters survive.
void TTextFiles::Font1Click() {
  const bool modified = form_.IsModified();
  TRichEdit& editor = *form_.Editor;
  if (const std::optional<QFont> font = Dialogs().ChooseFont(editor.font())) {
    TUndoKeepingEdit keep(form_);
    const int caret = editor.SelStart();
    editor.SetFont(*font);
    editor.SelectAll();
    editor.SetSelFormat(editor.DefaultFormat(), fmSize | fmName | fmStyle);
    editor.SetSelStart(caret);
  }
  // Only an RTF text keeps its font in the file.
  form_.SetModified(modified || (form_.IsModified() && !editor.PlainText()));
}

void TTextFiles::Help2Click() {
  Dialogs().ShellOpen("zuv.html");
}

}  // namespace zuv
