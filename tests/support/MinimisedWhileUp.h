// A modal window minimised by the window manager while it is up, as a user may minimise one
// whatever buttons it shows, and the window it belongs to minimised with it.
#pragma once

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zuv {

struct TMinimisedWhileUp {
  bool Up = false;          // the window came up
  bool WindowBack = false;  // in view again, not minimised
  bool OwnerBack = false;   // likewise; also when the owner was hidden meanwhile
};

// Runs open, which shows window modally; once it is up, minimises it (when minimiseWindow)
// and its owner (when minimiseOwner and the owner is shown), then closes it.
inline TMinimisedWhileUp MinimiseWhileUp(QWidget& window, QWidget& owner,
                                         const std::function<void()>& open,
                                         bool minimiseWindow = true, bool minimiseOwner = true) {
  TMinimisedWhileUp seen;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (seen.Up || !window.isVisible()) return;
    seen.Up = true;
    const bool ownerShown = owner.isVisible();
    if (minimiseWindow) window.setWindowState(window.windowState() | Qt::WindowMinimized);
    if (minimiseOwner && ownerShown) owner.showMinimized();
    QTest::qWait(20);
    seen.WindowBack = window.isVisible() && !window.isMinimized();
    seen.OwnerBack = !ownerShown || !owner.isMinimized();
    window.close();
  });
  poll.start();
  open();
  return seen;
}

}  // namespace zuv
