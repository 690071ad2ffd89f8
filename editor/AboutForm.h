// The About box: program description, loaded dictionaries and their sizes. Created at start
// and kept for the run; its contents come with the About command.
#pragma once

#include <QDialog>

namespace zuv {

class TAboutForm : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutForm(QWidget* parent = nullptr);
};

}  // namespace zuv
