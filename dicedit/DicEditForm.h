// The dictionary editor window: a dictionary file as plain text in one pane, candidate words
// in the word window. Created at start and kept for the run; the main window shows it
// modally over its own place, fills its word window and keeps its three settings (insert
// log, split orientation and size) in the settings file. The lists it works on are checked,
// sorted and searched by the core (core/DicChecks.h, core/DicSort.h); the window reads the
// panes, calls it and shows the result.
#pragma once

#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

#include "core/DicChecks.h"

class QAction;
class QEventLoop;
class QMenu;
class QSplitter;

namespace zuv {

class TRichEdit;
class TStatusLine;

class TDicEditForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TDicEditForm(QWidget* parent = nullptr);
  ~TDicEditForm() override;

  // Shows the window and returns once it has closed.
  void ShowModal();

  // Appends a text as the last line(s) of the word window.
  void AddWordEditorLine(const std::string& text);

  void SetDicModified(bool value);
  bool IsDicModified() const { return Modified; }
  // True: abandon the operation (edits would be lost and the user did not say Yes).
  bool CheckUnsavedDic();
  void UpdateDicMenus();
  void SetDicStatus(const std::string& text);
  std::string DicStatus() const;
  void ShowDicWaitStatus();
  void RestoreDicStatus();
  // The hourglass over both panes; nested calls keep it until the outermost one ends.
  void ShowDicBusy();
  void HideDicBusy();
  bool DicBusy() const { return busyDepth_ > 0; }

  // The split between the panes: the word window at the right (vertical) or at the bottom,
  // and its size across the split, which carries over when the orientation changes.
  void SetSplitVert(bool vertical);
  bool IsSplitVert() const;
  int GetSplitSize() const { return splitSize_; }
  void SetSplitSize(int size);

  // Files.
  void OpenDic(const std::string& name);
  void Save1Click();
  void Sort1Click();
  void Subtract1Click();
  void ShowDicCounts();

  // Checks.
  bool CheckDicLine(const std::string& line);
  void CheckDic1Click();
  void DelDoubles1Click();

  // Words.
  void AddToDicIf(bool add);
  void FindInDic1Click();
  void DelFromDic1Click();
  void Lower1Click();
  void Upper1Click();
  void SweepWordEditor();
  void Morph1Click();
  // False (after an error box naming the file) when insert.log could not be written.
  bool WriteInsertLog(const std::string& line);

  void Selectall1Click();
  void Find1Click();
  // The pane that has, or last had, the keyboard focus.
  TRichEdit& ActivePane() const { return *activePane_; }

  TRichEdit* DicEditor;
  TRichEdit* WordEditor;
  QSplitter* Splitter1;
  TStatusLine* StatusBar1;

  QMenu* File1;
  QAction* Open1;
  QAction* OpenCurrDic1;
  QAction* OpenCurrCombiDic1;
  QAction* Save1;
  QAction* Subtract1;
  QAction* Exit1;
  QMenu* Edit1;
  QAction* Cut1;
  QAction* Copy1;
  QAction* Paste1;
  QAction* Selectall1;
  QMenu* Utilites1;
  QAction* Sort1;
  QAction* DelDoubles1;
  QAction* CheckDic1;
  QAction* AddToDic1;
  QAction* DelFromDic1;
  QAction* Lower1;
  QAction* Upper1;
  QAction* Find1;
  QAction* FindInDic1;
  QAction* Morph1;
  QAction* SweepWordEditor1;
  QMenu* Options1;
  QAction* IsCombiWords1;
  QAction* InsertLog1;
  QAction* SplitVert1;

  // The file names the open and the save dialog start with.
  std::string OpenDicFileName;
  std::string SaveDicFileName;

  // What the window needs of the main window, set by it: reload the core's main or
  // combination dictionary from its file, and show the find dialog over a pane (until it is
  // set, the find command opens nothing).
  std::function<void()> ReloadDic;
  std::function<void()> ReloadCombiDic;
  std::function<void(TRichEdit& target)> ShowFindDialog;
  // The word-form dialog for BaseWord: true when the user accepted the forms, which are then
  // in MorphResult.
  std::function<bool()> ShowMorphForm;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  void ConnectMenu();
  void FormShow();
  void FormClose();
  void DicEditorChange();
  void ApplySplitSize();
  bool IsMenuShortcut(const QKeyEvent& key) const;
  void LoadDicFile(const std::string& name, const std::string& bytes);
  void ShowOrderCheck(const TDicLines& lines, bool selectError);
  void PutDicLines(const TDicLines& lines);
  // Puts w into the dictionary as line p (insert) or in place of line p (old: its text).
  void ApplyDicLine(const std::string& w, int p, bool insert, const std::string& old, int wordLine);
  // The caret line of a pane.
  int CaretLine(const TRichEdit& pane) const;
  void ColourLineStart(int line, int count);
  void RewriteCaretLine(const std::function<std::string(const std::string&)>& change);

  bool Modified = false;
  TDicCounts Counts;  // WordFormCount, RuleCount
  int FirstOrderError = -1;
  std::string SavedStatus;
  TRichEdit* activePane_;
  int splitSize_ = 87;
  int busyDepth_ = 0;
  // While the duplicate removal shows its progress, its own deletions leave the status line.
  bool keepStatus_ = false;
  QEventLoop* modalLoop_ = nullptr;
};

// The hourglass of the dictionary editor for the length of a scope, also when the command
// ends early.
class TDicBusy {
 public:
  explicit TDicBusy(TDicEditForm& form) : form_(form) { form_.ShowDicBusy(); }
  ~TDicBusy() { form_.HideDicBusy(); }
  TDicBusy(const TDicBusy&) = delete;
  TDicBusy& operator=(const TDicBusy&) = delete;

 private:
  TDicEditForm& form_;
};

// The word-form rules were read at start (morphs.dat).
extern bool MorphsLoaded;
// The core's current main / combination dictionary file was saved from the editor with
// edits since the window was last shown.
extern bool DicSaved;
extern bool CombiDicSaved;
// The word handed to the word-form dialog, and the forms it gives back.
extern std::string BaseWord;
extern std::vector<std::string> MorphResult;

}  // namespace zuv
