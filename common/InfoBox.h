// A box that only informs, as both editions' About boxes are: shown modally over the middle
// of its window, closed with mrOk by its OK button and by Escape.
#pragma once

#include <QDialog>

namespace zuv {

class TInfoBox : public QDialog {
 public:
  using QDialog::QDialog;

  // Shown modally, centred over the window.
  int ShowCentredOver(const QWidget& window);
  void Button1Click();
  // Escape presses OK.
  void reject() override { Button1Click(); }
};

}  // namespace zuv
