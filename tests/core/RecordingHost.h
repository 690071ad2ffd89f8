// A TEngineHost for tests. It records every call, in order, as one line of Calls:
//   "error: <text>"    ShowError
//   "busy: <text>"     ShowBusyStatus
//   "restore"          RestoreStatus
//   "editor busy"      ShowEditorBusy
//   "editor idle"      HideEditorBusy
//   "enable <item>" / "disable <item>"  SetMenuItemEnabled
//   "check <item>" / "uncheck <item>"   SetMenuItemChecked
// The error texts are also kept apart in Errors. Texts are the Windows-1251 bytes the core
// passes, so compare them with narrow literals. Extend it for new host methods rather than
// writing a second recorder.
#pragma once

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
};

}  // namespace zuv
