#include "editor/FindCommands.h"

#include <QApplication>

#include "platform/dialogs/FindDialog.h"
#include "platform/dialogs/FindTarget.h"
#include "platform/pane/RichEdit.h"

namespace zuv {

TFindCommands::TFindCommands(QWidget& owner, TRichEdit& editor)
    : FindDialog1(new TFindDialog(&owner)), editor_(editor) {
  FindDialog1->OnFind = [this] { FindDialog1Find(); };
  // The kept text of a large pane is not worth its memory once nobody searches.
  FindDialog1->OnClose = [this] {
    SearchRegExpr.RegExpr.SetInputText(QString());
    SearchRegExpr.Text.Release();
  };
  // The dictionary editor runs modally: the dialog then opens over it.
  SetFindDialogShower([this] { FindDialog1->Execute(QApplication::activeModalWidget()); });
}

TFindCommands::~TFindCommands() {
  SetFindDialogShower(nullptr);
  FindTarget = nullptr;
}

void TFindCommands::StartFind(bool byRegExpr) {
  FirstFind = true;
  editor_.SetSelLength(0);
  FindTarget = &editor_;
  FindByRegExpr = byRegExpr;
  FindDialog1->Execute();
}

void TFindCommands::Find1Click() {
  StartFind(false);
}

void TFindCommands::FindReg1Click() {
  StartFind(true);
}

TFindOutcome TFindCommands::FindDialog1Find() {
  if (!FindTarget) return TFindOutcome::NotFound;
  return FindInRichEdit(*FindTarget, *FindDialog1, FirstFind,
                        FindByRegExpr ? &SearchRegExpr : nullptr);
}

}  // namespace zuv
