#include "platform/window/ModalInView.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace zuv {

namespace {

void BringModalWindowBack() {
  QWidget* modal = QApplication::activeModalWidget();
  // A modal working window with its own minimise button (the dictionary editor, which hides
  // the window it blocks) is the user's to minimise, with the windows that go with it.
  if (!modal || (modal->isMinimized() && modal->windowFlags() & Qt::WindowMinimizeButtonHint))
    return;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != modal && window->isVisible() && window->isMinimized())
      window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  BringIntoView(*modal);
}

class TModalInView : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType() && !pending_) {
      const auto* window = static_cast<QWidget*>(watched);
      if (window->isWindow() && window->isMinimized() && QApplication::activeModalWidget()) {
        pending_ = true;
        // Not from within the change itself: the window manager's own step ends first.
        QTimer::singleShot(0, this, [this] {
          pending_ = false;
          BringModalWindowBack();
        });
      }
    }
    return false;
  }

 private:
  bool pending_ = false;
};

}  // namespace

void BringIntoView(QWidget& window) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  if (!window.isVisible()) window.show();
  window.raise();
  window.activateWindow();
}

void KeepModalWindowsInView() {
  static TModalInView* guard = [] {
    auto* filter = new TModalInView;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
    return filter;
  }();
  (void)guard;
}

}  // namespace zuv
