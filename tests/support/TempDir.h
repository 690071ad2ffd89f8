// A fresh folder for one test's files, removed with everything in it at the end.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <string>

namespace zuv {

class TTempDir {
 public:
  // A path in the folder, as the system's Windows-1251 text (the names used are ASCII).
  std::string Path(const char* name) const {
    return (dir_.path() + QDir::separator()).toStdString() + name;
  }
  std::string Folder() const { return dir_.path().toStdString(); }

 private:
  QTemporaryDir dir_;
};

}  // namespace zuv
