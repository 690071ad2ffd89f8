// Escape pressed once while a long command runs, as a user presses it: the press goes to the
// focused widget of the active window through Qt's short-cuts, on the first moment the
// command lets events through after ready() holds.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "core/EditorPane.h"

namespace zuv {

class TEscapeWhileRunning {
 public:
  explicit TEscapeWhileRunning(std::function<bool()> ready) : ready_(std::move(ready)) {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (Pressed || !ready_()) return;
      QWidget* target = QApplication::focusWidget();
      if (!target) target = QApplication::activeWindow();
      if (!target) return;
      Pressed = true;
      QTest::keyClick(target, Qt::Key_Escape);
    });
    timer_.start();
  }

  bool Pressed = false;

 private:
  std::function<bool()> ready_;
  QTimer timer_;
};

// A text that a pass takes long enough over to be stopped: lines that it changes in order,
// each without a question («еще» into «ещё» by a dictionary that holds «ещё»).
struct TLongPassText {
  static constexpr int kLines = 20000;
  const std::string Line = "еще еще еще";
  const std::string Done = "ещё ещё ещё";

  std::string Text() const {
    std::string text;
    for (int i = 0; i < kLines; ++i)
      text += Line + "\r\n";
    return text;
  }
  // How many lines the pass has changed: found by halving, so that asking costs little while
  // the pass runs.
  int LinesDone(const TEditorPane& pane) const {
    int low = 0;
    int high = kLines;
    while (low < high) {
      const int mid = (low + high) / 2;
      if (pane.Line(mid) == Done)
        low = mid + 1;
      else
        high = mid;
    }
    return low;
  }
  // Runs the pass and presses Escape once it has changed a line (and running() holds); the
  // pass must stop at the next word.
  void RunStoppedByEscape(
      const TEditorPane& pane, const std::function<void()>& run,
      const std::function<bool()>& running = [] { return true; }) const {
    int doneAtPress = 0;
    TEscapeWhileRunning escape([&] {
      if (!running() || pane.Line(0) != Done) return false;
      doneAtPress = LinesDone(pane);
      return true;
    });
    run();
    ASSERT_TRUE(escape.Pressed);
    EXPECT_EQ(pane.Line(kLines - 1), Line);
    EXPECT_LE(LinesDone(pane), doneAtPress + 1);
  }
};

}  // namespace zuv
