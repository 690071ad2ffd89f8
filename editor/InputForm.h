// The number input: one field editing an integer setting within bounds. Created at start and
// kept for the run; the settings commands "Количество строк промотки" and "Ширина контекста"
// use it.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zuv {

class TInputForm : public QDialog {
  Q_OBJECT

 public:
  explicit TInputForm(QWidget* parent = nullptr);

  // Shows the dialog until a number from lo to hi is confirmed (it goes into value) or the
  // dialog is cancelled (value stays). A text that is no number shows the dialog again; a
  // number out of range shows it again with the range in the caption.
  void InputNumber(int& value, int lo, int hi);

  QLabel* lInput;
  QLineEdit* eInput;
  QPushButton* bOK;
  QPushButton* bCancel;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zuv
