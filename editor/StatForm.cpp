#include "editor/StatForm.h"

namespace zuv {

TStatForm::TStatForm(QWidget* parent) : QDialog(parent) {}

}  // namespace zuv
