// What a widget showed each time it was painted, as a snapshot the test takes at that moment:
// whether a window was drawn before a long step, and with what.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace zuv {

class TPaintRecorder : public QObject {
 public:
  TPaintRecorder(QWidget& widget, std::function<std::string()> snapshot)
      : snapshot_(std::move(snapshot)) {
    widget.installEventFilter(this);
  }
  const std::vector<std::string>& Seen() const { return seen_; }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) seen_.push_back(snapshot_());
    return false;
  }

 private:
  std::function<std::string()> snapshot_;
  std::vector<std::string> seen_;
};

}  // namespace zuv
