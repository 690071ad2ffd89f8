// What the core needs of the window that hosts it: error boxes, the status line, the busy
// cursor. The engine extends this with the question, the undo record and the Escape poll.
// The main window implements it; tests implement it with a recorder.
#pragma once

#include <string>

namespace zuv {

// Items of the main window's menu whose Enabled or Checked state the core changes.
enum class TMenuItem { ZuvBegin1, ZuvPos1, ClearUserSel1, CombiWords1 };

class TEngineHost {
 public:
  virtual ~TEngineHost() = default;

  // A modal error box: caption "Ошибка", error icon, OK.
  virtual void ShowError(const std::string& text) = 0;
  // Hourglass over the editor and a status-line text (kept to be restored).
  virtual void ShowBusyStatus(const std::string& text) = 0;
  virtual void RestoreStatus() = 0;
  virtual void ShowEditorBusy() = 0;
  virtual void HideEditorBusy() = 0;
  virtual void SetMenuItemEnabled(TMenuItem item, bool enabled) = 0;
  virtual void SetMenuItemChecked(TMenuItem item, bool checked) = 0;
};

}  // namespace zuv
