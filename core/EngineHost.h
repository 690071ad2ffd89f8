// What the core needs of the window that hosts it: error boxes, the status line, the busy
// cursor, the menu items it switches, and for the restoration pass the question, the undo
// record, the Escape poll and the dictionary editor's word pane.
// The main window implements it; tests implement it with a recorder.
#pragma once

#include <string>

#include "core/EditorPane.h"
#include "core/LetterChoice.h"

namespace zuv {

// Items of the main window's menu whose Enabled or Checked state the core changes.
enum class TMenuItem { ZuvBegin1, ZuvPos1, ClearUserSel1, CombiWords1, ClearStat1 };

// What a question shows: the two forms of the word, why it is asked, the text around it.
struct TQuestion {
  std::string YeText;   // the form the е answer writes
  std::string ZuvText;  // the form the ё answer writes
  bool FocusYe = false;
  bool ProbablyYe = false;
  bool StrangeZuv = false;
  bool ProbablyZuv = false;
  std::string Context;  // line breaks turned into spaces
  int WordOffset = 0;   // 0-based, in Context
  int WordLength = 0;
  bool NoAlways = false;  // the word is no word form: no always-answers
};

class TEngineHost {
 public:
  virtual ~TEngineHost() = default;

  // A modal error box: caption "Ошибка", error icon, OK.
  virtual void ShowError(const std::string& text) = 0;
  // Hourglass over the editor and a status-line text (kept to be restored).
  virtual void ShowBusyStatus(const std::string& text) = 0;
  virtual void RestoreStatus() = 0;
  virtual void ShowEditorBusy() = 0;
  virtual void HideEditorBusy() = 0;
  virtual void SetMenuItemEnabled(TMenuItem item, bool enabled) = 0;
  virtual void SetMenuItemChecked(TMenuItem item, bool checked) = 0;

  // The restoration pass. The main window overrides every one of these; the defaults only
  // keep hosts that never run a pass (loaders' tests, tools) short.

  // The real question (dialog or docked panel, with the undo caption; the editor's busy
  // cursor off); gives an answer code.
  virtual int AskUser(const TQuestion& question) {
    (void)question;
    return arCancel;
  }
  // Records one letter rewritten after a question, before it is rewritten.
  virtual void PushUndo(int wordStart, int charPos, char oldChar, TColor oldColor,
                        const std::string& oldWord, const std::string& newWord) {
    (void)wordStart, (void)charPos, (void)oldChar, (void)oldColor, (void)oldWord, (void)newWord;
  }
  // The whole status line.
  virtual void SetStatusText(const std::string& text) { (void)text; }
  // Escape is down now, or was pressed since the last call.
  virtual bool EscapePressed() { return false; }
  // Returns once Escape is up.
  virtual void WaitEscapeReleased() {}
  // One line for the dictionary editor's word pane (the collecting pass).
  virtual void AddToWordEditor(const std::string& text) { (void)text; }
};

}  // namespace zuv
