// Files dropped onto a main window or onto its text pane: the first local file of the drop
// goes to the window's handler, further files are ignored; other drops (text) stay the
// pane's own.
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QTextEdit;
class QWidget;

namespace zuv {

class TFileDrops : public QObject {
 public:
  // Watches the window, the pane and the pane's viewport; a child of the window (Qt drops
  // the filter from the watched objects when it goes).
  TFileDrops(QWidget& window, QTextEdit& pane, std::function<void(const std::string&)> open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const std::string&)> open_;
};

}  // namespace zuv
