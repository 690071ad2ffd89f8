// Reading a dictionary file: the whole file in one go, split into lines where CR LF, LF
// or CR stands, without a copy per line.
#pragma once

#include <string>
#include <string_view>

#include "core/EngineHost.h"
#include "core/FileMessages.h"
#include "core/LineBreaks.h"

namespace zuv {

// File names of the system are Windows-1251 texts; the file system may want another
// encoding. The platform layer points this at its conversion at start-up; by default the
// bytes go to the file system unchanged, which is right for ASCII names.
extern std::string (*NativeFileName)(const std::string& name);

// True when a file (not a folder) of that name exists.
bool DicFileExists(const std::string& name);
// The whole file as bytes (core/WholeFile.h); false, with the reason in problem, when it
// is refused or cannot be read to its end.
bool ReadDicFileBytes(const std::string& name, std::string& bytes, int* problem = nullptr);

// The loaders' common start: a missing file gets "Файл "%s" не найден" and loses its name;
// otherwise busyStatusPrefix + name + " ..." goes to the status line and the file is read.
// A file that cannot be read gets an error box and the status line back; a UTF-8 file gets
// the warning of such a file and is loaded as it is. True when bytes hold the file; the
// caller then restores the status line when done; utf8, when given, tells whether the
// warning was shown.
bool LoadDicFileBytes(std::string& fileName, const std::string& busyStatusPrefix, TEngineHost& host,
                      std::string& bytes, bool* utf8 = nullptr);

int CountLines(std::string_view text);

}  // namespace zuv
