// The three windows of zuvmini, created in their fixed order and kept for the whole run:
// the main window (its creation reads the settings and the command line and opens the
// named text), the question dialog and the About box.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "compact/AboutForm.h"
#include "compact/AskForm.h"
#include "compact/MainForm.h"

namespace zuvmini {

struct TProgramWindows {
  explicit TProgramWindows(const std::vector<std::string>& params);
  ~TProgramWindows();

  std::unique_ptr<TMainForm> MainForm;
  std::unique_ptr<TAskForm> AskForm;
  std::unique_ptr<TAboutForm> AboutForm;
};

}  // namespace zuvmini
