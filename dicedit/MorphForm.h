// The word-form dialog: the forms the rules of morphs.dat give for a base word. Created at
// start and kept for the run.
#pragma once

#include <QDialog>

namespace zuv {

class TMorphForm : public QDialog {
  Q_OBJECT

 public:
  explicit TMorphForm(QWidget* parent = nullptr);
};

}  // namespace zuv
