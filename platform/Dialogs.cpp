#include "platform/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Cp1251.h"
#include "platform/DialogSetup.h"
#include "platform/ElideNames.h"
#include "platform/FileColumns.h"
#include "platform/FileFilter.h"
#include "platform/FileName.h"
#include "platform/FontStyleNames.h"
#include "platform/QtFormat.h"
#include "platform/WindowRoutines.h"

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

// The dialog's initial folder, or without one the current directory, as a full name.
std::string GivenFolder(const TFileDialog& dialog) {
  const std::string current = CurrentFolder();
  return dialog.InitialDir.empty() ? current : AbsoluteFileName(dialog.InitialDir, current);
}

// The file the dialog names, as a full name; "" for none. A relative name lies in the
// dialog's initial folder, or without one in the current directory, where the program
// itself would open it.
std::string GivenFile(const TFileDialog& dialog) {
  return AbsoluteFileName(dialog.FileName, GivenFolder(dialog));
}

QString StartPath(const TFileDialog& dialog) {
  return ToQStringWithNames(GivenFile(dialog));
}

}  // namespace

namespace {

// Qt opens its dialog too narrow for the size, type and date of a file: those columns take
// the width their contents need, the name the rest, and the dialog opens wide enough for all
// of them (within the screen).
void FitFileDialogColumns(QFileDialog& box) {
  if (auto* files = box.findChild<QTreeView*>()) {
    QHeaderView* header = files->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  constexpr int kShownCharacters = 120;
  constexpr int kShownLines = 30;
  const QFontMetrics metrics(box.font());
  QSize size(std::max(box.width(), kShownCharacters * metrics.averageCharWidth()),
             std::max(box.height(), kShownLines * metrics.height()));
  if (const QScreen* screen = box.screen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  box.resize(size);
}

}  // namespace

void SetUpFileDialog(QFileDialog& box, const TFileDialog& dialog) {
  box.setWindowTitle(ToQString(dialog.Title));
  // Before the folder is set: the views are pointed at the proxy's root.
  box.setProxyModel(new TFileColumns(&box));
  box.setFileMode(box.acceptMode() == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                              : QFileDialog::AnyFile);
  const QStringList filters = ToQtNameFilters(dialog.Filter);
  if (!filters.isEmpty()) {
    box.setNameFilters(filters);
    box.selectNameFilter(filters.value(dialog.FilterIndex - 1, filters.first()));
  }
  if (!dialog.DefaultExt.empty()) box.setDefaultSuffix(ToQString(dialog.DefaultExt));
  if (!dialog.InitialDir.empty()) box.setDirectory(ToQStringWithNames(dialog.InitialDir));
  // The dialog starts in the folder of the file it names.
  const QString start = StartPath(dialog);
  if (!start.isEmpty()) {
    box.setDirectory(QFileInfo(start).absolutePath());
    box.selectFile(start);
  }
  // The program asks its own overwrite question.
  box.setOption(QFileDialog::DontConfirmOverwrite);
  FitFileDialogColumns(box);
}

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

bool TakeChosenFile(const TFileDialog& dialog, const QString& shown, std::string& name) {
  const std::string file = GivenFile(dialog);
  std::vector<std::string> given = {file, FolderOf(file)};
  if (!dialog.InitialDir.empty()) given.push_back(GivenFolder(dialog));
  if (FileNameOnDisk(shown, given, name)) return true;
  ShowWarning("Под именем \"" + name +
              "\" видно несколько разных файлов или папок: их имена записаны не в UTF-8, и "
              "какой из них выбран, не понять. Выберите файл ещё раз или переименуйте их.");
  return false;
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

// How far apart two slants are: upright and slanted most, italic and oblique a little.
int SlantDistance(QFont::Style a, QFont::Style b) {
  if (a == b) return 0;
  return a == QFont::StyleNormal || b == QFont::StyleNormal ? 2 : 1;
}

// Qt's dialog finds the style it opens on by its name in the language of Qt's texts
// ("Normal" in Russian is no face's style): it is given the face's own name of the style
// nearest to the font's slant, then to its weight. The slant is the face's own: a face such as
// DejaVu Sans Mono has oblique styles, which Qt counts as not italic, and a weight-only match
// took its Oblique for its Book and its Bold Oblique for its Bold.
QString FaceStyleName(const QString& family, const QFont& font) {
  QString best;
  int bestDistance = 0;
  for (const QString& style : QFontDatabase::styles(family)) {
    const QFont face =
        QFontDatabase::font(family, style, font.pointSize() > 0 ? font.pointSize() : 12);
    const int distance =
        10000 * SlantDistance(face.style(), font.style()) + std::abs(face.weight() - font.weight());
    if (best.isEmpty() || distance < bestDistance) {
      best = style;
      bestDistance = distance;
    }
  }
  return best;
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
  const QString style = FaceStyleName(shown.family(), shown);
  if (!style.isEmpty()) shown.setStyleName(style);
  box.setCurrentFont(shown);
  ShowRussianStyleNames(box);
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
  box.setProperty("StartFont", box.currentFont());
}

TFontChoice FontDialogChoice(const QFontDialog& box, const TFontChoice& initial) {
  TFontChoice chosen = initial;
  const QFont font = box.currentFont();
  // The dialog's own font holds a point size where the editor's may hold pixels.
  if (font != box.property("StartFont").value<QFont>()) chosen.Font = font;
  if (const auto* colors = box.findChild<QComboBox*>(QLatin1String(kColorListName)))
    chosen.Color = colors->currentData().toInt();
  return chosen;
}

namespace {

TFileChoice RunFileDialog(const TFileDialog& dialog, QFileDialog::AcceptMode mode) {
  if (NoScreen()) {
    ReportUnanswered("a file dialog: " + dialog.Title);
    return {};
  }
  QFileDialog box(QApplication::activeWindow());
  box.setAcceptMode(mode);
  SetUpFileDialog(box, dialog);
  TFileChoice choice;
  do {
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return {};
  } while (!TakeChosenFile(dialog, box.selectedFiles().first(), choice.FileName));
  choice.Ok = true;
  choice.FilterIndex = static_cast<int>(box.nameFilters().indexOf(box.selectedNameFilter())) + 1;
  if (choice.FilterIndex < 1) choice.FilterIndex = dialog.FilterIndex;
  return choice;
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

  TFileChoice OpenFile(const TFileDialog& dialog) override {
    return RunFileDialog(dialog, QFileDialog::AcceptOpen);
  }

  TFileChoice SaveFile(const TFileDialog& dialog) override {
    return RunFileDialog(dialog, QFileDialog::AcceptSave);
  }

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
