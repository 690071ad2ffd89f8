// The main window's dictionary commands: loading another main or combination dictionary,
// opening the dictionary editor over the main window, and handing the selection to the
// dictionary editor's word window.
#pragma once

namespace zuv {

class TMainForm;

class TDicCommands {
 public:
  explicit TDicCommands(TMainForm& form) : form_(form) {}

  // The dictionary editor's ties to the main window: reloading the dictionaries it saved, the
  // find dialog and the word-form dialog its commands show.
  void ConnectDicEditor();

  void OpenDic1Click();
  void OpenCombiDic1Click();
  void EditDic1Click();
  void CopyToDicEdit1Click();

 private:
  void ReloadDic();
  void ReloadCombiDic();

  TMainForm& form_;
};

}  // namespace zuv
