// The main window's find commands ("Найти", "Найти регулярное выражение") and its one find
// dialog, which also serves the dictionary editor's panes (through ShowFindFor): the search
// state is shared by every pane the dialog searches.
#pragma once

#include "common/FindInRichEdit.h"

class QWidget;

namespace zuv {

class TFindDialog;
class TRichEdit;

class TFindCommands {
 public:
  TFindCommands(QWidget& owner, TRichEdit& editor);
  ~TFindCommands();
  TFindCommands(const TFindCommands&) = delete;
  TFindCommands& operator=(const TFindCommands&) = delete;

  void Find1Click();
  void FindReg1Click();
  // The dialog's "find next": one search step on FindTarget.
  TFindOutcome FindDialog1Find();

  TFindDialog* FindDialog1;  // a child of the owner
  // True: the next search starts at the selection's start; false: past the selected match.
  // Nothing is selected by a search at start, so a first search from the dictionary editor,
  // before any find command of the main window, starts at its selection too.
  bool FirstFind = true;
  bool FindByRegExpr = false;
  TRegExprSearch SearchRegExpr;

 private:
  void StartFind(bool byRegExpr);

  TRichEdit& editor_;
};

}  // namespace zuv
