#include "dicedit/MorphForm.h"

namespace zuv {

TMorphForm::TMorphForm(QWidget* parent) : QDialog(parent) {}

}  // namespace zuv
