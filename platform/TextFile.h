// Reading and writing whole files. Paths are names in the form of platform/FileName.h;
// they are turned into the file system's names here. Failures come back as false with a
// message naming the file (Windows-1251, for the error box); nothing is thrown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/FileName.h"

namespace zuv {

// True for an existing file that is not a folder.
bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);

bool ReadWholeFile(std::string_view path, std::string& bytes, std::string* error = nullptr);
// Writes to a temporary file in the same folder, flushes it to the disk and renames it over
// the old file, so that a failed save never leaves a truncated file in the user's place:
// on failure the old file is untouched and the temporary file is removed. Temporary files
// that saves killed part-way in an earlier run left in the folder are removed first.
bool WriteFileAtomically(std::string_view path, std::string_view bytes,
                         std::string* error = nullptr);
// Adds the bytes at the end of a file, which is created when missing; a log line is on the
// disk once this returns.
bool AppendToFile(std::string_view path, std::string_view bytes, std::string* error = nullptr);

// Plain Windows-1251 text: CR LF, LF or CR end a line on reading, the text comes back with
// CR LF; writing puts CR LF after every line that has a line end in the text.
bool ReadTextFile(std::string_view path, std::string& text, std::string* error = nullptr);
bool ReadTextLines(std::string_view path, std::vector<std::string>& lines,
                   std::string* error = nullptr);
bool WriteTextFile(std::string_view path, std::string_view text, std::string* error = nullptr);

}  // namespace zuv
