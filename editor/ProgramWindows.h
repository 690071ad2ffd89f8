// The seven windows of zuv, created in their fixed order and kept for the whole run: the
// main window first (it becomes the application's main window), then the question dialog,
// the About box, the dictionary editor, the word-form dialog, the number input and the
// statistics window.
#pragma once

#include <memory>

#include "dicedit/DicEditForm.h"
#include "dicedit/MorphForm.h"
#include "editor/AboutForm.h"
#include "editor/AskForm.h"
#include "editor/InputForm.h"
#include "editor/MainForm.h"
#include "editor/StatForm.h"

namespace zuv {

struct TProgramWindows {
  TProgramWindows();
  ~TProgramWindows();
  TOtherWindows Others() const;

  std::unique_ptr<TMainForm> MainForm;
  std::unique_ptr<TAskForm> AskForm;
  std::unique_ptr<TAboutForm> AboutForm;
  std::unique_ptr<TDicEditForm> DicEditForm;
  std::unique_ptr<TMorphForm> MorphForm;
  std::unique_ptr<TInputForm> InputForm;
  std::unique_ptr<TStatForm> StatForm;
};

}  // namespace zuv
