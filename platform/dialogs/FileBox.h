// The program's open and save dialog. It lists, enters and chooses files and folders by the
// file system's own bytes (platform/files/FolderList.h), so that a name that is not UTF-8 is listed
// and reached as any other: Qt's file dialog can neither list such a name nor open in a folder
// of one.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "platform/dialogs/Dialogs.h"
#include "platform/files/FolderList.h"

class QComboBox;
class QLineEdit;
class QToolButton;
class QTreeView;

namespace zuv {

// The file the dialog names, as a full name ("" for none), and the folder it opens in: that
// file's folder, else its initial folder, else the current directory. A relative name lies
// in the initial folder, or without one in the current directory, where the program itself
// would open it.
std::string DialogFile(const TFileDialog& dialog);
std::string DialogFolder(const TFileDialog& dialog);

class TFileBox : public QDialog {
 public:
  TFileBox(const TFileDialog& dialog, bool save, QWidget* parent = nullptr);

  // The folder shown (carried). One that cannot be read is named in a warning, and the box
  // stays where it was.
  const std::string& Folder() const { return folder_; }
  bool EnterFolder(const std::string& folder);
  // Once accepted: the file chosen (carried, full) and the filter in use (1-based).
  const std::string& Chosen() const { return chosen_; }
  int FilterIndex() const;

  QLineEdit& NameField() const { return *name_; }
  QTreeView& FileList() const { return *files_; }
  QComboBox& FilterList() const { return *filters_; }
  const TFolderModel& Listing() const { return model_; }

  // Takes the name typed or the entry chosen: a folder is entered, a file ends the dialog
  // (in the open dialog only one that exists).
  void accept() override;

 protected:
  // Enter in the list goes into the folder or takes the file there, Backspace goes up.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Relist();
  void EntryChosen(const QModelIndex& index);
  void EntryActivated(const QModelIndex& index);
  void FitColumns();

  TFileDialog dialog_;
  bool save_;
  std::string folder_;
  std::string chosen_;
  std::vector<std::string> folderItems_;
  TFolderModel model_;
  // The entry last put into the name field, while the field still shows it: of entries
  // that look alike, the one chosen.
  std::string picked_;
  QString pickedShown_;
  QComboBox* folders_;
  QToolButton* up_;
  QTreeView* files_;
  QLineEdit* name_;
  QComboBox* filters_;
};

}  // namespace zuv
