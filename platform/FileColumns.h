// The size, type and date columns of Qt's file dialog as a Russian system writes them. Qt 6.4
// writes them in the system's locale whatever the program's, and even a Russian one gives
// «5,07 MiB» and «198 байты»; its translation has no Russian for the folder's type.
#pragma once

#include <QIdentityProxyModel>
#include <QString>

namespace zuv {

// 198 байт, 2 байта, 1,00 КБ, 5,07 МБ: bytes below 1024, else two decimals of the largest unit
// of 1024 that the size reaches.
QString FileSizeText(qint64 bytes);

// Over the dialog's file system model: the size of a file, "Папка" and the other types Qt
// names itself, and the date of the last change.
class TFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace zuv
