// The main window of zuvmini: one editor pane, the status line and the menu. It reads its
// two-line settings file and the command line at creation, loads the dictionary at its first
// showing and hosts the compact pass (the pass sees it as TCompactHost).
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "compact/CompactDic.h"
#include "compact/CompactEngine.h"
#include "compact/MainMenu.h"
#include "platform/dialogs/Dialogs.h"

namespace zuv {
class TFindDialog;
class TRichEdit;
class TStatusLine;
}  // namespace zuv

namespace zuvmini {

class TAboutForm;
class TAskForm;

class TMainForm : public QMainWindow, public TCompactHost {
  Q_OBJECT

 public:
  // Creation: reads the settings file of the current directory and the command line's
  // parameters, and opens the text they name.
  explicit TMainForm(const std::vector<std::string>& params);
  ~TMainForm() override;

  // The two windows created after this one.
  void SetOtherWindows(TAskForm* askForm, TAboutForm* aboutForm);

  void SetModified(bool modified);
  bool IsModified() const { return Modified; }
  std::string StatusText() const;

  // Commands, as the menu runs them.
  void OpenTextFile(const std::string& name);
  // False when the file could not be shown (the user was told).
  bool LoadEditorText(const std::string& name);
  void DropFile(const std::string& name);
  void Open1Click();
  void Saveas1Click();
  void Close1Click();
  void Font1Click();
  void Find1Click();
  void FindDialog1Find();
  void About1Click();
  void ZuvBegin1Click();
  void ZuvPos1Click();

  // TCompactHost.
  const TCompactOptions& Options() const override { return Options_; }
  int AskChoice(const TCompactQuestion& question) override;
  void SetStatusText(const std::string& text) override;
  void ShowEditorBusy() override;
  void HideEditorBusy() override;
  bool EscapePressed() override;
  void WaitEscapeReleased() override;

  zuv::TRichEdit* RichEdit1;
  zuv::TStatusLine* StatusBar1;
  TMainMenu Menu;
  // The plain find: its dialog (a child of the window) and whether the next search starts at
  // the selection's start rather than past the selected match.
  zuv::TFindDialog* FindDialog1;
  bool FirstFind = true;
  // What the open and save dialogs keep between their showings.
  zuv::TFileDialog OpenDialog1;
  zuv::TFileDialog SaveDialog1;
  // The editor font's character set, kept for the settings file (Qt fonts have none).
  int FontCharset = 1;

  std::string StartDir;
  std::string IniPath;
  std::string DictionaryFile = "zuv.dat";
  std::string TextFileName;
  TCompactDic Dic;
  TLoadFindings Findings;
  bool DicLoaded = false;
  std::unique_ptr<TCompactEngine> Engine;
  // A pass runs.
  bool Busy = false;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate(const std::vector<std::string>& params);
  void FormShow();
  bool FormCloseQuery();
  void FormClose();
  void ConnectMenu();
  void ReadCommandLine(const std::vector<std::string>& params);
  void ReadSettingsFile();
  void WriteSettingsFile();
  bool LoadWordLists();
  void ReportWordLists();
  void RunFrom(int line, int column);
  void RichEdit1Change();
  void RTF1Click();
  void WordWrap1Click();
  bool CheckUnsavedEdits();

  bool Modified = false;
  bool Shown = false;
  TCompactOptions Options_;
  TAskForm* AskForm = nullptr;
  TAboutForm* AboutForm = nullptr;
};

}  // namespace zuvmini
