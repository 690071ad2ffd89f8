// A caret that shows without blinking while the pane asks it to: every picture of the caret
// draws the lines under it whole, and a line of over 100,000 characters takes some 20 ms to
// draw, twice a second, for as long as it is in view. The widget's blink is its text
// control's timer; while held, its turns are dropped and the caret stays on. The control's
// other timer, which ends the time in which a click after a double click selects the whole
// line, goes on: told apart by their intervals (the blink's is half the caret's flash time).
#pragma once

#include <QObject>

class QTextEdit;

namespace zuv {

class TSteadyCaret : public QObject {
 public:
  explicit TSteadyCaret(QTextEdit& edit);
  void Hold(bool hold);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // Takes the caret through a hidden and a shown state: shown again, it is on, its blink
  // started anew.
  void Restart();
  bool IsBlinkTimer(int timerId) const;

  QTextEdit& edit_;
  QObject* control_ = nullptr;
  bool held_ = false;
};

}  // namespace zuv
