#include "editor/RunCommands.h"

#include <QAction>

#include "core/CombiDicLoader.h"
#include "core/DicLoader.h"
#include "core/EngineOptions.h"
#include "core/Statistics.h"
#include "editor/AskPanel.h"
#include "editor/BusyFilters.h"
#include "editor/MainForm.h"
#include "editor/ProgramState.h"
#include "editor/RecentFiles.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {

std::vector<std::pair<QAction*, bool*>> TRunCommands::OptionFlags() const {
  const TMainMenu& m = form_.Menu;
  TEngineOptions& o = EngineOptions;
  return {{m.AlwaysAsk1, &o.AlwaysAsk1},     {m.Mark1, &o.Mark1},
          {m.FastScroll1, &o.FastScroll1},   {m.CheckZuv1, &o.CheckZuv1},
          {m.NoVarOnly1, &o.NoVarOnly1},     {m.VarOnly1, &o.VarOnly1},
          {m.ProposeLast1, &o.ProposeLast1}, {m.FBFormat1, &o.FBFormat1},
          {m.CombiWords1, &o.CombiWords1}};
}

void TRunCommands::DoZuvficate(int line, int col) {
  form_.ClearUndo();
  form_.Busy = true;
  // The setting cannot change during the run: the docked run disables the menu.
  const bool docked = ToDockAskForm;
  TAskPanel& panel = *form_.AskPanel;
  if (docked) {
    panel.show();
    panel.SetAskPanelAsking(false);
    EnableMainMenu(form_.Menu, false);
  }
  TZuvEngine& engine = *form_.Engine;
  engine.StartTime = engine.Clock();
  // With fast scrolling nobody watches the text during the run: on a big text the editor may
  // stop laying it out until the run ends.
  if (EngineOptions.FastScroll1) form_.Editor->BeginBulkEdits();
  // An undo answer takes back the last asked replacement and runs again from that word.
  do {
    engine.UndoRequested = false;
    engine.ScanText(line, col);
    if (engine.UndoRequested) {
      form_.UndoLastChange();
      GetLineCol(*form_.Editor, form_.Editor->SelStart(), line, col);
    }
  } while (engine.UndoRequested);
  form_.Editor->EndBulkEdits();
  form_.Busy = false;
  if (docked) {
    panel.SetAskPanelAsking(false);
    form_.setMinimumWidth(panel.AskBevel->width());
    EnableMainMenu(form_.Menu, true);
    panel.hide();
    form_.Editor->setFocus();
  }
  if (form_.CloseAfterRun) form_.close();
}

void TRunCommands::ZuvBegin1Click() {
  DoZuvficate(0, 1);
}

void TRunCommands::ZuvPos1Click() {
  int line = 0;
  int col = 1;
  GetLineCol(*form_.Editor, form_.Editor->SelStart(), line, col);
  DoZuvficate(line, col);
}

void TRunCommands::ZuvCollect1Click() {
  form_.Engine->StartTime = form_.Engine->Clock();
  CollectNewWords();
}

// One pass that only looks at the words written with ё and hands the unknown ones to the
// dictionary editor; it changes nothing in the text.
void TRunCommands::CollectNewWords() {
  const TMainMenu& m = form_.Menu;
  const bool checkZuv = m.CheckZuv1->isChecked();
  const bool combiWords = m.CombiWords1->isChecked();
  m.CheckZuv1->setChecked(true);
  m.CombiWords1->setChecked(false);
  int line = 0;
  int col = 1;
  GetLineCol(*form_.Editor, form_.Editor->SelStart(), line, col);
  EngineOptions.CollectMode = true;
  form_.Engine->ScanText(line, col);
  EngineOptions.CollectMode = false;
  m.CheckZuv1->setChecked(checkZuv);
  m.CombiWords1->setChecked(combiWords);
}

bool TRunCommands::IsDicLoaded() const {
  return zuv::IsDicLoaded(Dic);
}

void TRunCommands::UpdateMenus() {
  TRichEdit& editor = *form_.Editor;
  // Typed text takes the editor's font size again. Only the insertion point is set: with a
  // selection this would resize the selected text.
  if (!TestingMode && editor.SelLength() == 0) {
    TCharFormat size;
    size.Size = editor.DefaultFormat().Size;
    editor.SetSelFormat(size, fmSize);
  }
  const bool hasText = editor.LineCount() > 0;
  const bool hasSel = editor.SelLength() != 0;
  const TMainMenu& m = form_.Menu;
  for (QAction* item : {m.Saveas1, m.Close1, m.Selectall1, m.Find1})
    item->setEnabled(hasText);
  for (QAction* item : {m.Cut1, m.Copy1, m.CopyToDicEdit1})
    item->setEnabled(hasText && hasSel);
  const bool canRun = hasText && IsDicLoaded();
  for (QAction* item : {m.ZuvBegin1, m.ZuvPos1, m.ZuvCollect1})
    item->setEnabled(canRun);
  m.ClearFileList1->setEnabled(form_.Recent->RecentCount() > 0);
  if (!form_.Busy) form_.unsetCursor();
}

void TRunCommands::ResetStatistics() {
  zuv::ResetStatistics(*form_.Engine, Dic, CombiDic);
  form_.SetStatusText("");
}

void TRunCommands::ClearStat1Click() {
  ResetStatistics();
  form_.Menu.ClearStat1->setEnabled(false);
  ClearMarks();
}

// Every colour of the text goes, the marks of replaced letters and an RTF text's own alike;
// a selection shrinks to the caret at its start.
void TRunCommands::ClearMarks() {
  TUndoKeepingEdit keep(form_);
  TRichEdit& editor = *form_.Editor;
  const int start = editor.SelStart();
  editor.SelectAll();
  editor.SetSelColor(clBlack);
  editor.SetSelLength(0);
  editor.SetSelStart(start);
}

void TRunCommands::ClearUserSel1Click() {
  ClearAlwaysChoices(Dic);
  form_.Menu.ClearUserSel1->setEnabled(false);
}

void TRunCommands::NoVarOnly1Click() {
  if (form_.Menu.NoVarOnly1->isChecked()) form_.Menu.VarOnly1->setChecked(false);
}

void TRunCommands::VarOnly1Click() {
  if (form_.Menu.VarOnly1->isChecked()) form_.Menu.NoVarOnly1->setChecked(false);
}

void TRunCommands::ToDockAskForm1Click() {
  ToDockAskForm = form_.Menu.ToDockAskForm1->isChecked();
}

}  // namespace zuv
