/*
 * Writes the size, type and date columns of the folder listing with a fixed Russian locale and
 * Russian words, whatever the system's locale is.
 */
#include "platform/files/FileColumns.h"

#include <QLocale>
#include <QMimeDatabase>
#include <array>

#include "platform/files/Cp1251.h"

namespace zuv {

namespace {

QLocale Russian() {
  return QLocale(QLocale::Russian, QLocale::Russia);
}

// 22 and 103 give «байта»; 12, 14 and 198 give «байт», because the numbers ending in 12 to 14 are
// excluded.
QString BytesWord(qint64 n) {
  const qint64 last = n % 10;
  const qint64 lastTwo = n % 100;
  const bool few = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
  return ToQString(few ? "байта" : "байт");
}

}  // namespace

QString FileSizeText(qint64 bytes) {
  if (bytes < 1024) return QString::number(bytes) + QLatin1Char(' ') + BytesWord(bytes);
  static const std::array<const char*, 4> kUnits{"КБ", "МБ", "ГБ", "ТБ"};
  // 5,316,280 bytes is 5191.68 КБ, which is still 1024 or more, so it becomes 5.07 МБ; past ТБ the
  // number just grows.
  double size = static_cast<double>(bytes) / 1024;
  size_t unit = 0;
  while (size >= 1024 && unit + 1 < kUnits.size()) {
    size /= 1024;
    ++unit;
  }
  QLocale locale = Russian();
  // Keeps a value such as 1023,50 from being written with a group space.
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(size, 'f', 2) + QLatin1Char(' ') + ToQString(kUnits[unit]);
}

QString FileTypeText(const QString& shownName, bool folder) {
  if (folder) return ToQString("Папка");
  // By the name alone: the file is not read for a listing.
  static const QMimeDatabase mimes;
  const QMimeType type = mimes.mimeTypeForFile(shownName, QMimeDatabase::MatchExtension);
  // A type without a description shows its MIME name instead.
  return type.comment().isEmpty() ? type.name() : type.comment();
}

QString FileDateText(const QDateTime& time) {
  return Russian().toString(time, QLocale::ShortFormat);
}

}  // namespace zuv
