// Dictionary files in the editor: open, save, sort, subtract. Sort and subtract work on the
// pane's lines in memory and put the result back in one load of the pane, so no scratch
// file is needed and a program folder that cannot be written changes nothing for them.
#include <QAction>
#include <cerrno>
#include <new>

#include "core/CombiDicLoader.h"
#include "core/DicLoader.h"
#include "core/DicSort.h"
#include "core/FileMessages.h"
#include "core/LineBreaks.h"
#include "core/PaneLines.h"
#include "core/Utf8Text.h"
#include "dicedit/DicEditForm.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/FileName.h"
#include "platform/files/TextFile.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/Keys.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {

namespace {

constexpr const char* kDicFilter = "Dictionary|*.dat";

// The file is still taken as it is: the user decides whether to convert it.
void WarnIfUtf8(const std::string& name, const std::string& bytes) {
  if (IsNonAsciiUtf8(bytes)) ShowWarning(Utf8FileMessage(name, TFileKind::Dictionary));
}

}  // namespace

void TDicEditForm::OpenDic(const std::string& name) {
  if (CheckUnsavedDic()) return;
  std::string fileName = name;
  if (fileName.empty()) {
    TFileDialog dialog;
    dialog.Filter = kDicFilter;
    dialog.InitialDir = ProgramDir;
    dialog.FileName = OpenDicFileName;
    const TFileChoice choice = Dialogs().OpenFile(dialog);
    if (!choice.Ok) return;
    fileName = choice.FileName;
  }
  if (!FileExists(fileName)) return;
  TDicBusy busy(*this);
  // The window is drawn again, without the closed dialog and with the loading text, before
  // the file is read; the counts of the file opened replace the text.
  TBusyStatus loading(*DicEditor, *StatusBar1);
  loading.Show("Загрузка файла " + fileName + " ...");
  const auto fail = [&](const std::string& message) {
    loading.Restore();
    ShowError(message);
  };
  // The file is read whole before the pane is touched: a file that cannot be read leaves
  // the pane as it was.
  std::string bytes;
  std::string error;
  if (!ReadWholeFile(fileName, bytes, &error)) {
    fail(error);
    return;
  }
  WarnIfUtf8(fileName, bytes);
  if (const TLineRoom room = DicEditor->RoomFor(bytes); !room.Fits()) {
    fail(CannotShowFileMessage(fileName, room));
    return;
  }
  // Memory short after the read: reported as the read reports it; the pane keeps its text.
  try {
    const std::string shortName = ShortenToProgramDir(fileName);
    LoadDicFile(shortName, bytes);
    OpenDicFileName = shortName;
  } catch (const std::bad_alloc&) {
    // The message box is drawn with the file's memory given back.
    std::string().swap(bytes);
    fail(CannotReadMessage(fileName, ENOMEM));
  }
}

void TDicEditForm::LoadDicFile(const std::string& name, const std::string& bytes) {
  TDicBusy busy(*this);
  // The lines are split before the pane is touched.
  const TDicLines lines = SplitLines(bytes);
  DicEditor->SetText(bytes);
  setWindowTitle(ToQStringWithNames(name));
  SaveDicFileName = name;
  ShowOrderCheck(lines, true);
  SetDicModified(false);
  IsCombiWords1->setChecked(DetectCombiDic(lines));
}

// Counts the entries, reports the first order break and shows the counts.
void TDicEditForm::ShowOrderCheck(const TDicLines& lines, bool selectError) {
  const TOrderCheck check = CheckDicOrder(lines);
  Counts = check.Counts;
  FirstOrderError = check.FirstOrderError;
  if (FirstOrderError >= 0) ShowError(OrderErrorText(lines[FirstOrderError]));
  ShowDicCounts();
  if (selectError && FirstOrderError >= 0)
    SelectFromLineStart(*DicEditor, FirstOrderError,
                        static_cast<int>(DicEditor->Line(FirstOrderError).size()));
}

void TDicEditForm::ShowDicCounts() {
  SetDicStatus(DicCountsText(Counts));
}

// The file is replaced only once the new content is completely written; a failed save
// keeps the old file, the pane's modified mark and the caption.
void TDicEditForm::Save1Click() {
  TFileDialog dialog;
  dialog.Filter = kDicFilter;
  const std::string folder = FolderOf(SaveDicFileName);
  dialog.InitialDir = folder.empty() ? ProgramDir : folder;
  dialog.FileName = SaveDicFileName;
  const TFileChoice choice = Dialogs().SaveFile(dialog);
  if (!choice.Ok) return;
  const std::string& name = choice.FileName;
  if (!ConfirmSaveAs(name)) return;
  {
    TDicBusy busy(*this);
    std::string error;
    if (!WriteFileAtomically(name, JoinLines(PaneLines(*DicEditor)), &error)) {
      ShowError(error);
      return;
    }
  }
  setWindowTitle(ToQStringWithNames(name));
  SaveDicFileName = name;
  if (!DicSaved) DicSaved = Modified && name == DictionaryFile;
  if (!CombiDicSaved) CombiDicSaved = Modified && name == CombiDictionaryFile;
  SetDicModified(false);
}

void TDicEditForm::PutDicLines(const TDicLines& lines) {
  DicEditor->SetText(JoinLines(lines));
}

void TDicEditForm::Sort1Click() {
  ShowDicWaitStatus();
  TDicBusy busy(*this);
  TDicLines lines = PaneLines(*DicEditor);
  SortDicLines(lines);
  ShowOrderCheck(lines, false);
  PutDicLines(lines);
  ShowDicCounts();
}

void TDicEditForm::Subtract1Click() {
  if (DicEditor->LineCount() == 0) return;
  TFileDialog dialog;
  dialog.Filter = kDicFilter;
  dialog.FileName = OpenDicFileName;
  const TFileChoice choice = Dialogs().OpenFile(dialog);
  if (!choice.Ok) return;
  OpenDicFileName = choice.FileName;
  TDicBusy busy(*this);
  std::string bytes;
  std::string error;
  if (!ReadWholeFile(choice.FileName, bytes, &error)) {
    ShowError(error);
    return;
  }
  WarnIfUtf8(choice.FileName, bytes);
  const TDicLines subtrahend = SplitLines(bytes);
  TDicLines work = PaneLines(*DicEditor);
  SubtractDicLines(work, subtrahend);
  ShowOrderCheck(work, false);
  PutDicLines(work);
  ShowDicCounts();
  DicEditor->setFocus();
  DicEditor->SetSelStart(0);
}

}  // namespace zuv
