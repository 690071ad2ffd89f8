// Small routines the whole program uses around its windows: the two standard message boxes,
// file names in the program directory, the caption's modified mark, three operations on an
// editor pane, and the busy indication of a window (hourglass over its editor, a temporary
// status text). The Escape poll is in platform/window/Keys.h.
#pragma once

#include <string>

#include "core/EditorPane.h"
#include "platform/window/Keys.h"

class QWidget;

namespace zuv {

class TRichEdit;
class TStatusLine;

// The program's folder, without a trailing "/"; set once at start.
extern std::string ProgramDir;

// Error box: the text, caption "Ошибка", the error icon, OK.
void ShowError(const std::string& text);
// Warning box: the text, caption "Внимание", the warning icon, OK.
void ShowWarning(const std::string& text);
// "Файл <name> существует. Переписать?", Yes and No, No the default; true only on Yes.
bool ConfirmOverwrite(const std::string& name);
// Before a save under the name the user chose: a name no save may write (a device, FIFO or
// socket, a protected file, links that lead in a circle) is refused in the error box before
// anything is asked; an existing file is written only on Yes to ConfirmOverwrite.
bool ConfirmSaveAs(const std::string& name);

// The folder part of a name, without its trailing "/" (the root keeps it); "" for a bare name.
std::string FolderOf(const std::string& name);
// The bare name when the name's folder is ProgramDir exactly (letter case counts).
std::string ShortenToProgramDir(const std::string& name);
// A bare name in ProgramDir; a name with a folder (or "") as it is.
std::string ExpandFromProgramDir(const std::string& name);

// A name with a leading "/" as it is; a relative one (not '') within the folder. Either way
// without "." and ".." steps.
std::string AbsoluteFileName(const std::string& name, const std::string& folder);

// On: " *" after the caption unless it ends with "*"; off: drops the mark.
void SetCaptionModifiedMark(QWidget& window, bool on);

// Back colour of the selection; nothing else of its format changes.
void SetRichEditSelBackColor(TEditorPane& pane, TColor color);
// line: the line of the position; col: 1-based column of the caret (the selection start)
// in that line.
void GetLineCol(const TEditorPane& pane, int position, int& line, int& col);
// Caret to the position without selection, scrolled into view; a negative one is ignored.
void SetRichEditCaret(TEditorPane& pane, int position);

// The hourglass over a pane only, and the pane's own cursor again.
void ShowEditorBusy(TRichEdit& editor);
void HideEditorBusy(TRichEdit& editor);

// The busy status of a window: one remembered status text, put back by Restore.
class TBusyStatus {
 public:
  TBusyStatus(TRichEdit& editor, TStatusLine& status) : editor_(editor), status_(status) {}
  // Hourglass over the editor; remembers the status text and shows the given one, painted
  // before the call returns. A second Show before Restore replaces the remembered text.
  void Show(const std::string& text);
  void Restore();

 private:
  TRichEdit& editor_;
  TStatusLine& status_;
  std::string SavedStatusText;
};

}  // namespace zuv
