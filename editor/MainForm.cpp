#include "editor/MainForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/FileDrops.h"
#include "core/CombiDicLoader.h"
#include "core/DicFile.h"
#include "core/DicLoader.h"
#include "core/Settings.h"
#include "core/TestData.h"
#include "dicedit/DicEditForm.h"
#include "dicedit/MorphFile.h"
#include "editor/AskForm.h"
#include "editor/AskPanel.h"
#include "editor/BusyFilters.h"
#include "editor/DicCommands.h"
#include "editor/FindCommands.h"
#include "editor/ProgramState.h"
#include "editor/RecentFiles.h"
#include "editor/RunCommands.h"
#include "editor/SettingsFile.h"
#include "editor/TestingRunner.h"
#include "editor/TextFiles.h"
#include "platform/files/FileName.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/StatusLine.h"

namespace zuv {

namespace {

// The rich-edit control's length limit.
constexpr int kEditorMaxLength = 0x7FFFFFF0;

}  // namespace

TMainForm::TMainForm() {
  auto* client = new QWidget(this);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  Editor = new TRichEdit(client);
  Editor->SetPlainText(true);
  Editor->SetWordWrap(false);
  Editor->SetFont(QFont(QStringLiteral("Courier New"), 10));
  QPalette white = Editor->palette();
  white.setColor(QPalette::Base, Qt::white);
  Editor->setPalette(white);
  column->addWidget(Editor, 1);
  AskPanel = new TAskPanel(*Editor, client);
  AskPanel->hide();
  AskPanel->UndoEnabled = [this] { return Windows.AskForm && Windows.AskForm->UndoEnabled; };
  column->addWidget(AskPanel);
  setCentralWidget(client);
  StatusBar1 = new TStatusLine(this);
  setStatusBar(StatusBar1);
  BusyStatus = std::make_unique<TBusyStatus>(*Editor, *StatusBar1);

  BuildMainMenu(*menuBar(), Menu);
  Recent = std::make_unique<TRecentFiles>(*Menu.File1, *Menu.ClearFileList1);
  Settings = std::make_unique<TSettingsFile>(*this);
  Texts = std::make_unique<TTextFiles>(*this);
  Runs = std::make_unique<TRunCommands>(*this);
  Testing = std::make_unique<TTestingRunner>(*this);
  DicCommands = std::make_unique<TDicCommands>(*this);
  Finds = std::make_unique<TFindCommands>(*this, *Editor);
  ConnectMenu();

  Editor->OnChange = [this] { EditorChange(); };
  Editor->OnSelectionChange = [this] { EditorSelectionChange(); };
  Editor->OnKeyPress = [this](char& key) { EditorKeyPress(key); };
  Editor->installEventFilter(this);
}

// The children outlive this part of the window: their events must no longer reach it.
TMainForm::~TMainForm() {
  delete BusyFilters;
  Editor->removeEventFilter(this);
}

void TMainForm::ConnectMenu() {
  const TMainMenu& m = Menu;
  connect(m.Testing1, &QAction::triggered, this, [this] { Testing->Testing1Click(); });
  connect(m.Open1, &QAction::triggered, this, [this] { Texts->Open1Click(); });
  connect(m.Saveas1, &QAction::triggered, this, [this] { Texts->Saveas1Click(); });
  connect(m.Close1, &QAction::triggered, this, [this] { Texts->Close1Click(); });
  connect(m.OpenDic1, &QAction::triggered, this, [this] { DicCommands->OpenDic1Click(); });
  connect(m.OpenCombiDic1, &QAction::triggered, this,
          [this] { DicCommands->OpenCombiDic1Click(); });
  connect(m.EditDic1, &QAction::triggered, this, [this] { DicCommands->EditDic1Click(); });
  connect(m.CopyToDicEdit1, &QAction::triggered, this,
          [this] { DicCommands->CopyToDicEdit1Click(); });
  connect(m.ClearFileList1, &QAction::triggered, this, [this] { Texts->ClearFileList1Click(); });
  connect(m.Exit1, &QAction::triggered, this, &QWidget::close);
  connect(m.Cut1, &QAction::triggered, this, [this] { Editor->CutToClipboard(); });
  connect(m.Copy1, &QAction::triggered, this, [this] { Editor->CopyToClipboard(); });
  connect(m.Paste1, &QAction::triggered, this, [this] { Editor->PasteFromClipboard(); });
  connect(m.Selectall1, &QAction::triggered, this, [this] { Texts->Selectall1Click(); });
  connect(m.Undo1, &QAction::triggered, this, &TMainForm::Undo1Click);
  connect(m.ZuvPos1, &QAction::triggered, this, [this] { Runs->ZuvPos1Click(); });
  connect(m.ZuvBegin1, &QAction::triggered, this, [this] { Runs->ZuvBegin1Click(); });
  connect(m.ClearStat1, &QAction::triggered, this, [this] { Runs->ClearStat1Click(); });
  connect(m.ClearUserSel1, &QAction::triggered, this, [this] { Runs->ClearUserSel1Click(); });
  connect(m.ZuvCollect1, &QAction::triggered, this, [this] { Runs->ZuvCollect1Click(); });
  connect(m.NoVarOnly1, &QAction::triggered, this, [this] { Runs->NoVarOnly1Click(); });
  connect(m.VarOnly1, &QAction::triggered, this, [this] { Runs->VarOnly1Click(); });
  connect(m.ToDockAskForm1, &QAction::triggered, this, [this] { Runs->ToDockAskForm1Click(); });
  connect(m.RTF1, &QAction::triggered, this, [this] { Texts->RTF1Click(); });
  connect(m.WordWrap1, &QAction::triggered, this, [this] { Texts->WordWrap1Click(); });
  connect(m.Font1, &QAction::triggered, this, [this] { Texts->Font1Click(); });
  connect(m.Help2, &QAction::triggered, this, [this] { Texts->Help2Click(); });
  connect(m.Find1, &QAction::triggered, this, [this] { Finds->Find1Click(); });
  connect(m.FindReg1, &QAction::triggered, this, [this] { Finds->FindReg1Click(); });
  connect(m.Stat1, &QAction::triggered, this, &TMainForm::Stat1Click);
  connect(m.About1, &QAction::triggered, this, &TMainForm::About1Click);
  connect(m.LinesBelow1, &QAction::triggered, this, &TMainForm::LinesBelow1Click);
  connect(m.ContextAddLetters1, &QAction::triggered, this, &TMainForm::ContextAddLetters1Click);
  // The engine reads the options from its own flags: every change of a mark reaches them.
  for (auto [item, flag] : Runs->OptionFlags()) {
    *flag = item->isChecked();
    connect(item, &QAction::toggled, this, [flag](bool checked) { *flag = checked; });
  }
  Recent->OnRecentFileClick = [this](const std::string& path) { Texts->RecentFileClick(path); };
}

void TMainForm::ShowOptionMarks() {
  for (auto [item, flag] : Runs->OptionFlags())
    item->setChecked(*flag);
}

void TMainForm::InitData(const TOtherWindows& windows, const TStartup& startup) {
  Windows = windows;
  Windows.AskForm->OnCopyToWordEditor = [this](const std::string& text) { AddToWordEditor(text); };
  DicCommands->ConnectDicEditor();
  ProgramDir = startup.ProgramDir;
  SetCurrentFolder(ProgramDir);
  new TFileDrops(
      *this, *Editor, [this](const std::string& name) { Texts->DropFile(name); },
      [this] { return Busy; });
  TCharFormat black = Editor->DefaultFormat();
  black.Color = clBlack;
  Editor->SetDefaultFormat(black);
  Editor->SetMaxLength(kEditorMaxLength);

  CurrentFileName.clear();
  ParseCommandLine(startup);
  IniPath = ProgramDir + "/" + kIniFileName;
  if (TestingMode)
    Settings->ApplyTestingSettings();
  else
    Settings->LoadSettings();
  Menu.Font1->setEnabled(Editor->PlainText());

  Engine = std::make_unique<TZuvEngine>(*Editor, *this, Dic, CombiDic);
  Engine->Testing.UseTestAnswers = TestingMode;
  ClearUndo();
  // Relative data-file names stay in the program directory whatever a dialog does to the
  // current directory.
  if (CombiLog) CombiLogFile = ProgramDir + "/combi.log";

  Menu.Testing1->setEnabled(TestingMode);
  Menu.Testing1->setVisible(TestingMode);
  if (TestingMode) {
    Testing->BuildTestText();
    setWindowTitle(QStringLiteral("[Testing mode]"));
  }
  Menu.ZuvBegin1->setEnabled(false);
  Menu.ZuvPos1->setEnabled(false);
  Dic.Clear();
  CombiDic.Clear();
  Busy = false;
  // A docked run keeps the mouse from the text and the window system's close and maximise
  // from the window.
  BusyFilters = new TBusyFilters(*this, *Editor, [this] { return ToDockAskForm && Busy; });
  // Runs once, at the first moment the message loop has nothing to do.
  QTimer::singleShot(0, this, &TMainForm::FirstIdle);
}

// A relative name is the user's, typed in the folder the program was started from (before
// the program folder became the current one); from here on the window keeps its full name.
void TMainForm::ParseCommandLine(const TStartup& startup) {
  const std::vector<std::string>& params = startup.Params;
  TestingMode = !params.empty() && params[0] == "/t";
  if (!params.empty() && !TestingMode)
    CurrentFileName = AbsoluteFileName(params[0], startup.StartDir);
}

// Only the first showing sets the panel idle: a restore from minimised (or any later show)
// may come in the middle of a docked run, whose panel and question must stay as they are.
void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (Shown) return;
  Shown = true;
  FormShow();
}

void TMainForm::FormShow() {
  AskPanel->SetAskMode(false);
  Editor->setFocus();
  AskPanel->hide();
}

void TMainForm::FirstIdle() {
  if (FirstIdleDone) return;
  if (TestingMode) {
    ReadTestingDic(Dic, DictionaryFile, *this);
    ReadTestingCombiDic(CombiDic, CombiDictionaryFile, *this);
  } else {
    ReadDic(Dic, DictionaryFile, *this);
    ReadCombiDic(CombiDic, CombiDictionaryFile, *this);
  }
  ReadMorphRules();
  if (!CurrentFileName.empty() && !Texts->LoadTextFile(CurrentFileName)) CurrentFileName.clear();
  Runs->UpdateMenus();
  Runs->ResetStatistics();
  SetModified(false);
  // Whatever start-up did to the text is no edit; the user's first change is one.
  IgnoreNextChange = false;
  FirstIdleDone = true;
}

// The word-form rules, when their file is there; the dictionary editor's word-form command
// needs them read.
void TMainForm::ReadMorphRules() {
  const std::string file = ProgramDir + "/" + kMorphFileName;
  MorphsLoaded = DicFileExists(file) && InitMorphoGen(file, *this);
}

bool TMainForm::FormCloseQuery() {
  return TestingMode || !Texts->CheckUnsavedEdits();
}

void TMainForm::FormClose() {
  if (TestingMode) return;
  Recent->SaveRecentPos(CurrentFileName, Editor->SelStart());
  Settings->SaveSettings();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!CloseAfterRun && !FormCloseQuery()) {
    event->ignore();
    return;
  }
  // The program asked to end while a question waits (the window system's close is held back
  // during a docked run): the question is cancelled, the pass ends, then the window closes.
  if (Busy) {
    CloseAfterRun = true;
    if (AskPanel->Waiting()) AskPanel->SetAnswer(arCancel);
    if (Windows.AskForm->isVisible()) Windows.AskForm->done(arCancel);
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl+Z is the menu's "Откат" of replacements, never the pane's own undo.
  if (watched == Editor && event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo))
    return true;
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::SetModified(bool modified) {
  if (modified == Modified) return;
  Modified = modified;
  SetCaptionModifiedMark(*this, modified);
}

void TMainForm::EditorChange() {
  if (IgnoreNextChange) {
    IgnoreNextChange = false;
    return;
  }
  // The colour that shows a doubtful word while it is asked leaves the text as it was.
  if (Engine && Engine->MarkingAskedWord) return;
  // Any edit outside a pass but the program's own may move the text under the records
  // (Delete, cut, paste, a drop): they would restore letters in the wrong places.
  if (!Busy && UndoKeepingEdits == 0) ClearUndo();
  SetModified(true);
  if (!Busy) Runs->UpdateMenus();
}

void TMainForm::EditorSelectionChange() {
  if (!Busy) Runs->UpdateMenus();
}

}  // namespace zuv
