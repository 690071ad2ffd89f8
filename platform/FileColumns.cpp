/*
 * Gives Russian texts to the file dialog's size, type and date columns. TFileColumns sits as a
 * proxy over a QFileSystemModel and rewrites only the display text of those columns, using
 * FileSizeText with BytesWord's plural rule and the RussianType table. The name column, other
 * roles and any other source model pass through unchanged.
 */
#include "platform/FileColumns.h"

#include <QFileSystemModel>
#include <QLocale>
#include <array>

#include "platform/Cp1251.h"

namespace zuv {

namespace {

enum TColumn { kName, kSize, kType, kDate };

QLocale Russian() {
  return QLocale(QLocale::Russian, QLocale::Russia);
}

QString BytesWord(qint64 n) {
  const qint64 last = n % 10;
  const qint64 lastTwo = n % 100;
  // Russian plural: a last digit of 2 to 4 takes "байта" except after 12 to 14; so 22 gives
  // "байта", while 12 and 25 give "байт".
  const bool few = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
  return ToQString(few ? "байта" : "байт");
}

// The types Qt's icon provider names in English, by the Russian a Russian system gives them.
QString RussianType(const QString& type) {
  static const std::array<std::pair<const char*, const char*>, 5> kTypes{{
      {"Folder", "Папка"},
      {"Drive", "Диск"},
      {"Shortcut", "Ярлык"},
      {"File", "Файл"},
      {"Unknown", "Неизвестно"},
  }};
  for (const auto& [english, russian] : kTypes)
    if (type == QLatin1String(english)) return ToQString(russian);
  return type;
}

}  // namespace

QString FileSizeText(qint64 bytes) {
  if (bytes < 1024) return QString::number(bytes) + QLatin1Char(' ') + BytesWord(bytes);
  static const std::array<const char*, 4> kUnits{"КБ", "МБ", "ГБ", "ТБ"};
  double size = static_cast<double>(bytes) / 1024;
  size_t unit = 0;
  // Divides until below 1024 or at the last unit: 5 316 281 bytes is 5191.68 KB, then 5.07 MB.
  // Sizes past the TB range stay in TB.
  while (size >= 1024 && unit + 1 < kUnits.size()) {
    size /= 1024;
    ++unit;
  }
  QLocale locale = Russian();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(size, 'f', 2) + QLatin1Char(' ') + ToQString(kUnits[unit]);
}

QVariant TFileColumns::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (!files || role != Qt::DisplayRole) return QIdentityProxyModel::data(index, role);
  const QModelIndex source = mapToSource(index);
  switch (index.column()) {
    case kSize:
      // Folders show no size.
      return files->isDir(source) ? QString() : FileSizeText(files->size(source));
    case kType:
      return RussianType(files->type(source));
    case kDate:
      return Russian().toString(files->lastModified(source), QLocale::ShortFormat);
    default:
      return QIdentityProxyModel::data(index, role);
  }
}

}  // namespace zuv
