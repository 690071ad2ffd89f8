// A status bar with one simple panel, the class library's SimpleText: the text replaces the
// whole line and stays until it is set again (menu hints do not wipe it).
#pragma once

#include <QStatusBar>
#include <string>

class QLabel;

namespace zuv {

class TStatusLine : public QStatusBar {
  Q_OBJECT

 public:
  explicit TStatusLine(QWidget* parent = nullptr);
  std::string SimpleText() const;
  void SetSimpleText(const std::string& text);

 private:
  QLabel* label_;
  std::string text_;  // as given: the label shows the names in it whole
};

}  // namespace zuv
