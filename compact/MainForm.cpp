/*
 * Builds the main window, connects its menu to the commands and the option flags, and serves as
 * TCompactHost for the pass it owns. The constructor lays out the pane, the status line and the
 * dialogs, creates the engine over the pane, this window and Dic, and only then runs FormCreate.
 * FormCreate reads the settings and the command line and opens the named text. The dictionary is
 * loaded at the first showing, and a failed load requests a close. During a run Busy is set, and
 * the window answers the engine's questions through the modal ask form and its status line.
 */
#include "compact/MainForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

#include "common/AskWindow.h"
#include "common/FileDrops.h"
#include "common/FindInRichEdit.h"
#include "common/TextCommands.h"
#include "compact/AboutForm.h"
#include "compact/AskForm.h"
#include "core/Letters.h"
#include "platform/dialogs/FindDialog.h"
#include "platform/files/Cp1251.h"
#include "platform/files/FileName.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/Keys.h"
#include "platform/window/ModalInView.h"
#include "platform/window/StatusLine.h"
#include "platform/window/WindowRoutines.h"

namespace zuvmini {

using zuv::ToQString;

namespace {

// The rich-edit control's length limit.
constexpr int kEditorMaxLength = 0x7FFFFFF0;

QFont PixelFont(const char* name, int pixels) {
  QFont font(ToQString(name));
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

TMainForm::TMainForm(const std::vector<std::string>& params) {
  setFont(PixelFont("MS Sans Serif", 11));
  move(184, 116);
  resize(524, 391);
  RichEdit1 = new zuv::TRichEdit(this);
  RichEdit1->SetPlainText(true);
  RichEdit1->SetWordWrap(false);
  RichEdit1->SetFont(PixelFont("Courier New", 11));
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette white = RichEdit1->palette();
  white.setColor(QPalette::Base, Qt::white);
  RichEdit1->setPalette(white);
  setCentralWidget(RichEdit1);
  StatusBar1 = new zuv::TStatusLine(this);
  setStatusBar(StatusBar1);
  BuildMainMenu(*menuBar(), Menu);
  OpenDialog1.Filter =
      "Plain or rich text|*.txt;*.rtf|Plain text|*.txt|Rich text|*.rtf|"
      "All types|*.*";
  OpenDialog1.FilterIndex = 1;
  FindDialog1 = new zuv::TFindDialog(this);
  FindDialog1->OnFind = [this] { FindDialog1Find(); };
  ConnectMenu();
  RichEdit1->OnChange = [this] { RichEdit1Change(); };
  Engine = std::make_unique<TCompactEngine>(*RichEdit1, *this, Dic);
  // FormCreate runs after ConnectMenu, so any check mark that changes from here on reaches
  // Options_ through the toggled connections.
  FormCreate(params);
}

// The pane outlives this part of the window: its changes must no longer reach it.
TMainForm::~TMainForm() {
  RichEdit1->OnChange = nullptr;
}

void TMainForm::SetOtherWindows(TAskForm* askForm, TAboutForm* aboutForm) {
  AskForm = askForm;
  AboutForm = aboutForm;
}

void TMainForm::ConnectMenu() {
  const TMainMenu& m = Menu;
  connect(m.Open1, &QAction::triggered, this, &TMainForm::Open1Click);
  connect(m.Saveas1, &QAction::triggered, this, &TMainForm::Saveas1Click);
  connect(m.Close1, &QAction::triggered, this, &TMainForm::Close1Click);
  connect(m.Exit1, &QAction::triggered, this, &QWidget::close);
  // Copy1 runs cut and Copy2 runs copy.
  connect(m.Copy1, &QAction::triggered, this, [this] { RichEdit1->CutToClipboard(); });
  connect(m.Copy2, &QAction::triggered, this, [this] { RichEdit1->CopyToClipboard(); });
  connect(m.Paste1, &QAction::triggered, this, [this] { RichEdit1->PasteFromClipboard(); });
  connect(m.Selectall1, &QAction::triggered, this, [this] { zuv::SelectAllText(*RichEdit1); });
  connect(m.Find1, &QAction::triggered, this, &TMainForm::Find1Click);
  connect(m.ZuvBegin1, &QAction::triggered, this, &TMainForm::ZuvBegin1Click);
  connect(m.ZuvPos1, &QAction::triggered, this, &TMainForm::ZuvPos1Click);
  connect(m.RTF1, &QAction::triggered, this, &TMainForm::RTF1Click);
  connect(m.WordWrap1, &QAction::triggered, this, &TMainForm::WordWrap1Click);
  connect(m.Font1, &QAction::triggered, this, &TMainForm::Font1Click);
  connect(m.About1, &QAction::triggered, this, &TMainForm::About1Click);
  connect(m.Help2, &QAction::triggered, this, [] { zuv::OpenHelpPage(); });
  // The pass reads the marks from its own flags: every change of a mark reaches them.
  const std::pair<QAction*, bool*> flags[] = {
      {m.AlwaysAsk1, &Options_.AlwaysAsk1},   {m.Mark1, &Options_.Mark1},
      {m.FastScroll1, &Options_.FastScroll1}, {m.CheckZuv1, &Options_.CheckZuv1},
      {m.NoVarOnly1, &Options_.NoVarOnly1},   {m.ProposeLast1, &Options_.ProposeLast1}};
  // Each flag first takes its mark's present state and then follows every toggle, so Options()
  // reads no menu.
  for (auto [item, flag] : flags) {
    *flag = item->isChecked();
    connect(item, &QAction::toggled, this, [flag](bool checked) { *flag = checked; });
  }
}

void TMainForm::FormCreate(const std::vector<std::string>& params) {
  new zuv::TFileDrops(*this, *RichEdit1, [this](const std::string& name) { DropFile(name); });
  zuv::TCharFormat black = RichEdit1->DefaultFormat();
  black.Color = zuv::clBlack;
  RichEdit1->SetDefaultFormat(black);
  RichEdit1->SetMaxLength(kEditorMaxLength);
  // Fixed here: a file dialog may move the current directory later.
  StartDir = zuv::CurrentFolder();
  // The settings file is read from and written to the start folder.
  IniPath = StartDir + "/zuv.ini";
  ReadSettingsFile();
  ReadCommandLine(params);
  // The font command is offered only for plain text.
  Menu.Font1->setEnabled(RichEdit1->PlainText());
  SetModified(false);
  if (!TextFileName.empty()) OpenTextFile(TextFileName);
}

void TMainForm::ReadCommandLine(const std::vector<std::string>& params) {
  // Only the first two parameters count. One that starts with "-D" in either case and is longer
  // than two characters names the dictionary: "-dwords.dat" gives words.dat. Any other parameter,
  // "-D" alone included, names the text, and a later one of the same kind wins.
  for (size_t i = 0; i < params.size() && i < 2; ++i) {
    const std::string& p = params[i];
    if (p.size() > 2 && zuv::UpperCaseWord(p.substr(0, 2)) == "-D")
      DictionaryFile = p.substr(2);
    else
      TextFileName = p;
  }
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The rest runs, and the dictionary loads, only at the first showing.
  if (Shown) return;
  Shown = true;
  FormShow();
}

void TMainForm::FormShow() {
  SetModified(false);
  // The close is queued, so it runs after the show event returns. closeEvent still checks the
  // edits and writes the settings.
  if (!LoadWordLists()) {
    // Closing the main window ends the program, once the showing is over.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  ReportWordLists();
}

bool TMainForm::CheckUnsavedEdits() {
  return zuv::CheckUnsavedEdits(Menu.ToConfirm1->isChecked(), Modified);
}

bool TMainForm::FormCloseQuery() {
  return !CheckUnsavedEdits();
}

void TMainForm::FormClose() {
  WriteSettingsFile();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // A true result from CheckUnsavedEdits keeps the window open.
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TMainForm::SetModified(bool modified) {
  // The caption mark changes only when the state does.
  if (modified == Modified) return;
  Modified = modified;
  zuv::SetCaptionModifiedMark(*this, modified);
}

std::string TMainForm::StatusText() const {
  return StatusBar1->SimpleText();
}

void TMainForm::RichEdit1Change() {
  SetModified(true);
  // A pass changes letters, never the length: the commands stay as they are.
  if (Busy) return;
  // Outside a pass, the commands that need text follow whether the pane holds any.
  const bool hasText = RichEdit1->TextLength() > 0;
  for (QAction* item : {Menu.Saveas1, Menu.Close1, Menu.Copy1, Menu.Copy2, Menu.Find1,
                        Menu.ZuvBegin1, Menu.ZuvPos1})
    item->setEnabled(hasText);
}

void TMainForm::Find1Click() {
  // A new search starts at the caret, not past a selected match.
  FirstFind = true;
  RichEdit1->SetSelLength(0);
  FindDialog1->Execute();
}

void TMainForm::FindDialog1Find() {
  zuv::FindInRichEdit(*RichEdit1, *FindDialog1, FirstFind, nullptr);
}

void TMainForm::About1Click() {
  AboutForm->lVersion->setText(ToQString("Версия 0.86"));
  AboutForm->lDictionary->setText(zuv::ToQStringWithNames("Словарь: " + DictionaryFile));
  AboutForm->ShowCentredOver(*this);
}

void TMainForm::ZuvBegin1Click() {
  RunFrom(0, 1);
}

void TMainForm::ZuvPos1Click() {
  int line = 0;
  int column = 1;
  // The caret's offset becomes a 0-based line and a 1-based column, the form ScanLines takes.
  zuv::GetLineCol(*RichEdit1, RichEdit1->SelStart(), line, column);
  RunFrom(line, column);
}

void TMainForm::RunFrom(int line, int column) {
  // Busy stays set for the whole run, so the pass's letter changes leave the menu alone.
  Busy = true;
  // With fast scrolling nobody watches the text during the run: on a big text the editor may
  // stop laying it out until the run ends.
  if (Options_.FastScroll1) RichEdit1->BeginBulkEdits();
  Engine->ScanLines(line, column);
  RichEdit1->EndBulkEdits();
  Busy = false;
}

int TMainForm::AskChoice(const TCompactQuestion& question) {
  SetupAskForm(*AskForm, question);
  zuv::BringIntoView(*this);
  // ScanLines showed the busy mark. It is hidden while the user answers and shown again for the
  // rest of the run.
  HideEditorBusy();
  const int answer = AskForm->exec();
  ShowEditorBusy();
  return answer;
}

void TMainForm::SetStatusText(const std::string& text) {
  StatusBar1->SetSimpleText(text);
}

void TMainForm::ShowEditorBusy() {
  zuv::ShowEditorBusy(*RichEdit1);
}

void TMainForm::HideEditorBusy() {
  zuv::HideEditorBusy(*RichEdit1);
}

bool TMainForm::EscapePressed() {
  return zuv::EscapePressed();
}

void TMainForm::WaitEscapeReleased() {
  zuv::WaitEscapeReleased();
}

}  // namespace zuvmini
