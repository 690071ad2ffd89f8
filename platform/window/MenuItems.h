// Menu items as the windows' menus are built: a caption (Windows-1251) and a short-cut, and
// check items.
#pragma once

#include <QKeySequence>

class QAction;
class QMenu;

namespace zuv {

QAction* AddMenuItem(QMenu* menu, const char* caption, QKeySequence shortcut = {});
QAction* AddMenuOption(QMenu* menu, const char* caption, bool checked = false);

}  // namespace zuv
