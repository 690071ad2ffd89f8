/*
 * Docked counterpart of the question dialog. It is a fixed-height strip with a coloured
 * background, hatched areas at the sides and a raised bevel holding the caption and six answer
 * buttons. Instead of exec, WaitForAnswer runs a nested event loop, which SetAnswer quits when a
 * button is clicked; the editor is read-only meanwhile. SetAskMode switches between asking and
 * waiting, and SetupAskPanel fills the panel for one question. LayoutAskPanel re-centres
 * everything after each caption change. A right click on a letter answer opens a one-character
 * edit over the button, which changes that button's key in ButtonHotKeys.
 */
#include "editor/AskPanel.h"

#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QValidator>
#include <algorithm>

#include "common/AnswerHotKeys.h"
#include "common/AskQuestion.h"
#include "common/AskWindow.h"
#include "core/LetterChoice.h"
#include "editor/BusyFilters.h"
#include "editor/Shape.h"
#include "editor/WindowSettings.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/QtFormat.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/Keys.h"

namespace zuv {

namespace {

constexpr int kPanelHeight = 119;
constexpr TColor kAskingColor = 0xFFC0C0;
constexpr TColor kWaitingColor = 0xC0C0FF;
constexpr int kButtonMargin = 40;
constexpr int kButtonGap = 10;
constexpr int kBevelMargin = 20;
constexpr int kHotKeyEditWidth = 13;

// One letter or digit of the code page, shown and returned in upper case.
class THotKeyValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Empty input is Intermediate, so the old key can be deleted before a new one is typed. Input is
  // Invalid when it has more than one character, is not a letter or digit, or is a character that
  // UnicodeToCp1251 turns into '?'. Accepted input is upper-cased.
  State validate(QString& input, int&) const override {
    if (input.isEmpty()) return Intermediate;
    if (input.size() != 1 || !input[0].isLetterOrNumber() ||
        UnicodeToCp1251(input[0].unicode()) == '?')
      return Invalid;
    input = input.toUpper();
    return Acceptable;
  }
};

void SetLabelColor(QLabel& label, QPalette::ColorRole role, TColor color) {
  QPalette palette = label.palette();
  palette.setColor(role, ToQColor(color));
  label.setPalette(palette);
}

}  // namespace

TAskPanel::TAskPanel(TRichEdit& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setFixedHeight(kPanelHeight);
  setFont(AskFont(11));
  const QBrush hatch(Qt::white, Qt::DiagCrossPattern);
  // The coloured rectangle spans the panel; LayoutAskPanel later resizes the two hatched
  // rectangles to fill the room beside the bevel.
  AskColorRect = new TShape(this, {0, 0, 561, kPanelHeight}, ToQColor(kWaitingColor));
  AskLeftRect = new TShape(this, {0, 0, 98, kPanelHeight}, hatch);
  AskBevel = new QFrame(this);
  AskBevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  AskBevel->setGeometry(101, 1, 360, kPanelHeight);
  lSample = new QLabel(this);
  lSample->move(107, 6);
  lSample->hide();
  lCaption = new QLabel(this);
  lCaption->setFont(AskFont(14, true));
  lCaption->setAutoFillBackground(true);
  SetLabelColor(*lCaption, QPalette::WindowText, clNavy);
  lCaption->move(280, 6);
  AskRightRect = new TShape(this, {462, 0, 104, kPanelHeight}, hatch);

  MakeAnswerButtons(this, {&bYe, &bZuv, &bYeAll, &bZuvAll, &bUndo, &bCancel},
                    {QRect(106, 28, 257, 25), QRect(105, 57, 257, 25), QRect(367, 28, 85, 25),
                     QRect(367, 56, 85, 25), QRect(106, 85, 257, 25), QRect(367, 85, 85, 25)},
                    [this](int answer) { SetAnswer(answer); });
  // The tab order runs across the rows (Е, Всегда Е, Ё, Всегда Ё), whereas the dialog runs down
  // the wide buttons first.
  SetTabOrder({bYe, bYeAll, bZuv, bZuvAll, bUndo, bCancel});
  // A right click on a letter answer edits its hot key.
  for (QPushButton* button : {bYe, bZuv, bYeAll, bZuvAll})
    button->installEventFilter(this);

  escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // With a window-wide context, Esc works wherever the focus is in the window; it clicks bCancel
  // only while that button is enabled.
  escape_->setContext(Qt::WindowShortcut);
  connect(escape_, &QShortcut::activated, this, [this] {
    if (bCancel->isEnabled()) bCancel->click();
  });

  InitAskButtons();
  CreateHotKeyEdit();
}

TAskPanel::~TAskPanel() = default;

void TAskPanel::CreateHotKeyEdit() {
  HotKeyEdit = new QLineEdit(this);
  HotKeyEdit->hide();
  HotKeyEdit->setMaxLength(1);
  HotKeyEdit->setValidator(new THotKeyValidator(HotKeyEdit));
  HotKeyEdit->setAlignment(Qt::AlignCenter);
  HotKeyEdit->setTextMargins(0, 0, 0, 0);
  HotKeyEdit->setFixedWidth(kHotKeyEditWidth);
  HotKeyEdit->installEventFilter(this);
}

void TAskPanel::SetupAskPanel(const TQuestion& q, const std::string& undoText) {
  lCaption->setText(ToQString(AskTitle(q)));
  lCaption->adjustSize();
  SetLabelColor(*lCaption, QPalette::WindowText, q.ProbablyZuv || q.ProbablyYe ? clRed : clNavy);
  SetAnswerCaption(*bYe, q.YeText, ButtonHotKeys);
  SetAnswerCaption(*bZuv, q.ZuvText, ButtonHotKeys);
  bUndo->setText(ToQString(undoText));
  const bool always = AlwaysOffered(q);
  bYeAll->setEnabled(always);
  bZuvAll->setEnabled(always);
  // The focus moves only when the window is visible and enabled, so a hidden or disabled window
  // does not get a focus change.
  if (window()->isVisible() && window()->isEnabled()) FocusAnswer(q.FocusYe, *bYe, *bZuv);
  LayoutAskPanel();
}

void TAskPanel::SetAskMode(bool asking) {
  if (!asking) ResetAskPanel();
  for (QPushButton* button : AskButtons)
    button->setEnabled(asking);
  // bUndo is enabled together with the others by the loop and then narrowed to what UndoEnabled()
  // reports.
  if (asking) bUndo->setEnabled(UndoEnabled());
  FreezeWindowSize(*window(), asking, AskBevel->width());
  SetAskPanelAsking(asking);
}

void TAskPanel::SetAskPanelAsking(bool asking) {
  if (!asking) {
    lCaption->setText(ToQString("Подождите или нажмите Esc"));
    lCaption->adjustSize();
    LayoutAskPanel();
  }
  SetColor(asking ? kAskingColor : kWaitingColor);
  // repaint paints at once instead of waiting for the event loop, so the new colour appears even
  // while the pass keeps control.
  repaint();
}

void TAskPanel::SetColor(TColor color) {
  AskColorRect->SetBrush(ToQColor(color));
  SetLabelColor(*lCaption, QPalette::Window, color);
}

void TAskPanel::ResetAskPanel() {
  lCaption->setText(QString());
  lCaption->adjustSize();
  SetLabelColor(*lCaption, QPalette::WindowText, clNavy);
  // Restores the default captions with the current hot keys, and the tags.
  InitAskButtons();
  LayoutAskPanel();
}

void TAskPanel::InitAskButtons() {
  AskButtons = {bYe, bZuv, bYeAll, bZuvAll, bUndo, bCancel};
  for (int i = 0; i < static_cast<int>(AskButtons.size()); ++i)
    AskButtons[i]->setProperty("Tag", i + 1);
  SetAnswerCaption(*bYe, "Е", ButtonHotKeys);
  SetAnswerCaption(*bZuv, "Ё", ButtonHotKeys);
  SetAnswerCaption(*bYeAll, "Всегда Е", ButtonHotKeys);
  SetAnswerCaption(*bZuvAll, "Всегда Ё", ButtonHotKeys);
  bUndo->setText(ToQString("Откат"));
}

void TAskPanel::LayoutAskPanel() {
  // A panel just shown gets its width from the window's layout only later.
  if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->activate();
  FitRightAnswerButtons({bYeAll, bZuvAll, bCancel});
  int w = 0;
  for (QPushButton* button : {bUndo, bYe, bZuv})
    w = std::max(w, SampleTextWidth(FromQString(button->text())));
  w += kButtonMargin;
  for (QPushButton* button : {bYe, bZuv, bUndo})
    button->resize(w, button->height());
  // Continuing the example with bYeAll 85 wide and a caption 120 wide: the bevel is max(190 + 85 +
  // 10, 120) + 20 = 305. In a panel 561 wide it starts at (561 - 305) / 2 = 128, and the buttons
  // start at (305 - 190 - 10 - 85) / 2 + 128 = 138.
  AskBevel->resize(std::max(w + bYeAll->width() + kButtonGap, lCaption->width()) + kBevelMargin,
                   AskBevel->height());
  const int bevelLeft = (width() - AskBevel->width()) / 2;
  AskBevel->move(bevelLeft, AskBevel->y());
  lCaption->move((AskBevel->width() - lCaption->width()) / 2 + bevelLeft, lCaption->y());
  const int left =
      (AskBevel->width() - bYe->width() - kButtonGap - bYeAll->width()) / 2 + bevelLeft;
  const std::pair<QPushButton*, QPushButton*> rows[] = {
      {bYe, bYeAll}, {bZuv, bZuvAll}, {bUndo, bCancel}};
  for (auto [wide, right] : rows) {
    wide->move(left, wide->y());
    right->move(left + wide->width() + kButtonGap, right->y());
  }
  AskLeftRect->resize(bevelLeft, AskLeftRect->height());
  const int rightLeft = bevelLeft + AskBevel->width();
  // The right hatch runs from the bevel's right edge to the panel's right edge.
  AskRightRect->setGeometry(rightLeft, AskRightRect->y(), width() - rightLeft + 1,
                            AskRightRect->height());
  AskColorRect->resize(width(), AskColorRect->height());
}

int TAskPanel::SampleTextWidth(std::string_view text) const {
  return SampleWidth(*lSample, WithoutAccelMarks(ToQString(text)));
}

void TAskPanel::SetAnswer(int answer) {
  Answer = answer;
  // Outside a wait, a click only stores the answer.
  if (waitLoop_) waitLoop_->quit();
}

int TAskPanel::WaitForAnswer() {
  // The editor is read-only for the whole wait, so the text cannot change while a question is
  // pending.
  editor_.SetReadOnly(true);
  Answer = 0;
  QEventLoop loop;
  // waitLoop_ points at the loop on the stack only during exec and is cleared afterwards, so
  // SetAnswer never quits a loop that has ended.
  waitLoop_ = &loop;
  loop.exec();
  waitLoop_ = nullptr;
  // Only the end of the program stops the loop without an answer: the pass stops.
  if (Answer == 0) Answer = arCancel;
  editor_.SetReadOnly(false);
  return Answer;
}

bool TAskPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == HotKeyEdit && event->type() == QEvent::KeyPress)
    return HotKeyEditKeyPress(static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    // Only the four letter buttons and HotKeyEdit carry this filter; the press still goes on to
    // the base handling.
    if (auto* button = qobject_cast<QPushButton*>(watched)) StartHotKeyEdit(*button);
  }
  return QWidget::eventFilter(watched, event);
}

// A letter answer's hot key typed while a button has the focus answers with it.
void TAskPanel::keyPressEvent(QKeyEvent* event) {
  if (ClickTypedHotKey(*event, focusWidget(), {bYe, bZuv, bYeAll, bZuvAll})) return;
  QWidget::keyPressEvent(event);
}

void TAskPanel::StartHotKeyEdit(QPushButton& button) {
  if (!button.isEnabled()) return;
  const int tag = button.property("Tag").toInt();
  HotKeyEdit->resize(kHotKeyEditWidth, HotKeyEdit->sizeHint().height());
  const std::string caption = FromQString(button.text());
  const std::string beforeKey = caption.substr(0, caption.find('&'));
  // The edit is centred on the button and then shifted right by half the width of the caption text
  // before "&". Example: a button at x 106, 257 wide, edit 13 wide, prefix 40 wide gives 106 + 122
  // + 20 = 248.
  HotKeyEdit->move(
      button.x() + (button.width() - HotKeyEdit->width()) / 2 + SampleTextWidth(beforeKey) / 2,
      button.y() + (button.height() - HotKeyEdit->height()) / 2);
  HotKeyButtonTag = tag;
  // Every answer is disabled while the key is edited, and its previous state is saved for
  // RestoreAskButtons.
  SaveAndDisableAskButtons();
  HotKeyEdit->show();
  HotKeyEdit->raise();
  // With the Escape short-cut off, Escape reaches the edit and closes it instead of cancelling the
  // pass.
  SetCancelButton(false);
  HotKeyEdit->setText(tag >= 1 && tag <= static_cast<int>(ButtonHotKeys.size())
                          ? ToQString(ButtonHotKeys.substr(tag - 1, 1))
                          : QString());
  HotKeyEdit->setFocus(Qt::OtherFocusReason);
  // The key typed replaces the old one.
  HotKeyEdit->selectAll();
}

bool TAskPanel::HotKeyEditKeyPress(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter && event->key() != Qt::Key_Escape) return false;
  if (enter && !HotKeyEdit->text().isEmpty())
    SetButtonHotKey(HotKeyButtonTag, FromQString(HotKeyEdit->text())[0]);
  HotKeyEdit->hide();
  SetCancelButton(true);
  RestoreAskButtons();
  // The focus goes back to the button whose key was edited.
  AskButtons[HotKeyButtonTag - 1]->setFocus(Qt::OtherFocusReason);
  // The Escape that closed the edit is no request to stop the pass.
  WaitEscapeReleased();
  return true;
}

void TAskPanel::SetButtonHotKey(int index, char key) {
  // A hand-shortened key string has no place for the key: its button shows none either.
  if (index < 1 || index > 4 || index > static_cast<int>(ButtonHotKeys.size())) return;
  // A key that any answer already uses is ignored, so two buttons never share a key, and typing a
  // button's own key changes nothing.
  if (ButtonHotKeys.find(key) != std::string::npos) return;
  ButtonHotKeys[index - 1] = key;
  QPushButton& button = *AskButtons[index - 1];
  button.setText(WithHotKey(button.text(), ToQString(std::string(1, key))[0]));
}

void TAskPanel::SaveAndDisableAskButtons() {
  for (size_t i = 0; i < AskButtons.size(); ++i) {
    // SavedButtonStates runs parallel to AskButtons, index for index.
    SavedButtonStates[i] = AskButtons[i]->isEnabled();
    AskButtons[i]->setEnabled(false);
  }
}

void TAskPanel::RestoreAskButtons() {
  for (size_t i = 0; i < AskButtons.size(); ++i)
    AskButtons[i]->setEnabled(SavedButtonStates[i]);
}

void TAskPanel::SetCancelButton(bool on) {
  escape_->setEnabled(on);
}

}  // namespace zuv
