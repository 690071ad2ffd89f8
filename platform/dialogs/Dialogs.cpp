#include "platform/dialogs/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/dialogs/DialogSetup.h"
#include "platform/dialogs/ElideNames.h"
#include "platform/dialogs/FileBox.h"
#include "platform/dialogs/FontDialogStyles.h"
#include "platform/dialogs/FontStyleNames.h"
#include "platform/files/Cp1251.h"
#include "platform/files/FileName.h"
#include "platform/pane/QtFormat.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {

namespace {

std::vector<TModalResult> ButtonsOf(TMsgButtons buttons) {
  switch (buttons) {
    case TMsgButtons::Ok:
      return {mrOk};
    case TMsgButtons::OkCancel:
      return {mrOk, mrCancel};
    case TMsgButtons::AbortRetryIgnore:
      return {mrAbort, mrRetry, mrIgnore};
    case TMsgButtons::YesNoCancel:
      return {mrYes, mrNo, mrCancel};
    case TMsgButtons::YesNo:
      return {mrYes, mrNo};
    case TMsgButtons::RetryCancel:
      return {mrRetry, mrCancel};
  }
  return {mrOk};
}

QMessageBox::StandardButton QtButton(TModalResult result) {
  switch (result) {
    case mrOk:
      return QMessageBox::Ok;
    case mrCancel:
      return QMessageBox::Cancel;
    case mrAbort:
      return QMessageBox::Abort;
    case mrRetry:
      return QMessageBox::Retry;
    case mrIgnore:
      return QMessageBox::Ignore;
    case mrYes:
      return QMessageBox::Yes;
    case mrNo:
      return QMessageBox::No;
    default:
      return QMessageBox::NoButton;
  }
}

QMessageBox::Icon QtIcon(TMsgIcon icon) {
  switch (icon) {
    case TMsgIcon::Error:
      return QMessageBox::Critical;
    case TMsgIcon::Warning:
      return QMessageBox::Warning;
    case TMsgIcon::Information:
      return QMessageBox::Information;
    case TMsgIcon::Question:
      return QMessageBox::Question;
    case TMsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// Without a screen nobody could answer: such a box is written to the error stream and
// answered with its default button, a file or font dialog is cancelled.
bool NoScreen() {
  return QGuiApplication::platformName() == QLatin1String("offscreen");
}

void ReportUnanswered(const std::string& what) {
  std::fprintf(stderr, "zuv: no one to answer %s\n",
               ToQStringWithNames(what).toLocal8Bit().constData());
}

}  // namespace

// A box of a long name or line would be wider (or higher) than the screen, with its buttons
// out of reach: what it shows is shortened to a few lines of half the screen's width.
constexpr int kMaxMessageLines = 8;

void SetUpMessageBox(QMessageBox& message, const TMessageBox& box) {
  message.setIcon(QtIcon(box.Icon));
  message.setWindowTitle(ToQStringWithNames(box.Caption));
  message.setText(ElideLongText(ToQStringWithNames(box.Text), QFontMetrics(message.font()),
                                MaxShownWidth(message.screen()), kMaxMessageLines));
  for (TModalResult r : ButtonsOf(box.Buttons)) {
    QPushButton* button = message.addButton(QtButton(r));
    if (r == box.DefaultButton) message.setDefaultButton(button);
  }
}

namespace {

// The colours of the font dialog's list, as the system's dialog offers them.
struct TNamedColor {
  TColor Color;
  const char* Name;
};
constexpr TNamedColor kFontColors[] = {
    {0x000000, "Чёрный"},       {0x000080, "Бордовый"},     {0x008000, "Зелёный"},
    {0x008080, "Оливковый"},    {0x800000, "Тёмно-синий"},  {0x800080, "Фиолетовый"},
    {0x808000, "Сине-зелёный"}, {0x808080, "Серый"},        {0xC0C0C0, "Серебристый"},
    {0x0000FF, "Красный"},      {0x00FF00, "Ярко-зелёный"}, {0x00FFFF, "Жёлтый"},
    {0xFF0000, "Синий"},        {0xFF00FF, "Фуксия"},       {0xFFFF00, "Голубой"},
    {0xFFFFFF, "Белый"},
};
const char* const kColorListName = "FontColor";

QIcon ColorSwatch(TColor color) {
  QPixmap swatch(12, 12);
  swatch.fill(ToQColor(color));
  return QIcon(swatch);
}

// The colour list below the effects' check boxes, on the initial colour; a colour of no
// name stands last as "Другой".
void AddColorList(QGroupBox& effects, TColor initial) {
  auto* colors = new QComboBox(&effects);
  colors->setObjectName(QLatin1String(kColorListName));
  for (const TNamedColor& c : kFontColors)
    colors->addItem(ColorSwatch(c.Color), ToQString(c.Name), c.Color);
  int at = colors->findData(initial);
  if (at < 0) {
    colors->addItem(ColorSwatch(initial), ToQString("Другой"), initial);
    at = colors->count() - 1;
  }
  colors->setCurrentIndex(at);
  auto* label = new QLabel(ToQString("Цвет:"), &effects);
  label->setBuddy(colors);
  effects.layout()->addWidget(label);
  effects.layout()->addWidget(colors);
}

// Qt's sample line takes no room of its own: beside the effects it has theirs, without them
// it would shrink to its frame. It keeps the height it has with them.
void KeepSampleRoom(QGroupBox& effects, QFontDialog& box) {
  const int height = effects.sizeHint().height();
  for (QGroupBox* group : box.findChildren<QGroupBox*>())
    if (group != &effects && group->findChild<QLineEdit*>()) group->setMinimumHeight(height);
}

}  // namespace

void SetUpFontDialog(QFontDialog& box, const TFontChoice& initial, bool effects) {
  // The family asked for may be missing and stood in for: the dialog offers the one shown,
  // so that OK alone changes nothing.
  QFont shown = initial.Font;
  shown.setFamily(QFontInfo(initial.Font).family());
  // Qt's dialog finds the style it opens on by its name in the language of Qt's texts
  // ("Normal" in Russian is no face's style): it is given the face's own name. The slant is
  // the face's own: DejaVu Sans Mono has oblique styles, which Qt counts as not italic, and a
  // weight-only match took its Oblique for its Book.
  const QString style = FaceStyleName(shown.family(), shown);
  if (!style.isEmpty()) shown.setStyleName(style);
  box.setCurrentFont(shown);
  ShowRussianStyleNames(box);
  KeepStyleAcrossFamilies(box);
  FitStyleList(box);
  ShowRussianSample(box);
  // Qt's dialog has no option to leave out its effects (the group of check boxes) and its
  // writing system (its one combo box and that one's label).
  for (QComboBox* combo : box.findChildren<QComboBox*>()) {
    combo->hide();
    for (QLabel* label : box.findChildren<QLabel*>())
      if (label->buddy() == combo) label->hide();
  }
  for (QGroupBox* group : box.findChildren<QGroupBox*>()) {
    if (group->findChildren<QCheckBox*>().isEmpty()) continue;
    if (effects) {
      AddColorList(*group, initial.Color);
    } else {
      KeepSampleRoom(*group, box);
      group->hide();
    }
  }
  box.setProperty("StartFont", ChosenFont(box, initial.Font));
}

TFontChoice FontDialogChoice(const QFontDialog& box, const TFontChoice& initial) {
  TFontChoice chosen = initial;
  const QFont font = ChosenFont(box, initial.Font);
  // The dialog's own font holds a point size where the editor's may hold pixels.
  if (font != box.property("StartFont").value<QFont>()) chosen.Font = font;
  if (const auto* colors = box.findChild<QComboBox*>(QLatin1String(kColorListName)))
    chosen.Color = colors->currentData().toInt();
  return chosen;
}

namespace {

TFileChoice RunFileDialog(const TFileDialog& dialog, bool save) {
  if (NoScreen()) {
    ReportUnanswered("a file dialog: " + dialog.Title);
    return {};
  }
  TFileBox box(dialog, save, QApplication::activeWindow());
  if (box.exec() != QDialog::Accepted) return {};
  return {true, box.Chosen(), box.FilterIndex()};
}

class TQtDialogs : public TDialogService {
 public:
  TModalResult ShowMessageBox(const TMessageBox& box) override {
    if (NoScreen()) {
      ReportUnanswered("the message box \"" + box.Text + "\"");
      return box.DefaultButton;
    }
    QMessageBox message(QApplication::activeWindow());
    SetUpMessageBox(message, box);
    message.exec();
    for (TModalResult r : ButtonsOf(box.Buttons))
      if (message.clickedButton() == message.button(QtButton(r))) return r;
    // Closed without a button: as the box's way out.
    return HasButton(box.Buttons, mrCancel) ? mrCancel : HasButton(box.Buttons, mrNo) ? mrNo : mrOk;
  }

  TFileChoice OpenFile(const TFileDialog& dialog) override { return RunFileDialog(dialog, false); }

  TFileChoice SaveFile(const TFileDialog& dialog) override { return RunFileDialog(dialog, true); }

  std::optional<TFontChoice> ChooseFont(const TFontChoice& initial, bool effects) override {
    if (NoScreen()) {
      ReportUnanswered("the font dialog");
      return std::nullopt;
    }
    QFontDialog box(QApplication::activeWindow());
    SetUpFontDialog(box, initial, effects);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return FontDialogChoice(box, initial);
  }

  void ShellOpen(const std::string& target) override {
    const QString name = ToQStringWithNames(target);
    const QUrl url(name);
    // A link has a scheme; anything else is a file, relative to the current directory.
    const bool link = url.isValid() && url.scheme().size() > 1;
    QDesktopServices::openUrl(link ? url : QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath()));
  }
};

TDialogService* current = nullptr;

}  // namespace

bool HasButton(TMsgButtons buttons, TModalResult result) {
  for (TModalResult r : ButtonsOf(buttons))
    if (r == result) return true;
  return false;
}

TDialogService& Dialogs() {
  static TQtDialogs real;
  return current ? *current : real;
}

TDialogService* SetDialogService(TDialogService* service) {
  TDialogService* previous = current;
  current = service;
  return previous;
}

TModalResult MessageBox(const std::string& text, const std::string& caption, TMsgIcon icon,
                        TMsgButtons buttons, TModalResult defaultButton) {
  return Dialogs().ShowMessageBox({text, caption, icon, buttons, defaultButton});
}

}  // namespace zuv
