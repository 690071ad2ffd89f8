// A host that shows nothing and answers nothing, for the benchmarks and the tools that run the
// core without a window; it counts the error boxes it was asked to show.
#pragma once

#include <string>

#include "core/EngineHost.h"

namespace zuv {

class TSilentHost : public TEngineHost {
 public:
  int errors = 0;
  void ShowError(const std::string&) override { ++errors; }
  void ShowBusyStatus(const std::string&) override {}
  void RestoreStatus() override {}
  void ShowEditorBusy() override {}
  void HideEditorBusy() override {}
  void SetMenuItemEnabled(TMenuItem, bool) override {}
  void SetMenuItemChecked(TMenuItem, bool) override {}
};

}  // namespace zuv
