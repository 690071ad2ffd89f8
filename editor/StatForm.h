// The statistics window: how often each dictionary entry fired. Created at start and kept
// for the run; its tables come with the statistics command.
#pragma once

#include <QDialog>

namespace zuv {

class TStatForm : public QDialog {
  Q_OBJECT

 public:
  explicit TStatForm(QWidget* parent = nullptr);
};

}  // namespace zuv
