// The number input: one field editing an integer setting within bounds. Created at start and
// kept for the run; the two settings commands that use it come with it.
#pragma once

#include <QDialog>

namespace zuv {

class TInputForm : public QDialog {
  Q_OBJECT

 public:
  explicit TInputForm(QWidget* parent = nullptr);
};

}  // namespace zuv
