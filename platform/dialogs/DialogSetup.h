// How the real dialog service fills Qt's dialogs before it shows them, apart from the
// showing, so that what a user would see can be looked at without a person to answer.
#pragma once

#include <QFontDialog>
#include <QMessageBox>

#include "platform/dialogs/Dialogs.h"

namespace zuv {

// Icon, caption, text and buttons of a message box (on a box without buttons).
void SetUpMessageBox(QMessageBox& message, const TMessageBox& box);
// The font dialog on the initial font (and colour, with effects).
void SetUpFontDialog(QFontDialog& box, const TFontChoice& initial, bool effects);
// What the dialog shows now: the initial choice itself when nothing was changed.
TFontChoice FontDialogChoice(const QFontDialog& box, const TFontChoice& initial);

}  // namespace zuv
