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

namespace {

// The window state a question was put in, while it waits for an answer and the window's
// state is what keeps its size.
constexpr const char* kAskedState = "zuvAskedState";

// Minimum and maximum client size of a window; 0 is no limit.
void SetSizeLimits(QWidget& window, int minWidth, int maxWidth, int minHeight, int maxHeight) {
  window.setMinimumSize(minWidth, minHeight);
  window.setMaximumSize(maxWidth > 0 ? maxWidth : QWIDGETSIZE_MAX,
                        maxHeight > 0 ? maxHeight : QWIDGETSIZE_MAX);
}

}  // namespace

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
  if (event->type() != QEvent::WindowStateChange) return false;
  // The window system changes the state before it tells: put the old one back.
  const Qt::WindowStates now = window_.windowState() & ~Qt::WindowActive;
  const QVariant asked = window_.property(kAskedState);
  Qt::WindowStates keep = static_cast<QWindowStateChangeEvent*>(event)->oldState();
  if (asked.isValid()) {
    // A question waits: the window keeps the state it was asked in; it may be minimised.
    keep = Qt::WindowStates(asked.toInt());
    if (now & Qt::WindowMinimized || now == keep) return false;
  } else if (!(now & Qt::WindowMaximized) || keep & Qt::WindowMaximized) {
    return false;
  }
  QTimer::singleShot(0, &window_, [this, keep] { window_.setWindowState(keep); });
  return false;
}

void EnableMainMenu(const TMainMenu& menu, bool enabled) {
  for (QMenu* item : TopLevelMenus(menu))
    item->menuAction()->setEnabled(enabled);
}

void FreezeWindowSize(QWidget& window, bool frozen, int minWidth) {
  window.setProperty(kAskedState, QVariant());
  if (!frozen) {
    SetSizeLimits(window, minWidth, 0, 0, 0);
    return;
  }
  // A minimised window is brought into view for the question.
  const Qt::WindowStates state = window.windowState() & ~(Qt::WindowActive | Qt::WindowMinimized);
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    window.setProperty(kAskedState, static_cast<int>(state));
    return;
  }
  SetSizeLimits(window, window.width(), window.width(), window.height(), window.height());
}

}  // namespace zuv
