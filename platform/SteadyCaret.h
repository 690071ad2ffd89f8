// A caret that shows without blinking while the pane asks it to: every picture of the caret
// draws the lines under it whole, and a line of over 100,000 characters takes some 20 ms to
// draw, twice a second, for as long as it is in view. The widget's blink is its text
// control's timer; while held, its turns are dropped and the caret stays on.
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

  QTextEdit& edit_;
  QObject* control_ = nullptr;
  bool held_ = false;
};

}  // namespace zuv
