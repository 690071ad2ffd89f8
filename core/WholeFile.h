// Reading a whole file for every reader of the program (texts, dictionaries, rule and
// settings files), and appending to the program's logs. Only a regular file of a size the
// program can hold is read: a device would never end, a FIFO would wait for a writer, and a
// file of gigabytes would exhaust the memory; each is refused before a byte is read. A log
// is appended to only when it is a regular file: a FIFO would wait for a reader for good, a
// device would take the line and keep nothing.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace zuv {

// The largest file read. Offsets into a text are ints that count a line break as two
// characters, so a text of LF breaks counts up to twice its bytes; half the int range is
// what every offset of any text of this size still fits in. The dictionaries' line numbers
// and counts are ints too.
constexpr size_t kMaxFileBytes = std::numeric_limits<int>::max() / 2;

// Why a file cannot be read or written: an errno value, or one of these.
constexpr int kNotRegularFile = -1;  // a device or FIFO
constexpr int kFileTooLarge = -2;    // over kMaxFileBytes
constexpr int kReadOnlyFile = -3;    // its permissions let nobody write it
constexpr int kSocketFile = -4;      // a socket

// EISDIR for a folder, kSocketFile for a socket, kNotRegularFile for any other file that
// holds no data of its own; 0 for a regular file.
int NotAFileReason(mode_t mode);

// The whole file of that file-system name into bytes; 0, or the reason, with bytes
// untouched. A file the memory cannot hold gives ENOMEM.
int ReadWholeRegularFile(const std::string& osName, std::string& bytes);

// Adds the bytes at the end of the file of that file-system name, which is made when
// missing; 0, or the reason. A name that is no regular file is refused without waiting and
// without a byte written.
int AppendToRegularFile(const std::string& osName, std::string_view bytes);

// Writes all the bytes to the descriptor, going on after interruptions; false with errno
// set when the system refuses.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace zuv
