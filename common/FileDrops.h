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
  // the filter from the watched objects when it goes). While refused() holds, a drop of files
  // is refused (a pass runs: a new text would come in under it).
  TFileDrops(
      QWidget& window, QTextEdit& pane, std::function<void(const std::string&)> open,
      std::function<bool()> refused = [] { return false; });

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const std::string&)> open_;
  std::function<bool()> refused_;
};

}  // namespace zuv
