// The modal question of a restoration pass: a line of context with the doubtful word in red
// and six answers. The dialog's modal result is the answer code.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <string_view>

#include "core/EngineHost.h"

class QAction;
class QLabel;
class QPushButton;
class QTextEdit;

namespace zuv {

class TAskForm : public QDialog {
  Q_OBJECT

 public:
  explicit TAskForm(QWidget* parent = nullptr);

  // Width in pixels of a text in the dialog's font, measured through lSample.
  int GetTextWidth(std::string_view text) const;

  // Undo records exist: bUndo may be offered at the next question.
  bool UndoEnabled = false;
  // Where "Копировать в редактор словарей" sends the selected context.
  std::function<void(const std::string&)> OnCopyToWordEditor;

  QTextEdit* reContext;
  QLabel* lSample;
  QPushButton* bYe;
  QPushButton* bZuv;
  QPushButton* bYeAll;
  QPushButton* bZuvAll;
  QPushButton* bUndo;
  QPushButton* bCancel;
  QAction* Copy1;
  QAction* CopyToDicEdit1;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 public slots:
  // Esc, bCancel and the system close all end here.
  void reject() override;

 private:
  friend void SetupAskForm(TAskForm& form, const TQuestion& question, const std::string& undoText);

  void FormShow();
  bool reContextKeyPress(QKeyEvent* event);
  void bUndoClick();
  void Copy1Click();
  void CopyToDicEdit1Click();

  bool FocusYe = false;
};

// Fills the dialog for one question: caption, answers, widths, the coloured context; the
// undo button gets the caption naming the replacement it would take back.
void SetupAskForm(TAskForm& form, const TQuestion& question, const std::string& undoText);

}  // namespace zuv
