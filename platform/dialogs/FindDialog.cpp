/*
 * A modeless find dialog whose fields the caller reads and sets through its getters and setters.
 * Each "Найти далее" press runs FindNext, which calls OnFind only while the field holds text.
 * Execute moves the dialog under an owner window and watches that owner; when the owner is hidden
 * by the program, eventFilter hides the dialog and returns it to home_, the parent it was made
 * with. hideEvent reports each hide the program causes through OnClose.
 */
#include "platform/dialogs/FindDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs/DialogPlace.h"
#include "platform/files/Cp1251.h"

namespace zuv {

TFindDialog::TFindDialog(QWidget* parent) : QDialog(parent), home_(parent) {
  setWindowTitle(ToQString("Найти"));
  setModal(false);
  KeepDialogPlace(*this);
  auto* grid = new QGridLayout(this);
  auto* label = new QLabel(ToQString("Что:"), this);
  findText_ = new QLineEdit(this);
  label->setBuddy(findText_);
  wholeWord_ = new QCheckBox(ToQString("Только слово целиком"), this);
  matchCase_ = new QCheckBox(ToQString("С учётом регистра"), this);
  findNext_ = new QPushButton(ToQString("Найти далее"), this);
  auto* cancel = new QPushButton(ToQString("Отмена"), this);
  findNext_->setDefault(true);
  findNext_->setEnabled(false);
  grid->addWidget(label, 0, 0);
  grid->addWidget(findText_, 0, 1);
  grid->addWidget(findNext_, 0, 2);
  grid->addWidget(wholeWord_, 1, 0, 1, 2);
  grid->addWidget(cancel, 1, 2);
  grid->addWidget(matchCase_, 2, 0, 1, 2);
  grid->setColumnMinimumWidth(1, 200);
  // As in the system's dialog: nothing to find, no search.
  connect(findText_, &QLineEdit::textChanged, this,
          [this](const QString& text) { findNext_->setEnabled(!text.isEmpty()); });
  connect(findNext_, &QPushButton::clicked, this, &TFindDialog::FindNext);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::string TFindDialog::FindText() const {
  return FromQString(findText_->text());
}

void TFindDialog::SetFindText(const std::string& text) {
  findText_->setText(ToQString(text));
}

bool TFindDialog::MatchCase() const {
  return matchCase_->isChecked();
}

void TFindDialog::SetMatchCase(bool on) {
  matchCase_->setChecked(on);
}

bool TFindDialog::WholeWord() const {
  return wholeWord_->isChecked();
}

void TFindDialog::SetWholeWord(bool on) {
  wholeWord_->setChecked(on);
}

void TFindDialog::Execute(QWidget* owner) {
  if (!owner) owner = home_;
  if (owner != parentWidget()) {
    hide();
    // The previous owner's filter goes, so that its later hiding no longer sends the dialog home;
    // home_ never gets one.
    if (parentWidget() && parentWidget() != home_) parentWidget()->removeEventFilter(this);
    // setParent with only a parent resets the window flags; passing the current ones keeps it a
    // separate dialog window.
    setParent(owner, windowFlags());
    if (owner != home_) owner->installEventFilter(this);
  }
  show();
  BringForward();
  findText_->setFocus();
  findText_->selectAll();
}

void TFindDialog::BringForward() {
  raise();
  activateWindow();
}

void TFindDialog::FindNext() {
  // The button is disabled on empty text, but FindNext can also be called directly.
  if (findText_->text().isEmpty()) return;
  if (OnFind) OnFind();
}

bool TFindDialog::eventFilter(QObject* watched, QEvent* event) {
  // Spontaneous hide events come from the window system, such as minimizing; only a hide the
  // program makes closes the dialog.
  if (watched == parentWidget() && parentWidget() != home_ && event->type() == QEvent::Hide &&
      !event->spontaneous()) {
    watched->removeEventFilter(this);
    hide();
    setParent(home_, windowFlags());
  }
  return QDialog::eventFilter(watched, event);
}

void TFindDialog::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // A spontaneous hide, such as minimizing, is not a close.
  if (OnClose && !event->spontaneous()) OnClose();
}

}  // namespace zuv
