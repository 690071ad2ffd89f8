/*
 * Creates each window once in a fixed order and owns it through a unique_ptr for the object's
 * lifetime, destroying them in reverse order. Others() hands out raw pointers to every window
 * except the main one, and they stay valid only while this object lives.
 */
#include "editor/ProgramWindows.h"

#include "platform/window/ModalInView.h"

namespace zuv {

TProgramWindows::TProgramWindows()
    : MainForm(std::make_unique<TMainForm>()),
      AskForm(std::make_unique<TAskForm>()),
      AboutForm(std::make_unique<TAboutForm>()),
      DicEditForm(std::make_unique<TDicEditForm>()),
      MorphForm(std::make_unique<TMorphForm>()),
      InputForm(std::make_unique<TInputForm>()),
      StatForm(std::make_unique<TStatForm>()) {
  // Runs only after all seven windows exist.
  KeepModalWindowsInView();
}

// The main window goes last, as it came first.
TProgramWindows::~TProgramWindows() {
  StatForm.reset();
  InputForm.reset();
  MorphForm.reset();
  DicEditForm.reset();
  AboutForm.reset();
  AskForm.reset();
  MainForm.reset();
}

TOtherWindows TProgramWindows::Others() const {
  return {AskForm.get(),   AboutForm.get(), DicEditForm.get(),
          MorphForm.get(), InputForm.get(), StatForm.get()};
}

}  // namespace zuv
