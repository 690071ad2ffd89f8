/*
 * Adds menu actions: a caption converted by ToQString with an optional short-cut, or a checkable
 * one built on that whose mark starts as given.
 */
#include "editor/shared/MenuItems.h"

#include <QAction>
#include <QMenu>

#include "platform/Cp1251.h"

namespace zuv {

QAction* AddItem(QMenu* menu, const char* caption, QKeySequence shortcut) {
  QAction* item = menu->addAction(ToQString(caption));
  item->setShortcut(shortcut);
  return item;
}

QAction* AddOption(QMenu* menu, const char* caption, bool checked) {
  QAction* item = AddItem(menu, caption);
  item->setCheckable(true);
  item->setChecked(checked);
  return item;
}

}  // namespace zuv
