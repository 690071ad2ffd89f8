// The program started with the dictionary editor shown beside the main window (not modal, so
// a test drives it directly), with helpers to fill and read its two panes.
#pragma once

#include <QAction>
#include <QApplication>

#include "core/PaneLines.h"
#include "dicedit/DicEditForm.h"
#include "tests/editor/WindowFixture.h"

namespace zuv {

class DicEditTest : public WindowTest {
 protected:
  void StartEditor() {
    PutDictionary();
    Start();
    Form().show();
    QApplication::setActiveWindow(&Form());
  }

  TDicEditForm& Form() const { return *windows->DicEditForm; }
  TRichEdit& Dic() const { return *Form().DicEditor; }
  TRichEdit& Words() const { return *Form().WordEditor; }
  std::vector<std::string> DicLines() const { return PaneLines(Dic()); }
  std::vector<std::string> WordLines() const { return PaneLines(Words()); }
  std::string Status() const { return Form().DicStatus(); }
  std::string Title() const { return FromQString(Form().windowTitle()); }

  // Fills the dictionary pane as loading does: not modified afterwards.
  void SetDic(const std::string& text) {
    Dic().SetText(text);
    Form().SetDicModified(false);
  }
  void SetWords(const std::string& text, int caretLine = 0) {
    Words().SetText(text);
    Words().SetSelStart(Words().LineIndex(caretLine));
  }
  void Focus(TRichEdit& pane) {
    pane.setFocus();
    QApplication::processEvents();
  }

  // The texts of the message boxes shown so far.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const TShownDialog& shown : dialogs.Shown())
      if (shown.Kind == TShownDialog::MessageBox) texts.push_back(shown.Box.Text);
    return texts;
  }
  TMessageBox LastBox() const {
    return dialogs.Shown().empty() ? TMessageBox{} : dialogs.Shown().back().Box;
  }

  bool BusyCursorShown() const {
    return Form().DicBusy() || Dic().viewport()->cursor().shape() == Qt::WaitCursor ||
           Words().viewport()->cursor().shape() == Qt::WaitCursor;
  }
};

}  // namespace zuv
