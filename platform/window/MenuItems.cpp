/*
 * Adds actions to a QMenu, which owns them, with captions converted through ToQString.
 * AddMenuOption builds on AddMenuItem and makes the item checkable.
 */
#include "platform/window/MenuItems.h"

#include <QAction>
#include <QMenu>

#include "platform/files/Cp1251.h"

namespace zuv {

QAction* AddMenuItem(QMenu* menu, const char* caption, QKeySequence shortcut) {
  QAction* item = menu->addAction(ToQString(caption));
  item->setShortcut(shortcut);
  return item;
}

// The item starts checked or unchecked as the argument says.
QAction* AddMenuOption(QMenu* menu, const char* caption, bool checked) {
  QAction* item = AddMenuItem(menu, caption);
  item->setCheckable(true);
  item->setChecked(checked);
  return item;
}

}  // namespace zuv
