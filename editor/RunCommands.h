// The restoration commands of the menu "Ёфикация", the option check marks of the menu
// "Опции" as the engine reads them, and the enabling of the text and run commands.
#pragma once

#include <utility>
#include <vector>

class QAction;

namespace zuv {

class TMainForm;

class TRunCommands {
 public:
  explicit TRunCommands(TMainForm& form) : form_(form) {}

  // Runs the restoration from a line (0-based) and column (1-based) to the end of the text,
  // again from the caret after each undo answer.
  void DoZuvficate(int line, int col);
  void ZuvBegin1Click();
  void ZuvPos1Click();
  void ZuvCollect1Click();
  void CollectNewWords();
  void ClearStat1Click();
  void ClearUserSel1Click();
  void NoVarOnly1Click();
  void VarOnly1Click();
  void ToDockAskForm1Click();

  bool IsDicLoaded() const;
  void UpdateMenus();
  void ResetStatistics();
  void ClearMarks();

  // Each option item with the engine's flag it stands for.
  std::vector<std::pair<QAction*, bool*>> OptionFlags() const;

 private:
  TMainForm& form_;
};

}  // namespace zuv
