// The menu of zuvmini's main window: every item under its own name, as the handlers, the
// settings file and the pass refer to them.
#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace zuvmini {

struct TMainMenu {
  QMenu* File1;
  QAction* Open1;
  QAction* Saveas1;
  QAction* Close1;
  QAction* Exit1;

  QMenu* Edit1;
  QAction* Copy1;  // cut
  QAction* Copy2;  // copy
  QAction* Paste1;
  QAction* Selectall1;
  QAction* N2;
  QAction* Find1;

  QMenu* Zuv1;
  QAction* ZuvBegin1;
  QAction* ZuvPos1;

  QMenu* Options;
  QAction* AlwaysAsk1;
  QAction* Mark1;
  QAction* FastScroll1;
  QAction* CheckZuv1;
  QAction* NoVarOnly1;
  QAction* RTF1;
  QAction* WordWrap1;
  QAction* ProposeLast1;
  QAction* ToConfirm1;
  QAction* N1;
  QAction* Font1;

  QMenu* Help1;
  QAction* About1;
  QAction* Help2;

  // The option items in the order of the settings file's first line.
  std::array<QAction*, 9> OptionItems() const {
    return {AlwaysAsk1, Mark1,     FastScroll1,  CheckZuv1, NoVarOnly1,
            RTF1,       WordWrap1, ProposeLast1, ToConfirm1};
  }
};

// Builds the menu tree in display order with every caption, short-cut and design state.
void BuildMainMenu(QMenuBar& bar, TMainMenu& menu);

}  // namespace zuvmini
