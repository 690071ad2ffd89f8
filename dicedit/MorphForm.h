// The word-form dialog: the rules of morphs.dat that fit a base word, one chosen in a list,
// and the forms it gives in an editable box. Created at start and kept for the run; every
// showing starts afresh from BaseWord, and every close leaves the box's lines in MorphResult
// (both shared with the dictionary editor, dicedit/DicEditForm.h).
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "core/MyLists.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zuv {

class TMorphForm : public QDialog {
  Q_OBJECT

 public:
  explicit TMorphForm(QWidget* parent = nullptr);

  QLabel* Label1;
  QLabel* lBaseWord;
  QLabel* Label2;
  QComboBox* WordType;
  QPlainTextEdit* WordForms;
  QPushButton* bAccept;
  QPushButton* bExit;

 public slots:
  // Every close, by a button, a key or the window system, ends here.
  void done(int result) override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormShow();
  void FitWidth();
  void ShowChoiceFromStart();
  void ShowWordForms();
  void FormClose();
  bool IsChoice(const QObject* watched) const;

  // The rules that fit BaseWord, in the order they are offered; parallel lists.
  std::vector<std::string> FoundEndings;
  std::vector<std::string> FoundLabels;
  TIntegerList FoundCutLengths;
};

}  // namespace zuv
