#include "platform/window/Keys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QThread>
#include <QWindow>
#include <algorithm>

#include "platform/pane/RichEdit.h"
#include "platform/window/UserInput.h"

namespace zuv {

namespace {

bool IsEscape(QEvent* e) {
  return (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
         static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
}

// A press of Escape that a short-cut takes (the docked panel's "Прервать (Esc)") never arrives
// as a key press: Qt offers it to the window as a short-cut override first, then hands it to
// the short-cut. Both are the press all the same.
bool IsEscapeShortcut(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride)
    return static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
  if (e->type() == QEvent::Shortcut)
    return static_cast<QShortcutEvent*>(e)->key() == QKeySequence(Qt::Key_Escape);
  return false;
}

class TKeyState : public QObject {
 public:
  bool down = false;
  // Only a press that the poll's own pump delivered counts: one that reached the program
  // before the command began (closing a message box or a menu), or that a dialog opened by
  // the command took as its own, is no request to stop that command.
  bool pressedSinceQuery = false;
  bool pumping = false;
  bool painting = false;  // PaintWindowsNow: no user input at all

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (IsEscapeShortcut(e)) {
      down = true;
      if (pumping) pressedSinceQuery = true;
    } else if (IsEscape(e)) {
      auto* key = static_cast<QKeyEvent*>(e);
      if (e->type() == QEvent::KeyPress) {
        down = true;
        if (pumping) pressedSinceQuery = true;
      } else if (!key->isAutoRepeat()) {
        down = false;
      }
    } else if (e->type() == QEvent::ApplicationDeactivate) {
      // The release would go to another program: the key counts as up.
      down = false;
    }
    // While a pass pumps, only Escape and the window's own events pass.
    if (pumping && IsUserInput(e->type()) && !IsEscape(e)) return true;
    if (painting && IsUserInput(e->type())) return true;
    return QObject::eventFilter(watched, e);
  }
};

TKeyState& KeyState() {
  static TKeyState* state = [] {
    auto* s = new TKeyState;
    QCoreApplication::instance()->installEventFilter(s);
    return s;
  }();
  return *state;
}

// The filter must see presses before the first poll.
void InstallKeyState() {
  KeyState();
}
Q_COREAPP_STARTUP_FUNCTION(InstallKeyState)

using Clock = std::chrono::steady_clock;

Clock::time_point nextPump;
Clock::duration pumpTime{};

// Closing the edit blocks lays out the changed lines again. A long line is laid out whole,
// however little of it changed: after such a slow closing the next pump waits four times as
// long, so that repeated layouts of the same line take at most a fifth of the pass.
Clock::duration WaitAfter(Clock::duration flush) {
  if (flush <= kSlowFlush) return kPumpInterval;
  return std::min<Clock::duration>(4 * flush, kMaxPumpWait);
}

void Pump() {
  TKeyState& state = KeyState();
  if (state.pumping) return;
  const Clock::time_point start = Clock::now();
  TRichEdit::FlushAll();
  // A relayout started once (a pass's first edits high in a long text) is no slow flush.
  const Clock::duration flush =
      Clock::now() - start -
      std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(TRichEdit::TakeRelayoutSeconds()));
  state.pumping = true;
  QCoreApplication::processEvents();
  state.pumping = false;
  const Clock::time_point end = Clock::now();
  pumpTime += end - start;
  nextPump = end + WaitAfter(flush);
}

bool Query() {
  TKeyState& state = KeyState();
  const bool pressed = state.down || state.pressedSinceQuery;
  state.pressedSinceQuery = false;
  return pressed;
}

}  // namespace

bool EscapePressed() {
  if (!QCoreApplication::instance()) return false;
  if (Clock::now() >= nextPump) Pump();
  return Query();
}

double PumpSeconds() {
  return std::chrono::duration<double>(pumpTime).count();
}

void WaitEscapeReleased() {
  if (!QCoreApplication::instance()) return;
  // The release arrives as an event: pump at once while the key is down.
  while (EscapePressed()) {
    Pump();
    QThread::yieldCurrentThread();
  }
}

namespace {

// A window the program has shown that the window system has not yet mapped: it is drawn
// once it is, a few milliseconds on.
bool AnyWindowComing() {
  static const char* const kExposed = "zuvExposedOnce";
  bool coming = false;
  for (QWindow* w : QGuiApplication::topLevelWindows()) {
    if (w->isExposed()) {
      w->setProperty(kExposed, true);
    } else if (w->isVisible() && !(w->windowStates() & Qt::WindowMinimized) &&
               !w->property(kExposed).toBool()) {
      coming = true;
    }
  }
  return coming;
}

}  // namespace

void PaintWindowsNow() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  TKeyState& state = KeyState();
  if (state.pumping || state.painting) return;
  state.painting = true;
  QElapsedTimer waited;
  waited.start();
  // Delivers what the window system has sent, asks it for the rest, delivers that.
  QGuiApplication::sync();
  while (AnyWindowComing() && waited.elapsed() < 1000) {
    QThread::msleep(10);
    QGuiApplication::sync();
  }
  state.painting = false;
}

}  // namespace zuv
