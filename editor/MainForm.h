// The main window of zuv: the text in a rich-edit pane, the menu of commands and options,
// the status line. It hosts the restoration engine (the engine sees it as TEngineHost) and
// hands its commands to helpers: settings file, text files, restoration commands, testing.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/EngineHost.h"
#include "core/UndoStacks.h"
#include "editor/MainMenu.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {

class TAboutForm;
class TAskForm;
class TAskPanel;
class TBusyFilters;
class TDicCommands;
class TDicEditForm;
class TFindCommands;
class TInputForm;
class TMorphForm;
class TRecentFiles;
class TRichEdit;
class TRunCommands;
class TSettingsFile;
class TStatForm;
class TStatusLine;
class TTestingRunner;
class TTextFiles;

// The six windows that live beside the main window for the whole run.
struct TOtherWindows {
  TAskForm* AskForm = nullptr;
  TAboutForm* AboutForm = nullptr;
  TDicEditForm* DicEditForm = nullptr;
  TMorphForm* MorphForm = nullptr;
  TInputForm* InputForm = nullptr;
  TStatForm* StatForm = nullptr;
};

// What the program was started with: its folder, the current directory it was started in,
// and its command-line parameters.
struct TStartup {
  std::string ProgramDir;
  std::string StartDir;
  std::vector<std::string> Params;
};

class TMainForm : public QMainWindow, public TEngineHost {
  Q_OBJECT

 public:
  TMainForm();
  ~TMainForm() override;

  // One-time set-up before the window is first shown; the other windows exist by then.
  void InitData(const TOtherWindows& windows, const TStartup& startup);

  // The text's modified flag and the caption's " *".
  void SetModified(bool modified);
  bool IsModified() const { return Modified; }

  // Window routines of the main window.
  void ShowEditorBusy() override;
  void HideEditorBusy() override;
  void ShowBusyStatus(const std::string& text) override;
  void RestoreStatus() override;
  void SetEditorCaret(int pos);
  std::string StatusText() const;

  // The rest of what the engine and the loaders need of the window.
  void ShowError(const std::string& text) override;
  void SetMenuItemEnabled(TMenuItem item, bool enabled) override;
  void SetMenuItemChecked(TMenuItem item, bool checked) override;
  int AskUser(const TQuestion& question) override;
  void PushUndo(int wordStart, int charPos, char oldChar, TColor oldColor,
                const std::string& oldWord, const std::string& newWord) override;
  void SetStatusText(const std::string& text) override;
  bool EscapePressed() override;
  void WaitEscapeReleased() override;
  void AddToWordEditor(const std::string& text) override;

  // Undo of asked replacements: the caption of the next step, one step, forgetting all.
  std::string UndoCaption() const;
  void UndoLastChange();
  void ClearUndo();
  void Undo1Click();

  // The small windows' commands.
  void About1Click();
  void Stat1Click();
  void LinesBelow1Click();
  void ContextAddLetters1Click();

  // The option check marks as the engine reads them, shown again after the core set them.
  void ShowOptionMarks();

  TRichEdit* Editor;
  TAskPanel* AskPanel;
  TStatusLine* StatusBar1;
  TMainMenu Menu;
  TOtherWindows Windows;
  std::unique_ptr<TZuvEngine> Engine;
  std::unique_ptr<TRecentFiles> Recent;
  std::unique_ptr<TSettingsFile> Settings;
  std::unique_ptr<TTextFiles> Texts;
  std::unique_ptr<TRunCommands> Runs;
  std::unique_ptr<TTestingRunner> Testing;
  std::unique_ptr<TDicCommands> DicCommands;
  std::unique_ptr<TFindCommands> Finds;

  // A restoration pass runs.
  bool Busy = false;
  // The window was asked to close while a run was busy, and the user agreed: the run stops
  // and the window closes once it has ended.
  bool CloseAfterRun = false;
  // The records of letters rewritten after a question, the newest on top.
  TUndoStacks Undo;
  // Edits of the program that leave the undo records valid (the undo step, colours, fonts)
  // are going on: a change of the text then clears nothing.
  int UndoKeepingEdits = 0;
  // The editor's first change notification after start is not an edit.
  bool IgnoreNextChange = true;
  // The first idle moment's work is done (tests wait for it).
  bool FirstIdleDone = false;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectMenu();
  void ParseCommandLine(const TStartup& startup);
  void FormShow();
  void FirstIdle();
  void ReadMorphRules();
  bool FormCloseQuery();
  void FormClose();
  void EditorChange();
  void EditorSelectionChange();
  void EditorKeyPress(char& key);
  // The undo command, the undo buttons and their captions follow the records.
  void ShowUndoState();

  bool Modified = false;
  // The window has been shown once.
  bool Shown = false;
  std::unique_ptr<TBusyStatus> BusyStatus;
  TBusyFilters* BusyFilters = nullptr;  // a child of the window
};

// A scope of edits that leave the undo records valid.
class TUndoKeepingEdit {
 public:
  explicit TUndoKeepingEdit(TMainForm& form) : form_(form) { ++form_.UndoKeepingEdits; }
  ~TUndoKeepingEdit() { --form_.UndoKeepingEdits; }
  TUndoKeepingEdit(const TUndoKeepingEdit&) = delete;
  TUndoKeepingEdit& operator=(const TUndoKeepingEdit&) = delete;

 private:
  TMainForm& form_;
};

}  // namespace zuv
