// Reading and writing whole files. Paths are names in the form of platform/files/FileName.h;
// they are turned into the file system's names here. Failures come back as false with a
// message naming the file (Windows-1251, for the error box); nothing is thrown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/FileName.h"

namespace zuv {

// True for an existing file that is not a folder.
bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
// True when anything has that name: a file of any kind, a folder, a link to nothing.
bool NameExists(std::string_view path);

// Only a regular file of at most kMaxFileBytes is read (core/WholeFile.h): a folder, a
// device, a FIFO or a bigger file is refused with a message before a byte is read.
bool ReadWholeFile(std::string_view path, std::string& bytes, std::string* error = nullptr);
// Saves the bytes as the file, the way careful editors do. A file the user may not write
// (its permissions grant writing to nobody, or the system refuses this user) or one that is
// no regular file is refused and left as it is. Otherwise the bytes go to a temporary file in the
// same folder, flushed to the disk and renamed over the old file, so that a failed save
// never leaves a truncated file in the user's place: on failure the old file is untouched
// and the temporary file is removed. Where the file system allows it the temporary file is
// anonymous until it is complete, so that a killed save leaves nothing; elsewhere its name
// holds the saving process, and such files of this user's ended processes are removed
// first; no other file is. A file with other hard links or another owner, and
// one in a folder that takes no new file, are written in place instead, keeping inode,
// owner, permissions and links; a save that breaks off there can leave the new text's
// beginning before the old text's end. A replaced file's ACL and extended attributes go to
// the new one; a file whose attributes cannot go there is written in place. A link is saved
// through to the file at the end of its links, which is made when missing; links that lead
// in a circle are refused.
bool WriteFileAtomically(std::string_view path, std::string_view bytes,
                         std::string* error = nullptr);
// Whether WriteFileAtomically may write the file: false, with its message, for a name it
// would refuse, so that a window refuses before it asks anything.
bool CanSaveFile(std::string_view path, std::string* error = nullptr);
// Adds the bytes at the end of a file, which is created when missing; a log line is in the
// file once this returns. A folder, a device or a FIFO is refused (core/WholeFile.h).
bool AppendToFile(std::string_view path, std::string_view bytes, std::string* error = nullptr);

// Plain Windows-1251 text: CR LF, LF or CR end a line on reading, the text comes back with
// CR LF; writing puts CR LF after every line that has a line end in the text.
bool ReadTextFile(std::string_view path, std::string& text, std::string* error = nullptr);
bool ReadTextLines(std::string_view path, std::vector<std::string>& lines,
                   std::string* error = nullptr);
bool WriteTextFile(std::string_view path, std::string_view text, std::string* error = nullptr);

}  // namespace zuv
