#include "editor/AskForm.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>

#include "core/LetterChoice.h"
#include "editor/AnswerHotKeys.h"
#include "editor/WindowSettings.h"
#include "platform/Cp1251.h"
#include "platform/QtFormat.h"

namespace zuv {

namespace {

// The context pane's border is two pixels on each side, so its outer width is its client
// width plus four, as the button arithmetic below expects.
constexpr int kContextBorder = 2;
constexpr int kMinContextWidth = 365;
constexpr int kButtonGap = 5;
constexpr TColor kProbablyYeBack = 0xD0D0FF;

QPushButton* MakeButton(QWidget* parent, const char* caption, int tag, QRect geometry) {
  auto* button = new QPushButton(ToQString(caption), parent);
  button->setProperty("Tag", tag);
  button->setGeometry(geometry);
  return button;
}

void ColorRange(QTextEdit& pane, int from, int length, TColor color) {
  QTextCursor cursor(pane.document());
  cursor.setPosition(from);
  cursor.setPosition(from + length, QTextCursor::KeepAnchor);
  QTextCharFormat format;
  format.setForeground(ToQColor(color));
  cursor.mergeCharFormat(format);
}

}  // namespace

TAskForm::TAskForm(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QFont dialogFont(QStringLiteral("MS Sans Serif"));
  dialogFont.setPixelSize(11);
  setFont(dialogFont);
  setFixedSize(383, 115);
  move(208, 299);

  reContext = new QTextEdit(this);
  reContext->setGeometry(5, 6, 362, 21);
  reContext->setReadOnly(true);
  reContext->setFocusPolicy(Qt::ClickFocus);
  reContext->setLineWrapMode(QTextEdit::NoWrap);
  reContext->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  reContext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  reContext->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  reContext->setLineWidth(kContextBorder);
  reContext->document()->setDocumentMargin(1);
  reContext->setContextMenuPolicy(Qt::CustomContextMenu);
  reContext->installEventFilter(this);

  lSample = new QLabel(this);
  lSample->move(2, 6);
  lSample->hide();

  bYe = MakeButton(this, "Е (&1)", 1, {7, 32, 257, 25});
  bZuv = MakeButton(this, "Ё (&2)", 2, {7, 61, 257, 25});
  bYeAll = MakeButton(this, "Всегда Е (&3)", 3, {268, 32, 85, 25});
  bZuvAll = MakeButton(this, "Всегда Ё (&4)", 4, {268, 60, 85, 25});
  bUndo = MakeButton(this, "Откат", 5, {8, 89, 257, 25});
  bUndo->setEnabled(false);
  bCancel = MakeButton(this, "Прервать (Esc)", 6, {268, 89, 85, 25});
  setTabOrder(bYe, bZuv);
  setTabOrder(bZuv, bYeAll);
  setTabOrder(bYeAll, bZuvAll);
  setTabOrder(bZuvAll, bUndo);
  setTabOrder(bUndo, bCancel);

  connect(bYe, &QPushButton::clicked, this, [this] { done(arYe); });
  connect(bZuv, &QPushButton::clicked, this, [this] { done(arZuv); });
  connect(bYeAll, &QPushButton::clicked, this, [this] { done(arYeAll); });
  connect(bZuvAll, &QPushButton::clicked, this, [this] { done(arZuvAll); });
  connect(bUndo, &QPushButton::clicked, this, [this] { done(arUndo); });
  connect(bCancel, &QPushButton::clicked, this, [this] { done(arCancel); });

  // Backspace answers "undo" wherever the focus is, as a short-cut of the whole dialog.
  auto* undoKey = new QShortcut(QKeySequence(Qt::Key_Backspace), this);
  connect(undoKey, &QShortcut::activated, this, &TAskForm::bUndoClick);

  // The context's pop-up menu; its short-cuts work while the context has the focus.
  auto* popup = new QMenu(reContext);
  Copy1 = popup->addAction(ToQString("Копировать"), this, &TAskForm::Copy1Click);
  Copy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  CopyToDicEdit1 = popup->addAction(ToQString("Копировать в редактор словарей"), this,
                                    &TAskForm::CopyToDicEdit1Click);
  CopyToDicEdit1->setShortcut(QKeySequence(Qt::Key_F8));
  for (QAction* action : {Copy1, CopyToDicEdit1}) {
    action->setShortcutContext(Qt::WidgetShortcut);
    reContext->addAction(action);
  }
  connect(reContext, &QWidget::customContextMenuRequested, popup,
          [this, popup](const QPoint& at) { popup->popup(reContext->mapToGlobal(at)); });
}

int TAskForm::GetTextWidth(std::string_view text) const {
  lSample->setText(ToQString(text));
  return QFontMetrics(lSample->font()).horizontalAdvance(lSample->text());
}

void TAskForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TAskForm::FormShow() {
  (FocusYe ? bYe : bZuv)->setFocus(Qt::OtherFocusReason);
}

void TAskForm::reject() {
  done(arCancel);
}

void TAskForm::bUndoClick() {
  if (bUndo->isEnabled()) done(arUndo);
}

void TAskForm::Copy1Click() {
  reContext->copy();
}

void TAskForm::CopyToDicEdit1Click() {
  if (OnCopyToWordEditor) OnCopyToWordEditor(FromQString(reContext->textCursor().selectedText()));
}

void TAskForm::keyPressEvent(QKeyEvent* event) {
  if (ClickTypedHotKey(*event, focusWidget(), {bYe, bZuv, bYeAll, bZuvAll})) return;
  QDialog::keyPressEvent(event);
}

bool TAskForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == reContext && event->type() == QEvent::KeyPress)
    return reContextKeyPress(static_cast<QKeyEvent*>(event));
  return QDialog::eventFilter(watched, event);
}

// The context pane answers to the digits 1..4 (fixed, whatever the hot keys) and to Esc;
// every other typed character is swallowed. Keys with Ctrl or Alt pass (copy, hot keys).
bool TAskForm::reContextKeyPress(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    done(arCancel);
    return true;
  }
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return true;
  const QString text = event->text();
  if (text.isEmpty() || !text[0].isPrint()) return false;
  if (text == u"1") {
    done(arYe);
  } else if (text == u"2") {
    done(arZuv);
  } else if (text == u"3") {
    if (bYeAll->isEnabled()) done(arYeAll);
  } else if (text == u"4") {
    if (bZuvAll->isEnabled()) done(arZuvAll);
  }
  return true;
}

void SetAnswerCaption(QPushButton& button, std::string_view text) {
  std::string caption(text);
  const int tag = button.property("Tag").toInt();
  // A hot-key string cut short by hand leaves the later buttons without a key.
  if (tag >= 1 && tag <= static_cast<int>(ButtonHotKeys.size()))
    caption += std::string(" (&") + ButtonHotKeys[tag - 1] + ")";
  button.setText(ToQString(caption));
}

namespace {

const char* AskCaption(const TQuestion& q) {
  if (q.StrangeZuv) return "Странное расположение \"Ё\"";
  if (q.ProbablyYe) return "Вероятно, здесь должна быть \"Е\"";
  if (q.ProbablyZuv) return "Вероятно, здесь должна быть \"Ё\"";
  return "Выберите верный вариант";
}

// Widths follow the context: at least 365 pixels of context, the form 18 wider, the wide
// buttons filling the row beside their right-hand neighbours, everything centred.
void LayoutAskForm(TAskForm& form, int contextWidth) {
  const int clientWidth = contextWidth + 18;
  form.setFixedSize(clientWidth, form.height());
  const int frame = form.reContext->frameWidth();
  const int contextOuter = contextWidth + 2 * frame;
  const int left = (clientWidth - contextOuter) / 2;
  form.reContext->setGeometry(left, form.reContext->y(), contextOuter, form.reContext->height());
  const std::pair<QPushButton*, QPushButton*> rows[] = {
      {form.bYe, form.bYeAll}, {form.bZuv, form.bZuvAll}, {form.bUndo, form.bCancel}};
  for (auto [wide, right] : rows) {
    wide->setGeometry(left, wide->y(), contextOuter - right->width() - kButtonGap, wide->height());
    right->move(left + wide->width() + kButtonGap, right->y());
  }
}

}  // namespace

void SetupAskForm(TAskForm& form, const TQuestion& question, const std::string& undoText) {
  form.setWindowTitle(ToQString(AskCaption(question)));
  SetAnswerCaption(*form.bYe, question.YeText);
  SetAnswerCaption(*form.bZuv, question.ZuvText);
  SetAnswerCaption(*form.bYeAll, "Всегда Е");
  SetAnswerCaption(*form.bZuvAll, "Всегда Ё");

  LayoutAskForm(form, std::max(form.GetTextWidth(question.Context) + 3, kMinContextWidth));

  QPalette palette = form.reContext->palette();
  palette.setColor(QPalette::Base, question.ProbablyYe
                                       ? ToQColor(kProbablyYeBack)
                                       : QApplication::palette().color(QPalette::ToolTipBase));
  form.reContext->setPalette(palette);
  form.reContext->setPlainText(ToQString(question.Context));
  form.reContext->setAlignment(Qt::AlignHCenter);
  ColorRange(*form.reContext, 0, static_cast<int>(question.Context.size()), clBlack);
  ColorRange(*form.reContext, question.WordOffset, question.WordLength, clRed);
  form.reContext->moveCursor(QTextCursor::Start);

  form.FocusYe = question.FocusYe;
  form.bUndo->setText(ToQString(undoText));
  const bool always = !(question.NoAlways || question.ProbablyYe);
  form.bYeAll->setEnabled(always);
  form.bZuvAll->setEnabled(always);
  form.bUndo->setEnabled(form.UndoEnabled);
}

}  // namespace zuv
