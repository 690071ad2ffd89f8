// What keeps the user from changing the text or the window while a docked restoration run is
// busy: filters of the main window and of its editor pane, the disabled main menu, and the
// window's size limits (frozen while a question waits).
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QTextEdit;
class QWidget;

namespace zuv {

struct TMainMenu;

class TBusyFilters : public QObject {
 public:
  // The filters drop their events only while armed() holds.
  TBusyFilters(QWidget& window, QTextEdit& editor, std::function<bool()> armed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // No left click in the text: the caret and the selection stay where the pass put them.
  bool EditorWndProc(QEvent* event);
  // A click gives the text the focus before any filter sees it; it goes back at once.
  bool EditorFocusIn(QEvent* event);
  // No maximising and no close from the window system; while a question waits, no change of
  // the window's state but minimising.
  bool FormWndProc(QEvent* event);

  QWidget& window_;
  QTextEdit& editor_;
  std::function<bool()> armed_;
  QPointer<QWidget> focused_;  // the focus before the change being delivered
};

// Every top-level menu on or off; a disabled one runs no command and no short-cut.
void EnableMainMenu(const TMainMenu& menu, bool enabled);

// While a question waits (frozen) the window keeps its size; otherwise only its minimum width
// holds. A normal window gets size limits equal to its size. A window manager takes a window
// of one fixed size out of its maximised state (and puts it back at its old place at the
// maximised size, the panel's buttons below the screen's edge): a maximised or full-screen
// window keeps its limits, and the window's filters keep its state instead.
void FreezeWindowSize(QWidget& window, bool frozen, int minWidth);

}  // namespace zuv
