/*
 * A fixed-size modal dialog with a label, one field and OK and Cancel buttons; InputNumber lays
 * out the label and field, then repeats the modal loop until an integer in range is confirmed or
 * the dialog is cancelled.
 */
#include "editor/InputForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "common/AskWindow.h"
#include "platform/dialogs/DialogPlace.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Cp1251.h"
#include "platform/ini/StrToInt.h"

namespace zuv {

TInputForm::TInputForm(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(213, 92 - 27);
  KeepDialogPlace(*this);
  setFont(AskFont(11));  // the dialog font, MS Sans Serif 8
  lInput = new QLabel(this);
  lInput->move(18, 8);
  eInput = new QLineEdit(this);
  eInput->setGeometry(18, 5, 74, 21);
  bOK = new QPushButton(QStringLiteral("OK"), this);
  bOK->setGeometry(4, 32, 75, 25);
  bOK->setDefault(true);
  bCancel = new QPushButton(QStringLiteral("Cancel"), this);
  bCancel->setGeometry(121, 32, 75, 25);
  // exec returns these codes, and InputNumber accepts only mrOk.
  connect(bOK, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(bCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TInputForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Each showing selects the whole field, so typing replaces the number shown.
  eInput->setFocus();
  eInput->selectAll();
}

void TInputForm::InputNumber(int& value, int lo, int hi) {
  setWindowTitle(QString());
  lInput->setText(ToQString("Введите число: "));
  lInput->adjustSize();
  // The label is first sized to its text; the field then starts 3 pixels past its end.
  eInput->move(lInput->x() + lInput->width() + 3, eInput->y());
  // w keeps the last number read, so a bad entry is shown again: with value 10 and range 1 to 50,
  // entering 70 shows 70 with the caption "1 <= x <= 50", and then typing "abc" brings back 70.
  int w = value;
  for (;;) {
    eInput->setText(ToQString(std::to_string(w)));
    if (exec() != mrOk) return;
    int32_t entered = 0;
    if (!TryStrToInt(FromQString(eInput->text()), entered)) continue;
    w = entered;
    if (lo > hi || w < lo || w > hi) {
      setWindowTitle(ToQString(std::to_string(lo) + " <= x <= " + std::to_string(hi)));
      continue;
    }
    value = w;
    return;
  }
}

}  // namespace zuv
