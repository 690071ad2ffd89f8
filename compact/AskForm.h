// The question of zuvmini's pass: the context with the word in red and three answers, е
// (mrNo), ё (mrYes) and stop (mrCancel), the dialog's modal result.
#pragma once

#include <QDialog>
#include <string_view>

#include "compact/CompactEngine.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace zuvmini {

class TAskForm : public QDialog {
  Q_OBJECT

 public:
  explicit TAskForm(QWidget* parent = nullptr);

  // Width in pixels of a text in the dialog's font, measured through lSample.
  int GetTextWidth(std::string_view text) const;

  QTextEdit* reContext;
  QPushButton* bYe;
  QPushButton* bZuv;
  QPushButton* bCancel;
  QLabel* lSample;
  // The answer that has the focus when the dialog shows: bYe when set, else bZuv.
  bool FocusYe = false;

 public slots:
  // Esc, bCancel and the close box all end here.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormShow();
};

// Fills the dialog for one question: captions, title, widths and the coloured context.
void SetupAskForm(TAskForm& form, const TCompactQuestion& question);

}  // namespace zuvmini
