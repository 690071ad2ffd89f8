#include "platform/dialogs/FileBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

#include "core/FileMessages.h"
#include "platform/files/Cp1251.h"
#include "platform/files/FileFilter.h"
#include "platform/files/FileName.h"
#include "platform/files/TextFile.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {

namespace {

// The words of Qt's own file dialog, in the language of Qt's texts.
QString QtWord(const char* text) {
  return QCoreApplication::translate("QFileDialog", text);
}

std::string GivenFolder(const TFileDialog& dialog) {
  const std::string current = CurrentFolder();
  return dialog.InitialDir.empty() ? current : AbsoluteFileName(dialog.InitialDir, current);
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  return home && home[0] == '/' ? FileNameFromOs(home) : std::string("/");
}

// A name from its text, Qt's form of it: a name given shown back is that name; another is
// taken part by part within the longest given folder it starts in. A name that could be more
// than one file or folder is told to the user in a warning, and false says to choose again.
bool TakeShownName(const QString& shown, const std::vector<std::string>& given, std::string& name) {
  if (FileNameOnDisk(shown, given, name)) return true;
  ShowWarning("Под именем \"" + name +
              "\" видно несколько разных файлов или папок: их имена записаны не в UTF-8, и "
              "какой из них выбран, не понять. Выберите файл ещё раз или переименуйте их.");
  return false;
}

}  // namespace

std::string DialogFile(const TFileDialog& dialog) {
  return AbsoluteFileName(dialog.FileName, GivenFolder(dialog));
}

std::string DialogFolder(const TFileDialog& dialog) {
  const std::string file = DialogFile(dialog);
  return file.empty() ? GivenFolder(dialog) : FolderOf(file);
}

bool TakeChosenFile(const TFileDialog& dialog, const QString& shown, std::string& name) {
  const std::string file = DialogFile(dialog);
  std::vector<std::string> given = {file, FolderOf(file)};
  if (!dialog.InitialDir.empty()) given.push_back(GivenFolder(dialog));
  return TakeShownName(shown, given, name);
}

TFileBox::TFileBox(const TFileDialog& dialog, bool save, QWidget* parent)
    : QDialog(parent), dialog_(dialog), save_(save), model_(this) {
  setWindowTitle(!dialog.Title.empty() ? ToQString(dialog.Title)
                                       : QtWord(save ? "Save As" : "Open"));
  folders_ = new QComboBox(this);
  // A long folder's path is cut in the list, not the dialog widened past the screen for it.
  folders_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  folders_->setMinimumContentsLength(20);
  up_ = new QToolButton(this);
  up_->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
  up_->setToolTip(QtWord("Parent Directory"));
  files_ = new QTreeView(this);
  files_->setModel(&model_);
  files_->setRootIsDecorated(false);
  files_->setItemsExpandable(false);
  files_->setUniformRowHeights(true);
  files_->setSelectionBehavior(QAbstractItemView::SelectRows);
  files_->setSelectionMode(QAbstractItemView::SingleSelection);
  files_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  files_->setAllColumnsShowFocus(true);
  files_->setSortingEnabled(true);
  files_->sortByColumn(TFolderModel::kName, Qt::AscendingOrder);
  name_ = new QLineEdit(this);
  filters_ = new QComboBox(this);
  auto* buttons = new QDialogButtonBox(
      (save ? QDialogButtonBox::Save : QDialogButtonBox::Open) | QDialogButtonBox::Cancel,
      Qt::Vertical, this);

  auto* layout = new QGridLayout(this);
  const auto labelFor = [this](const char* text, QWidget* buddy) {
    auto* label = new QLabel(QtWord(text), this);
    label->setBuddy(buddy);
    return label;
  };
  layout->addWidget(labelFor("Look in:", folders_), 0, 0);
  layout->addWidget(folders_, 0, 1);
  layout->addWidget(up_, 0, 2);
  layout->addWidget(files_, 1, 0, 1, 3);
  layout->addWidget(labelFor("File &name:", name_), 2, 0);
  layout->addWidget(name_, 2, 1);
  layout->addWidget(labelFor("Files of type:", filters_), 3, 0);
  layout->addWidget(filters_, 3, 1);
  layout->addWidget(buttons, 2, 2, 2, 1);
  layout->setColumnStretch(1, 1);

  QStringList filters = ToQtNameFilters(dialog.Filter);
  if (filters.isEmpty()) filters << QtWord("All Files (*)");
  filters_->addItems(filters);
  filters_->setCurrentIndex(std::clamp(dialog.FilterIndex - 1, 0, int(filters.size()) - 1));

  connect(folders_, &QComboBox::activated, this, [this](int item) {
    if (item >= 0 && item < static_cast<int>(folderItems_.size())) EnterFolder(folderItems_[item]);
  });
  connect(up_, &QToolButton::clicked, this, [this] { EnterFolder(FolderOf(folder_)); });
  // A row chosen, not one only marked current: the list marks its first row when it takes
  // the focus, and that must not replace the name the user has.
  connect(files_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            if (!selected.indexes().isEmpty()) EntryChosen(selected.indexes().first());
          });
  files_->installEventFilter(this);
  connect(files_, &QTreeView::doubleClicked, this,
          [this](const QModelIndex& index) { EntryActivated(index); });
  connect(filters_, &QComboBox::currentIndexChanged, this, [this] { Relist(); });
  connect(buttons, &QDialogButtonBox::accepted, this, &TFileBox::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TFileBox::reject);

  // The folder of the file the dialog names, or the nearest one of its parents that is there.
  std::string start = DialogFolder(dialog);
  while (!start.empty() && start != "/" && !FolderExists(start))
    start = FolderOf(start);
  EnterFolder(start.empty() ? "/" : start);
  const std::string file = DialogFile(dialog);
  if (!file.empty()) {
    picked_ = file;
    pickedShown_ =
        ToQStringWithNames(FolderOf(file) == folder_ ? file.substr(file.rfind('/') + 1) : file);
    name_->setText(pickedShown_);
  }
  name_->setFocus();
  FitColumns();
}

int TFileBox::FilterIndex() const {
  return dialog_.Filter.empty() ? dialog_.FilterIndex : filters_->currentIndex() + 1;
}

bool TFileBox::EnterFolder(const std::string& folder) {
  std::vector<TFolderEntry> entries;
  const int problem = ListFolder(folder, FilterPatterns(filters_->currentText()), entries);
  // The folder the dialog opens in is shown, if empty, whatever keeps it from being read.
  if (problem && !folder_.empty()) {
    ShowWarning("Не удаётся открыть папку \"" + folder + "\": " + FileProblemText(problem));
    return false;
  }
  if (folder != folder_) picked_.clear();
  folder_ = folder;
  model_.Show(std::move(entries));
  folderItems_.clear();
  for (std::string up = folder_;; up = FolderOf(up)) {
    folderItems_.push_back(up);
    if (up == "/" || up.empty()) break;
  }
  const std::string home = HomeFolder();
  if (std::find(folderItems_.begin(), folderItems_.end(), home) == folderItems_.end())
    folderItems_.push_back(home);
  folders_->clear();
  for (const std::string& item : folderItems_)
    folders_->addItem(ToQStringWithNames(item));
  up_->setEnabled(folder_ != "/");
  return problem == 0;
}

void TFileBox::Relist() {
  if (!folder_.empty()) EnterFolder(folder_);
}

void TFileBox::EntryChosen(const QModelIndex& index) {
  const TFolderEntry* entry = model_.Entry(index);
  if (!entry || entry->IsFolder) return;
  picked_ = NameInFolder(folder_, entry->Name);
  pickedShown_ = entry->Shown;
  name_->setText(pickedShown_);
}

void TFileBox::EntryActivated(const QModelIndex& index) {
  const TFolderEntry* entry = model_.Entry(index);
  if (!entry) return;
  if (entry->IsFolder) {
    EnterFolder(NameInFolder(folder_, entry->Name));
    return;
  }
  EntryChosen(index);
  accept();
}

bool TFileBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == files_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && files_->currentIndex().isValid()) {
      EntryActivated(files_->currentIndex());
      return true;
    }
    if (key == Qt::Key_Backspace) {
      EnterFolder(FolderOf(folder_));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TFileBox::accept() {
  const QString text = name_->text();
  if (text.isEmpty()) {
    // Open on a folder in the list, with no name: into the folder.
    const TFolderEntry* entry = model_.Entry(files_->currentIndex());
    if (entry && entry->IsFolder) EntryActivated(files_->currentIndex());
    return;
  }
  std::string name;
  if (!picked_.empty() && text == pickedShown_) {
    name = picked_;
  } else if (text == QLatin1String("~") || text.startsWith(QLatin1String("~/"))) {
    // The home folder, as the shell and Qt's dialog take "~".
    const std::string home = HomeFolder();
    if (!TakeShownName(ToQStringWithNames(home) + text.mid(1), {home}, name)) return;
  } else if (text.startsWith(QLatin1Char('/'))) {
    if (!TakeChosenFile(dialog_, text, name)) return;
  } else {
    // A name typed lies in the folder shown.
    const QString folder = ToQStringWithNames(folder_);
    const QString shown =
        folder.endsWith(QLatin1Char('/')) ? folder + text : folder + QLatin1Char('/') + text;
    if (!TakeShownName(shown, {folder_}, name)) return;
  }
  name = AbsoluteFileName(name, folder_);
  if (FolderExists(name)) {
    EnterFolder(name);
    name_->clear();
    return;
  }
  const std::string base = name.substr(name.rfind('/') + 1);
  if (save_ && !dialog_.DefaultExt.empty() && base.find('.') == std::string::npos)
    name += "." + dialog_.DefaultExt;
  if (!save_ && !FileExists(name)) {
    ShowWarning("Файл \"" + name + "\" не найден");
    return;
  }
  chosen_ = name;
  QDialog::accept();
}

// The size, type and date take the width their contents need, the name the rest, and the
// dialog opens wide enough for all of them (within the screen).
void TFileBox::FitColumns() {
  QHeaderView* header = files_->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(TFolderModel::kName, QHeaderView::Stretch);
  for (int column = 1; column < TFolderModel::kColumns; ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  constexpr int kShownCharacters = 120;
  constexpr int kShownLines = 30;
  const QFontMetrics metrics(font());
  QSize size(kShownCharacters * metrics.averageCharWidth(), kShownLines * metrics.height());
  if (const QScreen* screen = this->screen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  resize(size);
}

}  // namespace zuv
