#include "compact/AskForm.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/Cp1251.h"
#include "platform/QtFormat.h"

namespace zuvmini {

using zuv::ToQString;

namespace {

constexpr int kMinContextWidth = 252;

QPushButton* MakeButton(QWidget* parent, const char* caption, QRect geometry, bool bold) {
  auto* button = new QPushButton(ToQString(caption), parent);
  button->setGeometry(geometry);
  QFont font = button->font();
  font.setBold(bold);
  button->setFont(font);
  return button;
}

void ColorRange(QTextEdit& pane, int from, int length, zuv::TColor color) {
  QTextCursor cursor(pane.document());
  cursor.setPosition(from);
  cursor.setPosition(from + length, QTextCursor::KeepAnchor);
  QTextCharFormat format;
  format.setForeground(zuv::ToQColor(color));
  cursor.mergeCharFormat(format);
}

}  // namespace

TAskForm::TAskForm(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  QFont dialogFont(QStringLiteral("MS Sans Serif"));
  dialogFont.setPixelSize(11);
  setFont(dialogFont);
  setFixedSize(271, 129);
  move(248, 198);
  setWindowTitle(ToQString("Выберите правильный вариант"));

  reContext = new QTextEdit(this);
  reContext->setGeometry(10, 6, 252, 21);
  reContext->setReadOnly(true);
  reContext->setFocusPolicy(Qt::NoFocus);
  reContext->setLineWrapMode(QTextEdit::NoWrap);
  reContext->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  reContext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  reContext->document()->setDocumentMargin(1);
  QPalette palette = reContext->palette();
  palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
  reContext->setPalette(palette);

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
  lSample->setText(ToQString(text));
  return QFontMetrics(lSample->font()).horizontalAdvance(lSample->text());
}

void TAskForm::reject() {
  done(mrCancel);
}

void TAskForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TAskForm::FormShow() {
  (FocusYe ? bYe : bZuv)->setFocus(Qt::OtherFocusReason);
}

// The accelerators 1 and 2 press their buttons without Alt, as in a dialog of the system
// whose focus is on a button.
void TAskForm::keyPressEvent(QKeyEvent* event) {
  if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    if (event->text() == u"1") return bYe->click();
    if (event->text() == u"2") return bZuv->click();
  }
  QDialog::keyPressEvent(event);
}

void SetupAskForm(TAskForm& form, const TCompactQuestion& question) {
  form.bYe->setText(ToQString(question.YeForm + " (&1)"));
  form.bZuv->setText(ToQString(question.ZuvForm + " (&2)"));
  form.setWindowTitle(ToQString(question.Title));

  const int width = std::max(form.GetTextWidth(question.Context) + 3, kMinContextWidth);
  form.setFixedSize(width + 18, form.height());
  const int frame = form.reContext->frameWidth();
  const int outer = width + 2 * frame;
  const int left = (form.width() - outer) / 2;
  form.reContext->setGeometry(left, form.reContext->y(), outer, form.reContext->height());
  for (QPushButton* button : {form.bYe, form.bZuv, form.bCancel})
    button->setGeometry(left, button->y(), outer, button->height());

  form.reContext->setPlainText(ToQString(question.Context));
  form.reContext->setAlignment(Qt::AlignHCenter);
  ColorRange(*form.reContext, question.Offset, question.Length, zuv::clRed);
  form.reContext->moveCursor(QTextCursor::Start);
  form.FocusYe = question.FocusYe;
}

}  // namespace zuvmini
