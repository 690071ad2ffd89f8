#include "editor/AboutForm.h"

#include "platform/Cp1251.h"

namespace zuv {

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(ToQString("О программе"));
}

}  // namespace zuv
