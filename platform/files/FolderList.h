// A folder's entries as the file dialogs list them, read by the file system's own bytes. Qt
// 6.4 leaves out of its listings every name that is not UTF-8, and cannot enter a folder of
// such a name at all: here every entry is listed under its carried name (platform/files/FileName.h)
// and shown as Qt would show it, with U+FFFD for each byte that is no UTF-8.
#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QStringList>
#include <string>
#include <vector>

namespace zuv {

struct TFolderEntry {
  std::string Name;  // carried, without its folder
  QString Shown;
  bool IsFolder = false;
  qint64 Size = 0;
  QDateTime Modified;
};

// The patterns of a Qt name filter, "description (*.txt *.rtf)"; "*.*" is every name, as on
// the system the program comes from. None: every name.
QStringList FilterPatterns(const QString& filter);

// The folder's (a carried name) subfolders, then its files that fit one of the patterns (none:
// every file), each group in the order of their shown names; hidden entries (a leading ".")
// are left out. 0, or the system's error number when the folder cannot be read.
int ListFolder(const std::string& folder, const QStringList& patterns,
               std::vector<TFolderEntry>& entries);

// Folders before files, each in the order of the column (0: name), the same ones by name.
void SortEntries(std::vector<TFolderEntry>& entries, int column, Qt::SortOrder order);

// A carried name inside a folder.
std::string NameInFolder(const std::string& folder, const std::string& name);

// The listing with its name, size, type and date columns.
class TFolderModel : public QAbstractTableModel {
 public:
  enum TColumn { kName, kSize, kType, kDate, kColumns };
  using QAbstractTableModel::QAbstractTableModel;
  void Show(std::vector<TFolderEntry> entries);
  const TFolderEntry* Entry(const QModelIndex& index) const;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // A click on a column's header: folders stay first; a folder listed later keeps the order.
  void sort(int column, Qt::SortOrder order) override;

 private:
  std::vector<TFolderEntry> entries_;
  int sortColumn_ = kName;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace zuv
