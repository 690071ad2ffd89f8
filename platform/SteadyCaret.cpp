/*
 * Keeps the edit's caret from blinking by filtering the timer events of its text control while
 * held.
 */
#include "platform/SteadyCaret.h"

#include <QEvent>
#include <QTextEdit>

namespace zuv {

TSteadyCaret::TSteadyCaret(QTextEdit& edit) : QObject(&edit), edit_(edit) {
  // Without such a child, control_ stays null and Hold does nothing.
  for (QObject* child : edit.children())
    if (child->inherits("QWidgetTextControl")) control_ = child;
  if (control_) control_->installEventFilter(this);
}

void TSteadyCaret::Hold(bool hold) {
  if (hold == held_ || !control_) return;
  held_ = hold;
  Restart();
}

void TSteadyCaret::Restart() {
  const Qt::TextInteractionFlags flags = edit_.textInteractionFlags();
  edit_.setTextInteractionFlags(Qt::NoTextInteraction);
  edit_.setTextInteractionFlags(flags);
}

bool TSteadyCaret::eventFilter(QObject* watched, QEvent* e) {
  // True drops the event, so while held every timer event of the control is dropped, not only the
  // blink's.
  return held_ && watched == control_ && e->type() == QEvent::Timer;
}

}  // namespace zuv
