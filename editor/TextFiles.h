// The text in the editor and its files: loading by kind (RTF, FictionBook, plain), saving by
// the editor's mode, the modified question, dropped files, the recent list's commands, the
// edit, word-wrap and font commands and the help page.
#pragma once

#include <string>

namespace zuv {

class TMainForm;

class TTextFiles {
 public:
  explicit TTextFiles(TMainForm& form) : form_(form) {}

  // Loads a text with all its bookkeeping; false (after a message) when the file is
  // missing, a folder or cannot be read, and then nothing has changed. A plain text in UTF-8
  // opens as it is, after a warning.
  bool LoadTextFile(const std::string& name);
  // True means: abandon the operation (edits would be lost and the user said No).
  bool CheckUnsavedEdits();
  void SetEditorWordWrap(bool wrap);

  void Open1Click();
  void Saveas1Click();
  void Close1Click();
  void RecentFileClick(const std::string& path);
  void DropFile(const std::string& name);
  void ClearFileList1Click();
  void Selectall1Click();
  void RTF1Click();
  void WordWrap1Click();
  void Font1Click();
  void Help2Click();

 private:
  bool LoadFileToEditor(const std::string& name);

  TMainForm& form_;
};

}  // namespace zuv
