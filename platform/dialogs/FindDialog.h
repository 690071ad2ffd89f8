// Our stand-in for the class library's modeless find dialog, set to search forward only:
// a find-text field, the whole-word and match-case boxes, "Найти далее" and "Отмена".
// Each press of "Найти далее" (or Enter in the field) calls OnFind; the dialog stays open.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zuv {

class TFindDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFindDialog(QWidget* parent = nullptr);

  std::string FindText() const;
  void SetFindText(const std::string& text);
  bool MatchCase() const;
  void SetMatchCase(bool on);
  bool WholeWord() const;
  void SetWholeWord(bool on);

  // Shows the dialog, or brings it forward when it is open, with the focus in its field.
  // Over a modal window (owner) the dialog becomes that window's own, or the modal window
  // would block it; it closes and comes home to its first parent when that window hides.
  void Execute(QWidget* owner = nullptr);
  // Brings the open dialog forward again and gives it the focus.
  void BringForward();
  // Presses "Найти далее".
  void FindNext();

  std::function<void()> OnFind;
  // The dialog was closed (Cancel, Escape, the title bar).
  std::function<void()> OnClose;

 protected:
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* findText_;
  QCheckBox* wholeWord_;
  QCheckBox* matchCase_;
  QPushButton* findNext_;
  QWidget* home_;
};

}  // namespace zuv
