/*
 * Supplies free routines for the program's windows: message boxes, file names measured against
 * ProgramDir, the caption's modified mark, editor pane helpers and TBusyStatus. TBusyStatus pairs
 * Show with Restore: Show saves the status text and shows its own, and Restore puts the saved text
 * back and the normal cursor over the editor.
 */
#include "platform/window/WindowRoutines.h"

#include <QDir>
#include <QWidget>

#include "platform/dialogs/Dialogs.h"
#include "platform/files/Cp1251.h"
#include "platform/files/TextFile.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/StatusLine.h"

namespace zuv {

// Stays empty until the program sets it, and ShortenToProgramDir and ExpandFromProgramDir both
// read it.
std::string ProgramDir;

void ShowError(const std::string& text) {
  MessageBox(text, "Ошибка", TMsgIcon::Error, TMsgButtons::Ok, mrOk);
}

void ShowWarning(const std::string& text) {
  MessageBox(text, "Внимание", TMsgIcon::Warning, TMsgButtons::Ok, mrOk);
}

bool ConfirmOverwrite(const std::string& name) {
  return MessageBox("Файл " + name + " существует. Переписать?", "Внимание", TMsgIcon::Warning,
                    TMsgButtons::YesNo, mrNo) == mrYes;
}

bool ConfirmSaveAs(const std::string& name) {
  std::string error;
  // The name is checked before any question, so a refused name never reaches the overwrite box.
  if (!CanSaveFile(name, &error)) {
    ShowError(error);
    return false;
  }
  return !FileExists(name) || ConfirmOverwrite(name);
}

std::string FolderOf(const std::string& name) {
  // "/a/b" gives "/a", "/b" gives "/", and "b" gives "".
  const size_t slash = name.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : name.substr(0, slash);
}

std::string ShortenToProgramDir(const std::string& name) {
  const size_t slash = name.rfind('/');
  // With ProgramDir "/opt/z", "/opt/z/zuv.dat" gives "zuv.dat", while "/opt/z/sub/x" stays as it
  // is.
  if (slash != std::string::npos && FolderOf(name) == ProgramDir) return name.substr(slash + 1);
  return name;
}

std::string ExpandFromProgramDir(const std::string& name) {
  // This is the inverse of ShortenToProgramDir: "zuv.dat" becomes ProgramDir + "/zuv.dat".
  if (name.empty() || name.find('/') != std::string::npos) return name;
  return ProgramDir + "/" + name;
}

std::string AbsoluteFileName(const std::string& name, const std::string& folder) {
  if (name.empty()) return name;
  // The name's own text, not the file system's: the table keeps every byte of a carried
  // name (platform/files/FileName.h), and "/" and "." are the same on both sides.
  const QString path = ToQString(name);
  // For example, "../a.txt" in folder "/home/u/doc" gives "/home/u/a.txt".
  return FromQString(QDir::cleanPath(
      path.startsWith(QLatin1Char('/')) ? path : ToQString(folder) + QLatin1Char('/') + path));
}

void SetCaptionModifiedMark(QWidget& window, bool on) {
  QString caption = window.windowTitle();
  // Any final "*" counts as marked, and turning the mark off drops the last two characters, the "
  // *" this function adds.
  const bool marked = caption.endsWith(QLatin1Char('*'));
  if (on && !marked) {
    window.setWindowTitle(caption + QLatin1String(" *"));
  } else if (!on && marked) {
    caption.chop(2);
    window.setWindowTitle(caption);
  }
}

void SetRichEditSelBackColor(TEditorPane& pane, TColor color) {
  pane.SetSelBackColor(color);
}

void GetLineCol(const TEditorPane& pane, int position, int& line, int& col) {
  line = pane.LineFromChar(position);
  // The line comes from position, but the column comes from the selection start: a line starting
  // at 10 with SelStart 13 gives col 4.
  col = pane.SelStart() - pane.LineIndex(line) + 1;
}

void SetRichEditCaret(TEditorPane& pane, int position) {
  SetPaneCaret(pane, position);
}

void ShowEditorBusy(TRichEdit& editor) {
  editor.viewport()->setCursor(Qt::WaitCursor);
}

void HideEditorBusy(TRichEdit& editor) {
  editor.viewport()->setCursor(Qt::IBeamCursor);
}

void TBusyStatus::Show(const std::string& text) {
  ShowEditorBusy(editor_);
  // Restore without an earlier Show puts back an empty text.
  SavedStatusText = status_.SimpleText();
  status_.SetSimpleText(text);
  // The text is seen before the long step it announces.
  PaintWindowsNow();
}

void TBusyStatus::Restore() {
  HideEditorBusy(editor_);
  status_.SetSimpleText(SavedStatusText);
}

}  // namespace zuv
