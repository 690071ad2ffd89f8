// The window itself: panes, splitter, menu and its enabling, the modified mark, the status
// line and the busy cursor, showing and closing, and the small commands.
#include "dicedit/DicEditForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>

#include "core/CombiDicLoader.h"
#include "core/DicLoader.h"
#include "core/PaneLines.h"
#include "dicedit/SplitSizes.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/MenuItems.h"
#include "platform/window/StatusLine.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {

// MorphsLoaded gates the word-forms command in UpdateDicMenus; DicSaved and CombiDicSaved are
// cleared at each showing in FormShow and read in FormClose to offer reloading the current
// dictionaries.
bool MorphsLoaded = false;
bool DicSaved = false;
bool CombiDicSaved = false;
std::string BaseWord;
std::vector<std::string> MorphResult;

namespace {

// The splitter handle's width, also the least span ApplySplitSize will divide between the panes.
constexpr int kSplitterWidth = 3;
constexpr int kPaneFontPixels = 13;

// Makes a pane owned by the parent widget, in a fixed-pitch font of 13 pixels with its vertical
// scroll bar always present.
TRichEdit* NewPane(QWidget* parent, bool plainText) {
  auto* pane = new TRichEdit(parent);
  pane->SetPlainText(plainText);
  QFont font(QStringLiteral("Courier New"));
  font.setPixelSize(kPaneFontPixels);
  pane->SetFont(font);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A TAB is no part of any dictionary line: Tab moves between the two panes.
  pane->setTabChangesFocus(true);
  // The selection stays visible while the other pane has the focus.
  QPalette palette = pane->palette();
  // Inactive selection colours are copied from the active ones, so the inactive pane draws its
  // selection as the focused one does.
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  pane->setPalette(palette);
  return pane;
}

bool AskReload(const char* text) {
  return MessageBox(text, "Внимание", TMsgIcon::Warning, TMsgButtons::YesNo, mrYes) == mrYes;
}

}  // namespace

// The panes are made before BuildMenu, and BuildMenu runs before SetSplitVert, which reads and
// sets the SplitVert1 item that BuildMenu creates.
TDicEditForm::TDicEditForm(QWidget* parent) : QMainWindow(parent) {
  // Shown while the main window is hidden: its own closing never ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(694, 488);
  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setHandleWidth(kSplitterWidth);
  Splitter1->setChildrenCollapsible(false);
  DicEditor = NewPane(Splitter1, true);
  DicEditor->SetWordWrap(false);
  DicEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  WordEditor = NewPane(Splitter1, false);
  WordEditor->SetWordWrap(true);
  // The word pane takes the tooltip colours so that it stands apart from the dictionary pane.
  QPalette info = WordEditor->palette();
  info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
  info.setColor(QPalette::Text, info.color(QPalette::ToolTipText));
  WordEditor->setPalette(info);
  Splitter1->addWidget(DicEditor);
  Splitter1->addWidget(WordEditor);
  // When the window grows, the dictionary pane takes the extra room; the word pane's size is kept
  // in splitSize_ instead.
  Splitter1->setStretchFactor(0, 1);
  Splitter1->setStretchFactor(1, 0);
  setCentralWidget(Splitter1);
  setTabOrder(DicEditor, WordEditor);
  StatusBar1 = new TStatusLine(this);
  setStatusBar(StatusBar1);
  // The word pane counts as active from the start, as FormShow sets it again on each showing.
  activePane_ = WordEditor;

  BuildMenu();
  ConnectMenu();
  DicEditor->OnChange = [this] { DicEditorChange(); };
  WordEditor->OnChange = [this] { UpdateDicMenus(); };
  // One filter serves all three: focus and shortcut events of the panes, and resize events of the
  // splitter.
  for (QObject* watched : {static_cast<QObject*>(DicEditor), static_cast<QObject*>(WordEditor),
                           static_cast<QObject*>(Splitter1)})
    watched->installEventFilter(this);
  // A drag records the word pane's size (the second of the two), so that later resizes and
  // orientation changes give it back.
  connect(Splitter1, &QSplitter::splitterMoved, this, [this] {
    const QList<int> sizes = Splitter1->sizes();
    if (sizes.size() == 2) splitSize_ = sizes[1];
  });
  // Starts with the word pane below the dictionary, which also applies the initial split size.
  SetSplitVert(false);
}

// The panes and splitter are Qt children deleted only in the base destructor, after this one; the
// filters are taken off first so that no event reaches eventFilter while the members it uses are
// being destroyed.
TDicEditForm::~TDicEditForm() {
  for (QObject* watched : {static_cast<QObject*>(DicEditor), static_cast<QObject*>(WordEditor),
                           static_cast<QObject*>(Splitter1)})
    watched->removeEventFilter(this);
}

// The shortcuts given here are also what IsMenuShortcut matches, so a key listed here wins over
// the pane's own handling of it.
void TDicEditForm::BuildMenu() {
  QMenuBar& bar = *menuBar();
  File1 = bar.addMenu(ToQString("Файл"));
  Open1 = AddMenuItem(File1, "Загрузить словарь", Qt::Key_F3);
  OpenCurrDic1 = AddMenuItem(File1, "Загрузить текущий словарь", Qt::CTRL | Qt::Key_F3);
  OpenCurrCombiDic1 = AddMenuItem(File1, "Загрузить текущий СС", Qt::SHIFT | Qt::Key_F3);
  Save1 = AddMenuItem(File1, "Сохранить словарь", Qt::Key_F2);
  Subtract1 = AddMenuItem(File1, "Вычесть словарь");
  Exit1 = AddMenuItem(File1, "Выход");

  Edit1 = bar.addMenu(ToQString("Редактировать"));
  Cut1 = AddMenuItem(Edit1, "Вырезать", Qt::CTRL | Qt::Key_X);
  Copy1 = AddMenuItem(Edit1, "Копировать", Qt::CTRL | Qt::Key_C);
  Paste1 = AddMenuItem(Edit1, "Вставить", Qt::CTRL | Qt::Key_V);
  Selectall1 = AddMenuItem(Edit1, "Выделить всё", Qt::CTRL | Qt::Key_A);

  Utilites1 = bar.addMenu(ToQString("Операции"));
  Utilites1->setSeparatorsCollapsible(false);
  Sort1 = AddMenuItem(Utilites1, "Сортировать словарь", Qt::Key_F5);
  DelDoubles1 = AddMenuItem(Utilites1, "Удалить дубли из словаря", Qt::CTRL | Qt::Key_D);
  CheckDic1 = AddMenuItem(Utilites1, "Найти следующую ошибку в словаре", Qt::CTRL | Qt::Key_E);
  Utilites1->addSeparator();
  AddToDic1 = AddMenuItem(Utilites1, "Добавить в словарь", Qt::Key_Insert);
  DelFromDic1 = AddMenuItem(Utilites1, "Удалить слово", Qt::CTRL | Qt::Key_Delete);
  Lower1 = AddMenuItem(Utilites1, "В нижний регистр", Qt::CTRL | Qt::Key_L);
  Upper1 = AddMenuItem(Utilites1, "С заглавной буквы", Qt::CTRL | Qt::ALT | Qt::Key_L);
  Find1 = AddMenuItem(Utilites1, "Найти подстроку", Qt::CTRL | Qt::Key_F);
  FindInDic1 = AddMenuItem(Utilites1, "Найти место в словаре", Qt::CTRL | Qt::Key_G);
  Morph1 = AddMenuItem(Utilites1, "Создать формы слова", Qt::CTRL | Qt::Key_Insert);
  SweepWordEditor1 = AddMenuItem(Utilites1, "Убрать лишние слова из окна слов");

  Options1 = bar.addMenu(ToQString("Опции"));
  IsCombiWords1 = AddMenuOption(Options1, "Режим \"Словарь словосочетаний\"");
  InsertLog1 = AddMenuOption(Options1, "Вести лог новых слов");
  SplitVert1 = AddMenuOption(Options1, "Вертикальный разделитель");
}

// The helper ties an item's triggered signal to a handler in this window's context, so the
// connection ends with the window.
void TDicEditForm::ConnectMenu() {
  const auto on = [this](QAction* item, auto handler) {
    connect(item, &QAction::triggered, this, handler);
  };
  // An empty name makes OpenDic ask for the file with a dialog; the next two pass the current
  // dictionary names.
  on(Open1, [this] { OpenDic(""); });
  on(OpenCurrDic1, [this] { OpenDic(DictionaryFile); });
  on(OpenCurrCombiDic1, [this] { OpenDic(CombiDictionaryFile); });
  on(Save1, [this] { Save1Click(); });
  on(Subtract1, [this] { Subtract1Click(); });
  on(Exit1, [this] { close(); });
  on(Cut1, [this] { ActivePane().CutToClipboard(); });
  on(Copy1, [this] { ActivePane().CopyToClipboard(); });
  on(Paste1, [this] { ActivePane().PasteFromClipboard(); });
  on(Selectall1, [this] { Selectall1Click(); });
  on(Sort1, [this] { Sort1Click(); });
  on(DelDoubles1, [this] { DelDoubles1Click(); });
  on(CheckDic1, [this] { CheckDic1Click(); });
  on(AddToDic1, [this] { AddToDicIf(true); });
  on(DelFromDic1, [this] { DelFromDic1Click(); });
  on(Lower1, [this] { Lower1Click(); });
  on(Upper1, [this] { Upper1Click(); });
  on(Find1, [this] { Find1Click(); });
  on(FindInDic1, [this] { FindInDic1Click(); });
  on(Morph1, [this] { Morph1Click(); });
  on(SweepWordEditor1, [this] { SweepWordEditor(); });
  on(SplitVert1, [this] { SetSplitVert(SplitVert1->isChecked()); });
}

// The main window is hidden meanwhile: neither the closing of a message box nor that of
// this window is the end of the program, as the closing of the last window would be.
void TDicEditForm::ShowModal() {
  // The application's own setting is saved and put back after the loop, so only this window's
  // showing is affected.
  const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
  QGuiApplication::setQuitOnLastWindowClosed(false);
  setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  // closeEvent quits this loop through modalLoop_, which is what makes ShowModal return.
  modalLoop_ = &loop;
  show();
  raise();
  activateWindow();
  // The loop is entered only if the window did become visible; otherwise no close would come to
  // quit it.
  if (isVisible()) loop.exec();
  modalLoop_ = nullptr;
  QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
}

void TDicEditForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A window given back from the task bar is no new showing.
  if (!event->spontaneous()) FormShow();
}

// Each showing starts unmodified, with the word pane focused at its start and the saved flags
// cleared, so FormClose asks about saves of this showing only.
void TDicEditForm::FormShow() {
  SetDicModified(false);
  Morph1->setEnabled(false);
  activePane_ = WordEditor;
  WordEditor->setFocus();
  WordEditor->SetSelStart(0);
  DicSaved = false;
  CombiDicSaved = false;
}

// CheckUnsavedDic is true when the user declines to lose edits; the event is then ignored and the
// window stays open.
void TDicEditForm::closeEvent(QCloseEvent* event) {
  if (CheckUnsavedDic()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
  if (modalLoop_) modalLoop_->quit();
}

// The dictionary pane is emptied before the questions; each reload runs only if the user agrees
// and its callback is set.
void TDicEditForm::FormClose() {
  TDicBusy busy(*this);
  DicEditor->SetText("");
  if (DicSaved && AskReload("Вы отредактировали текущий словарь. Использовать его сейчас?") &&
      ReloadDic)
    ReloadDic();
  if (CombiDicSaved && AskReload("Вы отредактировали текущий СС. Использовать его сейчас?") &&
      ReloadCombiDic)
    ReloadCombiDic();
}

// The splitter's resize reapplies the kept word pane size; false lets the splitter still handle
// the event itself.
bool TDicEditForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Splitter1) {
    if (event->type() == QEvent::Resize) ApplySplitSize();
    return false;
  }
  // Any pane gaining focus other than DicEditor is taken as the word pane, and the menu enabling
  // follows the new focus.
  if (event->type() == QEvent::FocusIn) {
    activePane_ = watched == DicEditor ? DicEditor : WordEditor;
    UpdateDicMenus();
  } else if (event->type() == QEvent::ShortcutOverride &&
             IsMenuShortcut(*static_cast<QKeyEvent*>(event))) {
    // The window's commands come before the pane's own keys (Ctrl+Del, Ctrl+E, Ins).
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// Only enabled items with a shortcut count, and only an exact match, so a disabled command leaves
// the key to the pane.
bool TDicEditForm::IsMenuShortcut(const QKeyEvent& key) const {
  const QKeySequence pressed(key.keyCombination());
  // The Options menu is not searched; its items are made without shortcuts.
  for (const QMenu* menu : {File1, Edit1, Utilites1})
    for (const QAction* item : menu->actions())
      if (item->isEnabled() && !item->shortcut().isEmpty() &&
          item->shortcut().matches(pressed) == QKeySequence::ExactMatch)
        return true;
  return false;
}

// keepStatus_ is set by DelDoubles1Click so that each deleted line does not wipe the progress
// shown on the status line.
void TDicEditForm::DicEditorChange() {
  SetDicModified(true);
  if (!keepStatus_) SetDicStatus("");
  UpdateDicMenus();
}

// The caption mark is touched only when the state really changes.
void TDicEditForm::SetDicModified(bool value) {
  if (value == Modified) return;
  Modified = value;
  SetCaptionModifiedMark(*this, value);
}

// True means stop: the user did not answer Yes, and No is the default button.
bool TDicEditForm::CheckUnsavedDic() {
  if (!Modified) return false;
  return MessageBox("Результаты редактирования будут потеряны. Продолжить операцию?", "Внимание",
                    TMsgIcon::Warning, TMsgButtons::YesNo, mrNo) != mrYes;
}

// The editing items follow the focused pane's line count only while a pane has the focus;
// otherwise they keep their last state.
void TDicEditForm::UpdateDicMenus() {
  const bool dicLines = DicEditor->LineCount() > 0;
  const bool wordLines = WordEditor->LineCount() > 0;
  QWidget* focused = focusWidget();
  if (focused == DicEditor || focused == WordEditor) {
    const bool activeLines = static_cast<TRichEdit*>(focused)->LineCount() > 0;
    for (QAction* item : {Cut1, Copy1, Selectall1, Find1, Lower1, Upper1})
      item->setEnabled(activeLines);
  }
  for (QAction* item : {Save1, Sort1, DelDoubles1, Subtract1, CheckDic1, FindInDic1})
    item->setEnabled(dicLines);
  AddToDic1->setEnabled(wordLines);
  Morph1->setEnabled(MorphsLoaded && wordLines);
  for (QAction* item : {Lower1, FindInDic1, SweepWordEditor1})
    item->setEnabled(wordLines);
  // Loading a current dictionary is offered only when its file name is known.
  OpenCurrDic1->setEnabled(!DictionaryFile.empty());
  OpenCurrCombiDic1->setEnabled(!CombiDictionaryFile.empty());
}

void TDicEditForm::SetDicStatus(const std::string& text) {
  StatusBar1->SetSimpleText(text);
}

std::string TDicEditForm::DicStatus() const {
  return StatusBar1->SimpleText();
}

// The status before the wait text is kept for RestoreDicStatus.
void TDicEditForm::ShowDicWaitStatus() {
  SavedStatus = DicStatus();
  SetDicStatus("Подождите...");
}

void TDicEditForm::RestoreDicStatus() {
  SetDicStatus(SavedStatus);
}

// A depth counter makes nested busy calls show the busy state once: going 0 to 1 shows it, 1 to 2
// does nothing.
void TDicEditForm::ShowDicBusy() {
  if (busyDepth_++ > 0) return;
  ShowEditorBusy(*DicEditor);
  ShowEditorBusy(*WordEditor);
}

void TDicEditForm::HideDicBusy() {
  // An extra hide at depth 0 does nothing, and only the step from 1 to 0 hides the busy state.
  if (busyDepth_ == 0 || --busyDepth_ > 0) return;
  HideEditorBusy(*DicEditor);
  HideEditorBusy(*WordEditor);
}

void TDicEditForm::SetSplitVert(bool vertical) {
  // The word window keeps its size across the split: the height at the bottom becomes the
  // width at the right.
  Splitter1->setOrientation(vertical ? Qt::Horizontal : Qt::Vertical);
  SplitVert1->setChecked(vertical);
  ApplySplitSize();
}

bool TDicEditForm::IsSplitVert() const {
  return SplitVert1->isChecked();
}

void TDicEditForm::SetSplitSize(int size) {
  splitSize_ = size;
  ApplySplitSize();
}

// The span across the split is the width for a vertical split and the height otherwise; while it
// is no more than the handle, as before layout, there is nothing to divide.
void TDicEditForm::ApplySplitSize() {
  const int across = IsSplitVert() ? Splitter1->width() : Splitter1->height();
  if (across <= kSplitterWidth) return;
  const TSplitSizes sizes = SplitSizes(across, kSplitterWidth, splitSize_);
  Splitter1->setSizes({sizes.Dictionary, sizes.Words});
}

// The line goes after the last one, at index LineCount.
void TDicEditForm::AddWordEditorLine(const std::string& text) {
  InsertPaneLine(*WordEditor, WordEditor->LineCount(), text);
}

void TDicEditForm::Selectall1Click() {
  ActivePane().SelectAll();
}

void TDicEditForm::Find1Click() {
  if (ShowFindDialog) ShowFindDialog(ActivePane());
}

// GetLineCol sets line from the selection start; only the line is returned.
int TDicEditForm::CaretLine(const TRichEdit& pane) const {
  int line = 0;
  int col = 1;
  GetLineCol(pane, pane.SelStart(), line, col);
  return line;
}

}  // namespace zuv
