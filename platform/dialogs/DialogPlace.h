// Where a dialog opens again. Qt centres a dialog over its owner on every showing that no
// explicit move preceded; from the second showing on, with the frame of a window manager
// known, it places the frame where the client area was: the dialog opened a frame's height
// (some 20 pixels) lower than before. Once shown, such a dialog keeps its place: it opens where
// it was, also after the user has moved it.
#pragma once

class QWidget;

namespace zuv {

void KeepDialogPlace(QWidget& dialog);

}  // namespace zuv
