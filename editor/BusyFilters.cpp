#include "editor/BusyFilters.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include "editor/MainMenu.h"

namespace zuv {

TBusyFilters::TBusyFilters(QWidget& window, QTextEdit& editor, std::function<bool()> armed)
    : QObject(&window), window_(window), editor_(editor), armed_(std::move(armed)) {
  window_.installEventFilter(this);
  editor_.installEventFilter(this);
  editor_.viewport()->installEventFilter(this);
  // Announced after the widgets have their focus events: during one, it names the old focus.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { focused_ = now; });
}

bool TBusyFilters::eventFilter(QObject* watched, QEvent* event) {
  if (armed_()) {
    if (watched == editor_.viewport() && EditorWndProc(event)) return true;
    if (watched == &editor_ && EditorFocusIn(event)) return true;
    if (watched == &window_ && FormWndProc(event)) return true;
  }
  return QObject::eventFilter(watched, event);
}

bool TBusyFilters::EditorWndProc(QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
    return false;
  return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

bool TBusyFilters::EditorFocusIn(QEvent* event) {
  if (event->type() != QEvent::FocusIn ||
      static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason || !focused_ ||
      focused_ == &editor_)
    return false;
  focused_->setFocus(Qt::OtherFocusReason);
  return true;
}

bool TBusyFilters::FormWndProc(QEvent* event) {
  // The close button, Alt+F4 and the system menu reach the window as a close of the window
  // system; the program's own end closes it otherwise and is the window's to decide.
  if (event->type() == QEvent::Close && event->spontaneous()) {
    event->ignore();
    return true;
  }
  // The window system maximises before it tells: put the old state back.
  if (event->type() == QEvent::WindowStateChange && window_.isMaximized()) {
    const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if (!(old & Qt::WindowMaximized))
      QTimer::singleShot(0, &window_, [this, old] { window_.setWindowState(old); });
  }
  return false;
}

void EnableMainMenu(const TMainMenu& menu, bool enabled) {
  for (QMenu* item : TopLevelMenus(menu))
    item->menuAction()->setEnabled(enabled);
}

void SetSizeLimits(QWidget& window, int minWidth, int maxWidth, int minHeight, int maxHeight) {
  window.setMinimumSize(minWidth, minHeight);
  window.setMaximumSize(maxWidth > 0 ? maxWidth : QWIDGETSIZE_MAX,
                        maxHeight > 0 ? maxHeight : QWIDGETSIZE_MAX);
}

}  // namespace zuv
