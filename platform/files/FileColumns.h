// The size, type and date columns of the file dialogs as a Russian system writes them (Qt
// 6.4 writes them in the system's locale whatever the program's, and even a Russian one gives
// «5,07 MiB» and «198 байты»).
#pragma once

#include <QDateTime>
#include <QString>

namespace zuv {

// 198 байт, 2 байта, 1,00 КБ, 5,07 МБ: bytes below 1024, else two decimals of the largest unit
// of 1024 that the size reaches.
QString FileSizeText(qint64 bytes);
// "Папка" for a folder; for a file the kind its name tells, as the desktop names it.
QString FileTypeText(const QString& shownName, bool folder);
// 16.12.2026 13:41
QString FileDateText(const QDateTime& time);

}  // namespace zuv
