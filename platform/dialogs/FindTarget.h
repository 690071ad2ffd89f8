// The one find dialog of zuv belongs to the main window, and it searches whichever rich-edit
// pane the last find command named: the main window's editor or a pane of the dictionary
// editor. A window below the main window asks for the dialog through ShowFindFor.
#pragma once

#include <functional>

namespace zuv {

class TRichEdit;

// The pane the find dialog searches; nullptr before the first find command.
extern TRichEdit* FindTarget;

// Points FindTarget at the pane and shows the find dialog (brought forward when it is open),
// in the mode and from the state the last search left. Does nothing while no window has
// offered the dialog.
void ShowFindFor(TRichEdit& pane);
// The owner of the find dialog shows it with this (nullptr when it goes).
void SetFindDialogShower(std::function<void()> show);

}  // namespace zuv
