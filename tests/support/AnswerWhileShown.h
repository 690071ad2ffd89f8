// Runs a call that shows a modal dialog, answering the dialog whenever it is visible: a timer
// of the nested loop polls it, so the test never waits for a person.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace zuv {

template <typename TDialog>
void AnswerWhileShown(TDialog& dialog, const std::function<void(TDialog&)>& answer,
                      const std::function<void()>& call) {
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (dialog.isVisible()) answer(dialog);
  });
  poll.start();
  call();
}

}  // namespace zuv
