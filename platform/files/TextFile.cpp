#include "platform/files/TextFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>

#include "core/DicFile.h"
#include "core/FileMessages.h"
#include "core/LineBreaks.h"
#include "core/WholeFile.h"
#include "platform/files/FileName.h"

namespace zuv {
namespace {

bool ReadFailed(std::string* error, std::string_view path, int code) {
  if (error) *error = CannotReadMessage(std::string(path), code);
  return false;
}

bool WriteFailed(std::string* error, std::string_view path, int code) {
  if (error) *error = CannotWriteMessage(std::string(path), code);
  return false;
}

std::string FolderOf(const std::string& name) {
  const size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

// As many links in a row as the system itself follows.
constexpr int kMaxLinksFollowed = 40;

// A link is saved through: the file at the end of its links is written and the links stay;
// a link to nothing makes the file it names. A chain that never ends gives ELOOP.
int FollowLinks(std::string name, std::string& target) {
  for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
    struct stat st;
    if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      target = std::move(name);
      return 0;
    }
    char to[PATH_MAX];
    const ssize_t n = ::readlink(name.c_str(), to, sizeof to);
    if (n < 0) return errno;
    if (static_cast<size_t>(n) == sizeof to) return ENAMETOOLONG;
    const std::string next(to, static_cast<size_t>(n));
    name = next.starts_with('/') ? next : FolderOf(name) + "/" + next;
  }
  return ELOOP;
}

// The temporary file of a save that cannot be anonymous: the prefix, the saving process's id,
// a "-" and mkostemp's six characters. The id tells a leftover of a save killed part-way
// from a file another running save is writing, and the whole form from a user's own file.
constexpr std::string_view kSavePrefix = ".zuv-save-";
constexpr size_t kSaveSuffixLength = 6;

std::string SaveFileName(const std::string& folder) {
  return folder + "/" + std::string(kSavePrefix) + std::to_string(::getpid()) + "-XXXXXX";
}

// The id of the process that made a temporary file of this form, or 0 for any other name.
pid_t SavingProcess(std::string_view name) {
  if (!name.starts_with(kSavePrefix)) return 0;
  name.remove_prefix(kSavePrefix.size());
  const size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || name.size() - dash - 1 != kSaveSuffixLength ||
      dash > 9 || name[0] == '0')
    return 0;
  pid_t pid = 0;
  for (size_t i = 0; i < dash; ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

bool ProcessIsGone(pid_t pid) {
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes the temporary files that killed saves of this user left in the folder, each as
// big as its text. A file of a process that still runs may be a save in progress.
void RemoveLeftoverSaveFiles(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int fd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t pid = SavingProcess(entry->d_name);
    if (pid == 0 || pid == ::getpid()) continue;
    struct stat st;
    if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == ::geteuid() && st.st_nlink == 1 && ProcessIsGone(pid))
      ::unlinkat(fd, entry->d_name, 0);
  }
  ::closedir(dir);
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A file the user may not write is refused, never replaced. Its permissions come first: a
// file that grants writing to nobody is protected on purpose, and root, whom the system
// lets write anything, must not replace it either. Then the system's own check for this
// user, which also knows read-only disks and files.
int WriteRefusal(const std::string& target, const struct stat& st) {
  if (const int reason = NotAFileReason(st.st_mode)) return reason;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return kReadOnlyFile;
  return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// A new file in its place would part it from its other names (hard links) or give it
// another owner: such a file is written in place.
bool MustKeepItsInode(const struct stat& st) {
  return st.st_nlink > 1 || st.st_uid != ::geteuid();
}

// The answer of ReplaceFile when the folder takes no new file, or the new file cannot get
// the old one's group, ACL or extended attributes: the file is written in place instead.
constexpr int kSaveInPlace = -100;

// The names of a file's extended attributes (its ACL among them), each ended by a zero.
bool AttributeNames(const std::string& path, int fd, std::string& names) {
  for (;;) {
    const ssize_t size =
        fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::listxattr(path.c_str(), nullptr, 0);
    if (size < 0) {
      names.clear();
      return errno == ENOTSUP;  // a file system without them
    }
    names.resize(static_cast<size_t>(size));
    const ssize_t got = fd >= 0 ? ::flistxattr(fd, names.data(), names.size())
                                : ::listxattr(path.c_str(), names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<size_t>(got));
      return true;
    }
    if (errno != ERANGE) return false;  // ERANGE: more came meanwhile
  }
}

bool AttributeValue(const std::string& path, int fd, const char* name, std::string& value) {
  for (;;) {
    const ssize_t size =
        fd >= 0 ? ::fgetxattr(fd, name, nullptr, 0) : ::getxattr(path.c_str(), name, nullptr, 0);
    if (size < 0) return false;
    value.resize(static_cast<size_t>(size));
    const ssize_t got = fd >= 0 ? ::fgetxattr(fd, name, value.data(), value.size())
                                : ::getxattr(path.c_str(), name, value.data(), value.size());
    if (got >= 0) {
      value.resize(static_cast<size_t>(got));
      return true;
    }
    if (errno != ERANGE) return false;
  }
}

std::vector<std::string> SplitNames(const std::string& names) {
  std::vector<std::string> list;
  for (size_t at = 0; at < names.size();) {
    const size_t end = names.find('\0', at);
    list.push_back(names.substr(at, end - at));
    at = end == std::string::npos ? names.size() : end + 1;
  }
  return list;
}

// Gives the new file exactly the old one's extended attributes: its ACL (which also sets
// the group's bits from its mask), its user attributes and the rest; one the new file got
// from its folder (a default ACL) and the old one lacks goes. kSaveInPlace when one cannot
// be read or given.
int CopyAttributes(const std::string& from, int to) {
  std::string oldNames;
  std::string newNames;
  if (!AttributeNames(from, -1, oldNames) || !AttributeNames({}, to, newNames)) return kSaveInPlace;
  const std::vector<std::string> keep = SplitNames(oldNames);
  for (const std::string& name : SplitNames(newNames))
    if (std::find(keep.begin(), keep.end(), name) == keep.end() &&
        ::fremovexattr(to, name.c_str()) != 0)
      return kSaveInPlace;
  std::string value;
  std::string given;
  for (const std::string& name : keep) {
    if (!AttributeValue(from, -1, name.c_str(), value)) return kSaveInPlace;
    // One the system sets itself and lets nobody set (a security label) may be there already.
    if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0 &&
        !(AttributeValue({}, to, name.c_str(), given) && given == value))
      return kSaveInPlace;
  }
  return 0;
}

// Gives the new file the old one's group, permissions and attributes (a new file gets the
// usual permissions) and puts the bytes on the disk.
int FillSaveFile(int fd, const std::string& target, const struct stat* old,
                 std::string_view bytes) {
  struct stat made;
  if (old && ::fstat(fd, &made) == 0 && made.st_gid != old->st_gid &&
      ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0)
    return kSaveInPlace;
  if (::fchmod(fd, old ? (old->st_mode & 07777) : NewFileMode()) != 0) return errno;
  if (old)
    if (const int problem = CopyAttributes(target, fd)) return problem;
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) return errno;
  return 0;
}

// The answer when an anonymous file cannot be made or named here: a named one is used.
constexpr int kNoAnonymousFile = -101;

bool NoAnonymousFiles(int code) {
  return code == EOPNOTSUPP || code == EISDIR || code == EINVAL;
}

// Names the complete anonymous file in its folder, so that it can be renamed over the old
// one; only from here to the rename can a killed save leave it behind.
int LinkSaveFile(int fd, const std::string& folder, std::string& temp) {
  static unsigned counter = 0;
  const std::string procName = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = SaveFileName(folder);
    unsigned n = ++counter * 2654435761u ^ static_cast<unsigned>(::time(nullptr));
    for (size_t i = temp.size() - kSaveSuffixLength; i < temp.size(); ++i, n /= 36)
      temp[i] = "0123456789abcdefghijklmnopqrstuvwxyz"[n % 36];
    // The descriptor itself needs a privilege; its name in /proc does not.
    if (::linkat(fd, "", AT_FDCWD, temp.c_str(), AT_EMPTY_PATH) == 0 ||
        ::linkat(AT_FDCWD, procName.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return 0;
    if (errno != EEXIST) break;
  }
  temp.clear();
  return errno == ENOENT ? kNoAnonymousFile : errno;
}

// Writes the new file, anonymous where the file system makes such files, so that a save
// killed part-way leaves nothing; then it gets a name of its own for the rename.
int WriteSaveFile(const std::string& target, const struct stat* old, std::string_view bytes,
                  bool anonymous, std::string& temp) {
  const std::string folder = FolderOf(target);
  temp.clear();
  int fd = -1;
  if (anonymous) {
    fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && NoAnonymousFiles(errno)) return kNoAnonymousFile;
  } else {
    temp = SaveFileName(folder);
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
  }
  if (fd < 0) {
    temp.clear();
    return old && (errno == EACCES || errno == EPERM) ? kSaveInPlace : errno;
  }
  int problem = FillSaveFile(fd, target, old, bytes);
  if (!problem && anonymous) problem = LinkSaveFile(fd, folder, temp);
  if (::close(fd) != 0 && !problem) problem = errno;
  return problem;
}

// Writes a new file beside the old one, flushes it to the disk and renames it over the old
// one, so that the old file stays whole until the new one is complete.
int ReplaceFile(const std::string& target, const struct stat* old, std::string_view bytes) {
  const std::string folder = FolderOf(target);
  RemoveLeftoverSaveFiles(folder);
  // A short name of its own, so that even a file name of the longest length can be saved.
  std::string temp;
  int problem = WriteSaveFile(target, old, bytes, true, temp);
  if (problem == kNoAnonymousFile) problem = WriteSaveFile(target, old, bytes, false, temp);
  if (!problem && ::rename(temp.c_str(), target.c_str()) != 0) problem = errno;
  if (problem) {
    if (!temp.empty()) ::unlink(temp.c_str());
    return problem;
  }
  // Make the rename itself durable; a failure here no longer endangers the file.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 0;
}

// Writes the bytes over the old content of the file itself, which keeps its inode, owner,
// permissions and other names. The room the new content needs beyond the old is taken
// first, so that a full disk refuses the save before a byte of the old content is gone;
// a save that breaks off later leaves the new text's beginning on the old one's end.
int WriteInPlace(const std::string& target, std::string_view bytes) {
  // Not blocking: should the name have become a FIFO meanwhile, it is refused below.
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st;
  int problem = ::fstat(fd, &st) == 0 ? NotAFileReason(st.st_mode) : errno;
  if (!problem && bytes.size() > static_cast<unsigned long long>(st.st_size)) {
    // The size stays as it is until the bytes are there; a file system that reserves no
    // room writes all the same.
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
      problem = errno;
  }
  if (!problem && (::lseek(fd, 0, SEEK_SET) != 0 || !WriteAll(fd, bytes) ||
                   ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0))
    problem = errno;
  if (::close(fd) != 0 && !problem) problem = errno;
  return problem;
}

// The file a save of a name writes, and whether it is there already.
struct TSaveTarget {
  std::string Name;  // the file system's, at the end of the name's links
  bool Exists = false;
  struct stat Old {};
};

// Finds the file a save writes; 0, or why it may not be written.
int FindSaveTarget(std::string_view path, TSaveTarget& target) {
  if (path.empty()) return ENOENT;
  if (const int problem = FollowLinks(OsFileName(path), target.Name)) return problem;
  target.Exists = ::stat(target.Name.c_str(), &target.Old) == 0;
  if (!target.Exists) return errno == ENOENT ? 0 : errno;
  return WriteRefusal(target.Name, target.Old);
}

}  // namespace

namespace {

std::string CoreFileName(const std::string& name) {
  return OsFileName(name);
}

// The core's own readers and writers (dictionaries, combi.log) open files by the same
// Windows-1251 names; every program that links this layer converts them the same way.
[[maybe_unused]] const bool kCoreFileNamesConverted = [] {
  NativeFileName = CoreFileName;
  return true;
}();

}  // namespace

bool FileExists(std::string_view path) {
  struct stat st;
  return ::stat(OsFileName(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool FolderExists(std::string_view path) {
  struct stat st;
  return ::stat(OsFileName(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool NameExists(std::string_view path) {
  struct stat st;
  return ::lstat(OsFileName(path).c_str(), &st) == 0;
}

bool ReadWholeFile(std::string_view path, std::string& bytes, std::string* error) {
  const int problem = ReadWholeRegularFile(OsFileName(path), bytes);
  return problem == 0 || ReadFailed(error, path, problem);
}

bool WriteFileAtomically(std::string_view path, std::string_view bytes, std::string* error) {
  TSaveTarget target;
  if (const int refusal = FindSaveTarget(path, target)) return WriteFailed(error, path, refusal);
  const struct stat* old = target.Exists ? &target.Old : nullptr;
  int problem = old && MustKeepItsInode(*old) ? kSaveInPlace : ReplaceFile(target.Name, old, bytes);
  if (problem == kSaveInPlace) problem = WriteInPlace(target.Name, bytes);
  return problem == 0 || WriteFailed(error, path, problem);
}

bool CanSaveFile(std::string_view path, std::string* error) {
  TSaveTarget target;
  const int refusal = FindSaveTarget(path, target);
  return refusal == 0 || WriteFailed(error, path, refusal);
}

bool AppendToFile(std::string_view path, std::string_view bytes, std::string* error) {
  const int problem = AppendToRegularFile(OsFileName(path), bytes);
  return problem == 0 || WriteFailed(error, path, problem);
}

bool ReadTextFile(std::string_view path, std::string& text, std::string* error) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes, error)) return false;
  text = ToCrLf(bytes);
  return true;
}

bool ReadTextLines(std::string_view path, std::vector<std::string>& lines, std::string* error) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes, error)) return false;
  lines = SplitLines(bytes);
  return true;
}

bool WriteTextFile(std::string_view path, std::string_view text, std::string* error) {
  return WriteFileAtomically(path, ToCrLf(text), error);
}

}  // namespace zuv
