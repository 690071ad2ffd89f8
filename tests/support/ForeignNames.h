// Names outside Windows-1251 for tests, written in UTF-16 (the test macros' own text is
// Windows-1251, so such names stay outside them).
#pragma once

#include <QString>
#include <string>

namespace zuv {

// The file system's bytes of the name.
inline std::string OsName(const char16_t* name) {
  return QString::fromUtf16(name).toUtf8().toStdString();
}

}  // namespace zuv
