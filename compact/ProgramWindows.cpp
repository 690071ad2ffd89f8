#include "compact/ProgramWindows.h"

#include "platform/window/ModalInView.h"

namespace zuvmini {

TProgramWindows::TProgramWindows(const std::vector<std::string>& params)
    : MainForm(std::make_unique<TMainForm>(params)),
      AskForm(std::make_unique<TAskForm>(MainForm.get())),
      AboutForm(std::make_unique<TAboutForm>(MainForm.get())) {
  MainForm->SetOtherWindows(AskForm.get(), AboutForm.get());
  zuv::KeepModalWindowsInView();
}

// The dialogs are children of the main window: they go first.
TProgramWindows::~TProgramWindows() {
  AboutForm.reset();
  AskForm.reset();
}

}  // namespace zuvmini
