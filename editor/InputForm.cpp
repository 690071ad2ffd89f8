#include "editor/InputForm.h"

namespace zuv {

TInputForm::TInputForm(QWidget* parent) : QDialog(parent) {}

}  // namespace zuv
