/*
 * Keeps the caret steady by filtering the blink timer events of the QTextEdit's internal text
 * control. The control is looked for once, at construction, among the edit's children. Without
 * one, Hold does nothing, and a Hold that matches the present state restarts nothing.
 */
#include "platform/pane/SteadyCaret.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QStyleHints>
#include <QTextEdit>
#include <QTimerEvent>

namespace zuv {

TSteadyCaret::TSteadyCaret(QTextEdit& edit) : QObject(&edit), edit_(edit) {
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

bool TSteadyCaret::IsBlinkTimer(int timerId) const {
  const QAbstractEventDispatcher* dispatcher =
      QAbstractEventDispatcher::instance(control_->thread());
  if (!dispatcher) return false;
  const int blink = QGuiApplication::styleHints()->cursorFlashTime() / 2;
  for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(control_))
    if (timer.timerId == timerId)
      return timer.interval == blink && timer.interval != QApplication::doubleClickInterval();
  return false;
}

bool TSteadyCaret::eventFilter(QObject* watched, QEvent* e) {
  // Returning true swallows the event, so while held the blink never toggles the caret; every
  // other event goes on to the control.
  return held_ && watched == control_ && e->type() == QEvent::Timer &&
         IsBlinkTimer(static_cast<QTimerEvent*>(e)->timerId());
}

}  // namespace zuv
