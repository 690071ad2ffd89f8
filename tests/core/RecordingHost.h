// A TEngineHost for tests. It records every call, in order, as one line of Calls:
//   "error: <text>"    ShowError
//   "busy: <text>"     ShowBusyStatus
//   "restore"          RestoreStatus
//   "editor busy"      ShowEditorBusy
//   "editor idle"      HideEditorBusy
//   "enable <item>" / "disable <item>"  SetMenuItemEnabled
//   "check <item>" / "uncheck <item>"   SetMenuItemChecked
//   "ask: <е form>/<ё form>"            AskUser (the question kept in Questions)
//   "undo: <offset>"                    PushUndo (the record kept in UndoRecords)
//   "wait escape released"              WaitEscapeReleased
//   "word editor: <text>"               AddToWordEditor
// The restoration pass's frequent calls are kept apart instead: SetStatusText in StatusText
// (the last text) and StatusCount, EscapePressed in EscapePolls. AskUser answers through
// OnAsk when it is set, else from Answers, front first, and with arCancel when none is
// left; EscapePressed is True from the poll numbered EscapeAtPoll on (1-based; 0 never).
// The error texts are also kept apart in Errors. Texts are the Windows-1251 bytes the core
// passes, so compare them with narrow literals. Extend it for new host methods rather than
// writing a second recorder.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/EngineHost.h"

namespace zuv {

inline std::string MenuItemName(TMenuItem item) {
  switch (item) {
    case TMenuItem::ZuvBegin1:
      return "ZuvBegin1";
    case TMenuItem::ZuvPos1:
      return "ZuvPos1";
    case TMenuItem::ClearUserSel1:
      return "ClearUserSel1";
    case TMenuItem::CombiWords1:
      return "CombiWords1";
    case TMenuItem::ClearStat1:
      return "ClearStat1";
  }
  return "?";
}

class TRecordingHost : public TEngineHost {
 public:
  std::vector<std::string> Calls;
  std::vector<std::string> Errors;

  void ShowError(const std::string& text) override {
    Errors.push_back(text);
    Calls.push_back("error: " + text);
  }
  void ShowBusyStatus(const std::string& text) override { Calls.push_back("busy: " + text); }
  void RestoreStatus() override { Calls.push_back("restore"); }
  void ShowEditorBusy() override { Calls.push_back("editor busy"); }
  void HideEditorBusy() override { Calls.push_back("editor idle"); }
  void SetMenuItemEnabled(TMenuItem item, bool enabled) override {
    Calls.push_back((enabled ? "enable " : "disable ") + MenuItemName(item));
  }
  void SetMenuItemChecked(TMenuItem item, bool checked) override {
    Calls.push_back((checked ? "check " : "uncheck ") + MenuItemName(item));
  }

  struct TUndoRecord {
    int WordStart, CharPos;
    char OldChar;
    TColor OldColor;
    std::string OldWord, NewWord;
  };
  std::deque<int> Answers;
  std::function<int(const TQuestion&)> OnAsk;
  std::vector<TQuestion> Questions;
  std::vector<TUndoRecord> UndoRecords;
  std::vector<std::string> WordEditorLines;
  std::string StatusText;
  int StatusCount = 0;
  int EscapePolls = 0;
  int EscapeAtPoll = 0;

  int AskUser(const TQuestion& question) override {
    Questions.push_back(question);
    Calls.push_back("ask: " + question.YeText + "/" + question.ZuvText);
    if (OnAsk) return OnAsk(question);
    if (Answers.empty()) return arCancel;
    const int answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  void PushUndo(int wordStart, int charPos, char oldChar, TColor oldColor,
                const std::string& oldWord, const std::string& newWord) override {
    UndoRecords.push_back({wordStart, charPos, oldChar, oldColor, oldWord, newWord});
    Calls.push_back("undo: " + std::to_string(charPos));
  }
  void SetStatusText(const std::string& text) override {
    StatusText = text;
    ++StatusCount;
  }
  bool EscapePressed() override { return ++EscapePolls >= EscapeAtPoll && EscapeAtPoll > 0; }
  void WaitEscapeReleased() override { Calls.push_back("wait escape released"); }
  void AddToWordEditor(const std::string& text) override {
    WordEditorLines.push_back(text);
    Calls.push_back("word editor: " + text);
  }
};

}  // namespace zuv
