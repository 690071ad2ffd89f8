// The question panel docked at the bottom of the main window. While a docked pass works it
// asks the user to wait (or press Esc); for a question it shows a title and the six answers,
// and the pass waits in a nested event loop until one is given. A right click on one of the
// four letter answers lets the user change its hot key in place.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/EngineHost.h"
#include "editor/Shape.h"

class QEventLoop;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;

namespace zuv {

class TRichEdit;

class TAskPanel : public QWidget {
  Q_OBJECT

 public:
  // The editor is made read-only while a question waits; the panel is the window's child.
  TAskPanel(TRichEdit& editor, QWidget* parent);
  ~TAskPanel() override;

  // Title, answers and undo caption of one question; the context is the editor's own.
  void SetupAskPanel(const TQuestion& question, const std::string& undoText);
  // Asking: buttons on, window size frozen. Waiting: default captions, buttons off.
  void SetAskMode(bool asking);
  // The panel's colour; waiting also shows the waiting text.
  void SetAskPanelAsking(bool asking);
  void ResetAskPanel();
  void InitAskButtons();
  // Centres the bevel with the title and the buttons in the panel.
  void LayoutAskPanel();
  // Width in pixels of a caption in the buttons' font, as a label shows it.
  int SampleTextWidth(std::string_view text) const;
  // The nested wait: returns the answer code a button gave.
  int WaitForAnswer();
  // Ends a wait from outside (the program is closing) as if the given button was pressed.
  void SetAnswer(int answer);

  void StartHotKeyEdit(QPushButton& button);
  void SetButtonHotKey(int index, char key);
  void SaveAndDisableAskButtons();
  void RestoreAskButtons();

  // Whether undo records exist, for bUndo of each question.
  std::function<bool()> UndoEnabled = [] { return false; };
  // Answer code set by a button; 0 while none.
  int Answer = 0;
  bool Waiting() const { return waitLoop_ != nullptr; }

  TShape* AskColorRect;
  TShape* AskLeftRect;
  QFrame* AskBevel;
  QLabel* lSample;
  QLabel* lCaption;
  TShape* AskRightRect;
  QPushButton* bYe;
  QPushButton* bYeAll;
  QPushButton* bZuv;
  QPushButton* bZuvAll;
  QPushButton* bUndo;
  QPushButton* bCancel;
  QLineEdit* HotKeyEdit;
  // bYe, bZuv, bYeAll, bZuvAll, bUndo, bCancel: index + 1 is each one's tag.
  std::array<QPushButton*, 6> AskButtons{};
  std::array<bool, 6> SavedButtonStates{};
  // Tag (1..4) of the button whose hot key is being edited.
  int HotKeyButtonTag = 0;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateHotKeyEdit();
  bool HotKeyEditKeyPress(QKeyEvent* event);
  void SetColor(TColor color);
  // Esc clicks bCancel, unless the hot-key edit has taken it over.
  void SetCancelButton(bool on);

  TRichEdit& editor_;
  QShortcut* escape_;
  QEventLoop* waitLoop_ = nullptr;
};

}  // namespace zuv
