/*
 * Reads a folder for the file dialogs with opendir and readdir, turning each entry into a
 * TFolderEntry with its carried name, shown text, size, date and whether it is a folder. Files are
 * kept only when their shown name matches one of the wildcard patterns taken from a Qt name
 * filter. SortEntries puts folders first and orders the rest by one column, with the name as
 * tie-break. TFolderModel shows the entries in four columns and keeps the column and order last
 * asked for, applying them again to each new listing.
 */
#include "platform/files/FolderList.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCollator>
#include <QFileIconProvider>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <numeric>

#include "platform/files/FileColumns.h"
#include "platform/files/FileName.h"

namespace zuv {

namespace {

// A "*" or "*.*" anywhere among the patterns gives no expressions at all, which Fits takes as
// every name fitting.
std::vector<QRegularExpression> PatternExpressions(const QStringList& patterns) {
  std::vector<QRegularExpression> out;
  for (const QString& pattern : patterns) {
    if (pattern == QLatin1String("*") || pattern == QLatin1String("*.*")) return {};
    out.emplace_back(QRegularExpression::wildcardToRegularExpression(pattern),
                     QRegularExpression::CaseInsensitiveOption);
  }
  return out;
}

bool Fits(const QString& name, const std::vector<QRegularExpression>& patterns) {
  if (patterns.empty()) return true;
  return std::any_of(patterns.begin(), patterns.end(),
                     [&](const QRegularExpression& p) { return p.match(name).hasMatch(); });
}

}  // namespace

QStringList FilterPatterns(const QString& filter) {
  const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
  const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
  // No parentheses, or a ")" before the last "(", give no patterns, so every file is listed;
  // "Тексты (*.txt *.rtf)" gives *.txt and *.rtf.
  if (open < 0 || close < open) return {};
  return filter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

std::string NameInFolder(const std::string& folder, const std::string& name) {
  // "/" and "a" give "/a"; an empty folder leaves the name as it is.
  return folder.empty() || folder.back() == '/' ? folder + name : folder + '/' + name;
}

int ListFolder(const std::string& folder, const QStringList& patterns,
               std::vector<TFolderEntry>& entries) {
  // Cleared first, so a folder that cannot be opened leaves no entries; the result is then the
  // errno from opendir, otherwise 0.
  entries.clear();
  const std::string osFolder = OsFileName(folder);
  DIR* dir = ::opendir(osFolder.c_str());
  if (!dir) return errno;
  const std::vector<QRegularExpression> fits = PatternExpressions(patterns);
  while (const dirent* item = ::readdir(dir)) {
    // Skips ".", ".." and every hidden name.
    if (item->d_name[0] == '.') continue;
    TFolderEntry entry;
    entry.Name = FileNameFromOs(item->d_name);
    entry.Shown = ToQStringWithNames(entry.Name);
    // A link is listed as what it leads to; a broken one as a file.
    const std::string path = NameInFolder(osFolder, item->d_name);
    struct stat st {};
    // An entry that neither stat nor lstat can read is left out.
    if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0) continue;
    entry.IsFolder = S_ISDIR(st.st_mode);
    // Folders are never filtered; the patterns match the shown text, without regard to case.
    if (!entry.IsFolder && !Fits(entry.Shown, fits)) continue;
    entry.Size = st.st_size;
    entry.Modified = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec);
    entries.push_back(std::move(entry));
  }
  ::closedir(dir);
  // Listings come back sorted by name, ascending, which TFolderModel::Show relies on.
  SortEntries(entries, TFolderModel::kName, Qt::AscendingOrder);
  return 0;
}

void SortEntries(std::vector<TFolderEntry>& entries, int column, Qt::SortOrder order) {
  QCollator collator;
  // Numeric mode puts "file2" before "file10".
  collator.setNumericMode(true);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // A file's type is looked up by its name: once an entry, not at each comparison, which
  // held a folder of 50,000 files for seconds.
  std::vector<QString> types;
  if (column == TFolderModel::kType)
    for (const TFolderEntry& entry : entries)
      types.push_back(FileTypeText(entry.Shown, entry.IsFolder));
  const auto compare = [&](size_t a, size_t b) {
    const TFolderEntry& x = entries[a];
    const TFolderEntry& y = entries[b];
    switch (column) {
      case TFolderModel::kSize:
        if (x.Size != y.Size) return x.Size < y.Size ? -1 : 1;
        break;
      case TFolderModel::kType:
        if (const int type = collator.compare(types[a], types[b])) return type;
        break;
      case TFolderModel::kDate:
        if (x.Modified != y.Modified) return x.Modified < y.Modified ? -1 : 1;
        break;
      default:
        break;
    }
    const int name = collator.compare(x.Shown, y.Shown);
    // Names that show alike, as different undecodable bytes all show as U+FFFD, are ordered by
    // their carried bytes, so the order stays fixed.
    return name != 0 ? name : x.Name.compare(y.Name);
  };
  // Sorts row numbers and moves each entry only once at the end, so the types vector keeps
  // matching its entries throughout the sort.
  std::vector<size_t> rows(entries.size());
  std::iota(rows.begin(), rows.end(), size_t{0});
  std::sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
    // Folders come first in either order; only the comparison below is reversed.
    if (entries[a].IsFolder != entries[b].IsFolder) return entries[a].IsFolder;
    const int c = compare(a, b);
    return order == Qt::AscendingOrder ? c < 0 : c > 0;
  });
  std::vector<TFolderEntry> sorted;
  sorted.reserve(entries.size());
  for (size_t row : rows)
    sorted.push_back(std::move(entries[row]));
  entries = std::move(sorted);
}

void TFolderModel::Show(std::vector<TFolderEntry> entries) {
  beginResetModel();
  entries_ = std::move(entries);
  // A listing arrives sorted by name ascending, so it is sorted again only for another column or
  // order.
  if (sortColumn_ != kName || sortOrder_ != Qt::AscendingOrder)
    SortEntries(entries_, sortColumn_, sortOrder_);
  endResetModel();
}

void TFolderModel::sort(int column, Qt::SortOrder order) {
  sortColumn_ = column;
  sortOrder_ = order;
  beginResetModel();
  SortEntries(entries_, column, order);
  endResetModel();
}

const TFolderEntry* TFolderModel::Entry(const QModelIndex& index) const {
  // Null for an invalid index or for a row past the entries.
  if (!index.isValid() || index.row() >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[static_cast<size_t>(index.row())];
}

int TFolderModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int TFolderModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant TFolderModel::data(const QModelIndex& index, int role) const {
  const TFolderEntry* entry = Entry(index);
  if (!entry) return {};
  if (role == Qt::DecorationRole && index.column() == kName) {
    static const QFileIconProvider icons;
    // One folder icon and one file icon serve all entries; nothing is read from the file.
    return icons.icon(entry->IsFolder ? QFileIconProvider::Folder : QFileIconProvider::File);
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case kName:
      return entry->Shown;
    case kSize:
      return entry->IsFolder ? QString() : FileSizeText(entry->Size);
    case kType:
      // Looked up at each call, by name only.
      return FileTypeText(entry->Shown, entry->IsFolder);
    case kDate:
      return FileDateText(entry->Modified);
    default:
      return {};
  }
}

QVariant TFolderModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // Qt's own words for its dialog's columns, in the language of Qt's texts.
  static const char* const kHeaders[kColumns] = {"Name", "Size", "Type", "Date Modified"};
  if (section < 0 || section >= kColumns) return {};
  // With the context QFileSystemModel, the headers come in whatever language Qt's installed
  // translator gives.
  return QCoreApplication::translate("QFileSystemModel", kHeaders[section]);
}

}  // namespace zuv
