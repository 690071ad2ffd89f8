// Building menu items as the class library's designer gives them: a caption with its
// short-cut, or an option whose check mark is the setting.
#pragma once

#include <QKeySequence>

class QAction;
class QMenu;

namespace zuv {

QAction* AddItem(QMenu* menu, const char* caption, QKeySequence shortcut = {});
// A check item: choosing it toggles its mark.
QAction* AddOption(QMenu* menu, const char* caption, bool checked);

}  // namespace zuv
