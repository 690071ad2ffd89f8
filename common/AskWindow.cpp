/*
 * Builds the parts the question windows share: six answer buttons with their codes, the right-hand
 * column's width, tab order and focus, and a read-only context pane. The pane shows the context
 * centred, with the word in red. The dialog's width follows the context's measured width and, for
 * a top-level window, its title, and the pane is then centred in that width.
 */
#include "common/AskWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

#include "core/LetterChoice.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/QtFormat.h"

namespace zuv {

namespace {

// The context pane's border is two pixels on each side, so its outer width is its client
// width plus four, as the windows' button arithmetic expects.
constexpr int kContextBorder = 2;
// Space on the left and right of the context pane together, in pixels; FitContextPane adds it to
// the context width.
constexpr int kDialogMargin = 18;
// The design width of the right-hand answers; the design font's captions fit in it.
constexpr int kRightAnswerWidth = 85;

// Selects [from, from+length) and merges only the foreground, keeping the rest of each character's
// format.
void ColorRange(QTextEdit& pane, int from, int length, TColor color) {
  QTextCursor cursor(pane.document());
  cursor.setPosition(from);
  cursor.setPosition(from + length, QTextCursor::KeepAnchor);
  QTextCharFormat format;
  format.setForeground(ToQColor(color));
  cursor.mergeCharFormat(format);
}

}  // namespace

QFont AskFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

void MakeAnswerButtons(QWidget* parent, const std::array<QPushButton**, 6>& buttons,
                       const std::array<QRect, 6>& geometries,
                       const std::function<void(int answer)>& give) {
  constexpr std::array<const char*, 6> kCaptions = {"Е (&1)",        "Ё (&2)", "Всегда Е (&3)",
                                                    "Всегда Ё (&4)", "Откат",  "Прервать (Esc)"};
  // Button i gives kCodes[i] and gets Tag i+1, the place that SetAnswerCaption picks its key by.
  constexpr std::array<int, 6> kCodes = {arYe, arZuv, arYeAll, arZuvAll, arUndo, arCancel};
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto* button = new QPushButton(ToQString(kCaptions[i]), parent);
    button->setProperty("Tag", static_cast<int>(i) + 1);
    button->setGeometry(geometries[i]);
    button->setAutoDefault(true);
    const int code = kCodes[i];
    // give is copied into each slot, so the caller's function object need not outlive this call.
    QObject::connect(button, &QPushButton::clicked, parent, [give, code] { give(code); });
    *buttons[i] = button;
  }
  (*buttons[4])->setEnabled(false);  // until undo records exist
}

void FitRightAnswerButtons(std::initializer_list<QPushButton*> column) {
  int width = kRightAnswerWidth;
  for (const QPushButton* button : column)
    width = std::max(width, button->sizeHint().width());
  for (QPushButton* button : column)
    button->resize(width, button->height());
}

void SetTabOrder(std::initializer_list<QWidget*> widgets) {
  QWidget* before = nullptr;
  for (QWidget* w : widgets) {
    if (before) QWidget::setTabOrder(before, w);
    before = w;
  }
}

int SampleWidth(QLabel& sample, const QString& text) {
  sample.setText(text);
  return QFontMetrics(sample.font()).horizontalAdvance(sample.text());
}

void FocusAnswer(bool focusYe, QPushButton& ye, QPushButton& zuv) {
  (focusYe ? ye : zuv).setFocus(Qt::OtherFocusReason);
}

void SetupContextPane(QTextEdit& pane) {
  pane.setReadOnly(true);
  pane.setFocusPolicy(Qt::ClickFocus);
  pane.setLineWrapMode(QTextEdit::NoWrap);
  pane.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pane.setLineWidth(kContextBorder);
  pane.document()->setDocumentMargin(1);
}

// A window manager draws the title in a font of its own, about the program's in bold; the
// window's icon, up to three buttons and the spacing around them take about six title-bar
// heights beside it.
int TitleBarWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  constexpr int kTitleBarCells = 6;
  constexpr int kTitleBarPadding = 8;
  // A 200-pixel title with a 16-pixel font height gives 200 + 6 × 20 + 8 = 328.
  return metrics.horizontalAdvance(title) + kTitleBarCells * (metrics.height() + 4) +
         kTitleBarPadding;
}

void FitContextPane(QWidget& dialog, QTextEdit& pane, int contextWidth) {
  if (dialog.isWindow())
    contextWidth = std::max(contextWidth, TitleBarWidth(dialog.windowTitle()) - kDialogMargin);
  const int clientWidth = contextWidth + kDialogMargin;
  dialog.setFixedSize(clientWidth, dialog.height());
  const int outer = contextWidth + 2 * pane.frameWidth();
  // With a context width of 400 and a 2-pixel frame, client 418 and outer 404 put the pane at x 7.
  pane.setGeometry((clientWidth - outer) / 2, pane.y(), outer, pane.height());
}

void ShowContext(QTextEdit& pane, std::string_view context, int wordOffset, int wordLength,
                 const QColor& background) {
  QPalette palette = pane.palette();
  palette.setColor(QPalette::Base, background);
  pane.setPalette(palette);
  pane.setPlainText(ToQString(context));
  pane.setAlignment(Qt::AlignHCenter);
  // All the text goes black first and then the word goes red; the later merge wins, so the order
  // matters.
  ColorRange(pane, 0, static_cast<int>(context.size()), clBlack);
  ColorRange(pane, wordOffset, wordLength, clRed);
  pane.moveCursor(QTextCursor::Start);
}

}  // namespace zuv
