#include "dicedit/MorphForm.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "core/DicAsks.h"
#include "core/DicLoader.h"
#include "core/LineBreaks.h"
#include "dicedit/DicEditForm.h"
#include "dicedit/MorphFile.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Cp1251.h"

namespace zuv {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* text, int left, int top) {
  auto* label = new QLabel(ToQString(text), parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

constexpr int kDesignWidth = 268;
constexpr int kDesignHeight = 380;
// Right of the rule choice and of the forms box, in the design.
constexpr int kChoiceMargin = 7;
constexpr int kFormsMargin = 5;
constexpr int kAcceptLeft = 43;
constexpr int kExitLeft = 139;

bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

TMorphForm::TMorphForm(QWidget* parent) : QDialog(parent) {
  // No system menu and no close box: the dialog is left with its buttons or keys.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // It is shown over the dictionary editor while the main window is hidden: closing it must
  // not count as closing the program's last window.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(ToQString("Генерация форм слова"));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  setFont(font);
  setFixedSize(kDesignWidth, kDesignHeight);
  move(462, 135);

  Label1 = MakeLabel(this, "Исходная форма слова:", 5, 6);
  lBaseWord = MakeLabel(this, "***", 133, 6);
  QFont bold = font;
  bold.setBold(true);
  lBaseWord->setFont(bold);
  Label2 = MakeLabel(this, "Часть речи:", 5, 30);

  WordType = new QComboBox(this);
  WordType->setEditable(true);
  WordType->setInsertPolicy(QComboBox::NoInsert);
  WordType->setGeometry(70, 26, 191, 21);
  WordType->setEditText(ToQString("Существительное"));
  // A label does not run under what stands to its right when the font is wider than
  // designed; the choice keeps its right edge.
  if (Label2->geometry().right() + 4 > WordType->x()) {
    const int right = WordType->geometry().right();
    WordType->move(Label2->geometry().right() + 4, WordType->y());
    WordType->resize(right - WordType->x() + 1, WordType->height());
  }
  WordForms = new QPlainTextEdit(this);
  WordForms->setGeometry(5, 54, 258, 281);
  WordForms->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A long form stays one line: wrapped, it would read as two forms.
  WordForms->setLineWrapMode(QPlainTextEdit::NoWrap);
  bAccept = new QPushButton(ToQString("Принять"), this);
  bAccept->setGeometry(kAcceptLeft, 346, 75, 25);
  bExit = new QPushButton(ToQString("Выйти"), this);
  bExit->setGeometry(kExitLeft, 346, 75, 25);
  setTabOrder(WordType, WordForms);
  setTabOrder(WordForms, bAccept);
  setTabOrder(bAccept, bExit);

  connect(WordType, &QComboBox::currentTextChanged, this, [this] { ShowWordForms(); });
  connect(WordType, &QComboBox::currentIndexChanged, this, [this] { ShowChoiceFromStart(); });
  connect(bAccept, &QPushButton::clicked, this, [this] { done(mrYes); });
  connect(bExit, &QPushButton::clicked, this, [this] { done(mrCancel); });
  // Enter and Esc close the dialog whichever control has the focus, the forms box included.
  for (QWidget* control :
       std::initializer_list<QWidget*>{WordType, WordType->lineEdit(), WordForms, bAccept, bExit})
    control->installEventFilter(this);
}

void TMorphForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TMorphForm::FormShow() {
  FoundEndings.clear();
  FoundLabels.clear();
  FoundCutLengths.Clear();
  FindMorphRules(MorphRules, BaseWord, FoundEndings, FoundLabels, FoundCutLengths);
  {
    const QSignalBlocker quiet(WordType);
    WordType->clear();
    for (const std::string& label : FoundLabels)
      WordType->addItem(ToQString(label));
    if (FoundLabels.empty()) {
      WordType->setEditText(QString());
      WordForms->clear();
    } else {
      WordType->setCurrentIndex(0);
    }
  }
  lBaseWord->setText(ToQString(BaseWord));
  lBaseWord->adjustSize();
  lBaseWord->move(std::max(133, Label1->geometry().right() + 4), lBaseWord->y());
  // The labels are longer than the choice is wide: its list shows them whole.
  WordType->view()->setMinimumWidth(WordType->view()->sizeHintForColumn(0) + 8);
  FitWidth();
  WordType->setFocus(Qt::OtherFocusReason);
  ShowChoiceFromStart();
  ShowWordForms();
}

// A long base word or rule label widens the dialog, up to the screen's width, so that neither
// is cut and two rules never look the same; the controls keep their margins, the buttons
// stay centred.
void TMorphForm::FitWidth() {
  int width = std::max(kDesignWidth, lBaseWord->geometry().right() + 1 + kFormsMargin);
  int widest = 0;
  for (int i = 0; i < WordType->count(); ++i)
    widest = std::max(widest, WordType->fontMetrics().horizontalAdvance(WordType->itemText(i)));
  // The choice's frame and arrow: what it needs beyond its text when empty.
  QComboBox empty;
  empty.setFont(WordType->font());
  empty.setEditable(true);
  const int frame = empty.minimumSizeHint().width();
  width = std::max(width, WordType->x() + widest + frame + kChoiceMargin);
  if (const QScreen* shown = screen()) width = std::min(width, shown->availableGeometry().width());
  setFixedSize(width, kDesignHeight);
  WordType->resize(width - kChoiceMargin - WordType->x(), WordType->height());
  WordForms->resize(width - kFormsMargin - WordForms->x(), WordForms->height());
  const int shift = (width - kDesignWidth) / 2;
  bAccept->move(kAcceptLeft + shift, bAccept->y());
  bExit->move(kExitLeft + shift, bExit->y());
}

// The chosen label selected, as a choice is, but scrolled to its start, which names the part
// of speech.
void TMorphForm::ShowChoiceFromStart() {
  QLineEdit& edit = *WordType->lineEdit();
  edit.setSelection(static_cast<int>(edit.text().size()), -static_cast<int>(edit.text().size()));
}

void TMorphForm::ShowWordForms() {
  const std::string chosen = FromQString(WordType->currentText());
  for (size_t i = 0; i < FoundLabels.size(); ++i) {
    if (FoundLabels[i] != chosen) continue;
    std::vector<std::string> forms;
    GenerateWordForms(BaseWord, forms, FoundEndings[i], FoundCutLengths[static_cast<int>(i)]);
    // One form a line, each ended as the box's own lines are, so an empty form stays a line.
    // A form the loaded main dictionary asks keeps its "?": accepted without it, it would be
    // written sure in every later text.
    QString text;
    for (const std::string& form : forms)
      text += ToQString(DicAsksWord(Dic, form) ? form + "?" : form) + QLatin1Char('\n');
    WordForms->setPlainText(text);
    return;
  }
}

bool TMorphForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsEnter(key->key())) {
      done(mrYes);
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      done(mrCancel);
      return true;
    }
    // Nothing is typed into the choice: it is made in the list. Keys reach the choice, which
    // has the focus and hands them to its edit field unfiltered.
    const QString typed = key->text();
    if (IsChoice(watched) && !typed.isEmpty() &&
        (typed[0].isPrint() || key->key() == Qt::Key_Backspace))
      return true;
  }
  // Nor is a text composed by an input method.
  if (event->type() == QEvent::InputMethod && IsChoice(watched)) return true;
  return QDialog::eventFilter(watched, event);
}

bool TMorphForm::IsChoice(const QObject* watched) const {
  return watched == WordType || watched == WordType->lineEdit();
}

void TMorphForm::reject() {
  done(mrCancel);
}

void TMorphForm::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TMorphForm::FormClose() {
  MorphResult = SplitLines(FromQString(WordForms->toPlainText()));
}

}  // namespace zuv
