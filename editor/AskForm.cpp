/*
 * Runs the modal question of a restoration pass. The constructor builds the context pane and six
 * answer buttons that end the dialog with their answer code. It also adds a Backspace undo
 * short-cut and the context's copy menu. Before each exec, SetupAskForm fills in the captions, the
 * widths and the coloured context. Keys reach the answers in two ways: typed hot keys through
 * keyPressEvent, and digits and Esc typed in the context through the event filter. Every way of
 * closing ends in done() with an answer code, reject included.
 */
#include "editor/AskForm.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>

#include "common/AnswerHotKeys.h"
#include "common/AskQuestion.h"
#include "common/AskWindow.h"
#include "core/LetterChoice.h"
#include "editor/WindowSettings.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/QtFormat.h"

namespace zuv {

namespace {

constexpr int kMinContextWidth = 365;
constexpr int kButtonGap = 5;
// Background of the context when the question has ProbablyYe set; otherwise the palette's tool-tip
// base colour is used.
constexpr TColor kProbablyYeBack = 0xD0D0FF;

}  // namespace

TAskForm::TAskForm(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(AskFont(11));
  setFixedSize(383, 115);
  move(208, 299);

  reContext = new QTextEdit(this);
  reContext->setGeometry(5, 6, 362, 21);
  SetupContextPane(*reContext);
  reContext->setContextMenuPolicy(Qt::CustomContextMenu);
  // The filter lets reContextKeyPress see the context's keys before the text edit does.
  reContext->installEventFilter(this);

  lSample = new QLabel(this);
  lSample->move(2, 6);
  lSample->hide();

  MakeAnswerButtons(this, {&bYe, &bZuv, &bYeAll, &bZuvAll, &bUndo, &bCancel},
                    {QRect(7, 32, 257, 25), QRect(7, 61, 257, 25), QRect(268, 32, 85, 25),
                     QRect(268, 60, 85, 25), QRect(8, 89, 257, 25), QRect(268, 89, 85, 25)},
                    [this](int answer) { done(answer); });
  SetTabOrder({bYe, bZuv, bYeAll, bZuvAll, bUndo, bCancel});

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
  // lSample stays hidden; it only supplies the font for the measurement.
  return SampleWidth(*lSample, ToQString(text));
}

void TAskForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TAskForm::FormShow() {
  // Runs on every show, so the FocusYe of each question decides again which answer gets the focus.
  FocusAnswer(FocusYe, *bYe, *bZuv);
}

void TAskForm::reject() {
  // Replaces QDialog's plain rejected result with arCancel, so Esc and the close box give the same
  // code as bCancel.
  done(arCancel);
}

void TAskForm::bUndoClick() {
  // The Backspace short-cut reaches here even when undo is not offered; with the button disabled,
  // the dialog stays open.
  if (bUndo->isEnabled()) done(arUndo);
}

void TAskForm::Copy1Click() {
  reContext->copy();
}

void TAskForm::CopyToDicEdit1Click() {
  // Sends only the selected text, and nothing at all when no handler has been set.
  if (OnCopyToWordEditor) OnCopyToWordEditor(FromQString(reContext->textCursor().selectedText()));
}

void TAskForm::keyPressEvent(QKeyEvent* event) {
  // A matched hot key is consumed; anything else gets the default dialog handling.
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
  // Enter is consumed here, so it never reaches the dialog and presses the default answer while
  // the context has the focus.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return true;
  const QString text = event->text();
  // Arrows and other non-printing keys go on to the edit, so the context can still be scrolled and
  // selected.
  if (text.isEmpty() || !text[0].isPrint()) return false;
  if (text == u"1") {
    done(arYe);
  } else if (text == u"2") {
    done(arZuv);
  } else if (text == u"3") {
    // "3" and "4" answer only while the "always" buttons are enabled; otherwise they are swallowed
    // like any other character.
    if (bYeAll->isEnabled()) done(arYeAll);
  } else if (text == u"4") {
    if (bZuvAll->isEnabled()) done(arZuvAll);
  }
  return true;
}

namespace {

// Widths follow the context: at least 365 pixels of context, the form 18 wider, the wide
// buttons filling the row beside their right-hand neighbours, everything centred.
void LayoutAskForm(TAskForm& form, int contextWidth) {
  FitContextPane(form, *form.reContext, contextWidth);
  FitRightAnswerButtons({form.bYeAll, form.bZuvAll, form.bCancel});
  const int left = form.reContext->x();
  const int contextOuter = form.reContext->width();
  const std::pair<QPushButton*, QPushButton*> rows[] = {
      {form.bYe, form.bYeAll}, {form.bZuv, form.bZuvAll}, {form.bUndo, form.bCancel}};
  for (auto [wide, right] : rows) {
    // For example, with a context 365 wide and a right button 85 wide, the wide button gets 365 -
    // 85 - 5 = 275 and the right one moves to left + 280, so each row ends at the context's right
    // edge.
    wide->setGeometry(left, wide->y(), contextOuter - right->width() - kButtonGap, wide->height());
    right->move(left + wide->width() + kButtonGap, right->y());
  }
}

}  // namespace

void SetupAskForm(TAskForm& form, const TQuestion& question, const std::string& undoText) {
  form.setWindowTitle(ToQString(AskTitle(question)));
  SetAnswerCaption(*form.bYe, question.YeText, ButtonHotKeys);
  SetAnswerCaption(*form.bZuv, question.ZuvText, ButtonHotKeys);
  SetAnswerCaption(*form.bYeAll, "Всегда Е", ButtonHotKeys);
  SetAnswerCaption(*form.bZuvAll, "Всегда Ё", ButtonHotKeys);

  // Example: a text 300 pixels wide gives 303, which is raised to the minimum of 365; a text 500
  // wide gives 503.
  LayoutAskForm(form, std::max(form.GetTextWidth(question.Context) + 3, kMinContextWidth));

  ShowContext(*form.reContext, question.Context, question.WordOffset, question.WordLength,
              question.ProbablyYe ? ToQColor(kProbablyYeBack)
                                  : QApplication::palette().color(QPalette::ToolTipBase));

  form.FocusYe = question.FocusYe;
  form.bUndo->setText(ToQString(undoText));
  const bool always = AlwaysOffered(question);
  form.bYeAll->setEnabled(always);
  form.bZuvAll->setEnabled(always);
  // The caller sets UndoEnabled before each question, and that decides whether bUndo is offered.
  form.bUndo->setEnabled(form.UndoEnabled);
}

}  // namespace zuv
