/*
 * The constructor lays out zuvmini's question dialog at design geometry. SetupAskForm then fits it
 * to one question, and showEvent puts the focus on the proposed answer each time it is shown. Each
 * answer ends the modal loop with its own code: bYe gives mrNo, bZuv gives mrYes, and bCancel
 * gives mrCancel through reject. lSample stays hidden and only measures text widths.
 */
#include "compact/AskForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "common/AnswerHotKeys.h"
#include "common/AskWindow.h"
#include "platform/files/Cp1251.h"

namespace zuvmini {

using zuv::ToQString;

namespace {

constexpr int kMinContextWidth = 252;

QPushButton* MakeButton(QWidget* parent, const char* caption, QRect geometry, bool bold) {
  auto* button = new QPushButton(ToQString(caption), parent);
  button->setGeometry(geometry);
  button->setFont(zuv::AskFont(11, bold));
  // Auto-default makes the focused button the one that Enter presses.
  button->setAutoDefault(true);
  return button;
}

}  // namespace

TAskForm::TAskForm(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(zuv::AskFont(11));
  setFixedSize(271, 129);
  move(248, 198);
  setWindowTitle(ToQString("Выберите правильный вариант"));

  reContext = new QTextEdit(this);
  reContext->setGeometry(10, 6, 252, 21);
  zuv::SetupContextPane(*reContext);

  bYe = MakeButton(this, "Е (&1)", {9, 32, 252, 25}, true);
  bZuv = MakeButton(this, "Ё (&2)", {9, 64, 252, 25}, true);
  bCancel = MakeButton(this, "Прервать", {10, 97, 252, 25}, false);
  connect(bYe, &QPushButton::clicked, this, [this] { done(mrNo); });
  connect(bZuv, &QPushButton::clicked, this, [this] { done(mrYes); });
  connect(bCancel, &QPushButton::clicked, this, &TAskForm::reject);

  lSample = new QLabel(this);
  lSample->move(2, 6);
  lSample->hide();
}

int TAskForm::GetTextWidth(std::string_view text) const {
  return zuv::SampleWidth(*lSample, ToQString(text));
}

void TAskForm::reject() {
  done(mrCancel);
}

void TAskForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TAskForm::FormShow() {
  zuv::FocusAnswer(FocusYe, *bYe, *bZuv);
}

// The accelerators 1 and 2 press their buttons without Alt, as in a dialog of the system
// whose focus is on a button.
void TAskForm::keyPressEvent(QKeyEvent* event) {
  if (zuv::ClickTypedHotKey(*event, focusWidget(), {bYe, bZuv})) return;
  QDialog::keyPressEvent(event);
}

void SetupAskForm(TAskForm& form, const TCompactQuestion& question) {
  form.bYe->setText(ToQString(question.YeForm + " (&1)"));
  form.bZuv->setText(ToQString(question.ZuvForm + " (&2)"));
  form.setWindowTitle(ToQString(question.Title));

  // The pane is at least 252 pixels wide, and 3 pixels are added to the measured width. Example: a
  // context 300 pixels wide gives 303, and one 100 pixels wide gives 252.
  const int width = std::max(form.GetTextWidth(question.Context) + 3, kMinContextWidth);
  zuv::FitContextPane(form, *form.reContext, width);
  const QRect pane = form.reContext->geometry();
  // The answers take the pane's new left edge and width and keep their own top and height.
  for (QPushButton* button : {form.bYe, form.bZuv, form.bCancel})
    button->setGeometry(pane.left(), button->y(), pane.width(), button->height());
  zuv::ShowContext(*form.reContext, question.Context, question.Offset, question.Length,
                   QApplication::palette().color(QPalette::ToolTipBase));
  // FormShow reads this only when the dialog is shown, so it must be set before the dialog is
  // executed.
  form.FocusYe = question.FocusYe;
}

}  // namespace zuvmini
