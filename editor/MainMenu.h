// The main window's menu: every item under its own name, as the window's handlers, the
// settings code and the engine's options refer to them.
#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace zuv {

struct TMainMenu {
  QMenu* File1;
  QAction* Testing1;
  QAction* Open1;
  QAction* Saveas1;
  QAction* Close1;
  QAction* OpenDic1;
  QAction* OpenCombiDic1;
  QAction* EditDic1;
  QAction* ClearFileList1;
  QAction* Exit1;

  QMenu* Edit1;
  QAction* Cut1;
  QAction* Copy1;
  QAction* Paste1;
  QAction* Selectall1;
  QAction* CopyToDicEdit1;
  QAction* N3;
  QAction* Undo1;
  QAction* N2;
  QAction* Find1;
  QAction* FindReg1;

  QMenu* Zuv1;
  QAction* ZuvPos1;
  QAction* ZuvBegin1;
  QAction* Stat1;
  QAction* ClearStat1;
  QAction* ClearUserSel1;
  QAction* ZuvCollect1;

  QMenu* Options1;
  QAction* AlwaysAsk1;
  QAction* Mark1;
  QAction* FastScroll1;
  QAction* CheckZuv1;
  QAction* NoVarOnly1;
  QAction* VarOnly1;
  QAction* RTF1;
  QAction* WordWrap1;
  QAction* ProposeLast1;
  QAction* ToConfirm1;
  QAction* FBFormat1;
  QAction* CombiWords1;
  QAction* LastFile1;
  QAction* ToDockAskForm1;
  QAction* CombiWordRegExp1;
  QAction* N4;
  QAction* ContextAddLetters1;
  QAction* LinesBelow1;
  QAction* N1;
  QAction* Font1;

  QMenu* Help1;
  QAction* About1;
  QAction* Help2;
};

// Builds the menu tree in display order with every caption, short-cut and design state.
// Items are parented to the menu bar's window; nothing is connected yet.
void BuildMainMenu(QMenuBar& bar, TMainMenu& menu);

// The top-level menus, for enabling them all at once.
inline std::array<QMenu*, 5> TopLevelMenus(const TMainMenu& menu) {
  return {menu.File1, menu.Edit1, menu.Zuv1, menu.Options1, menu.Help1};
}

}  // namespace zuv
