#include "platform/TextFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>

#include "core/DicFile.h"
#include "core/LineBreaks.h"
#include "platform/FileName.h"

namespace zuv {
namespace {

std::string Reason(int code) {
  switch (code) {
    case EACCES:
    case EPERM:
      return "нет доступа";
    case ENOENT:
    case ENOTDIR:
      return "нет такой папки или файла";
    case EROFS:
      return "диск только для чтения";
    case ENOSPC:
    case EDQUOT:
      return "нет места на диске";
    case EISDIR:
      return "это папка";
    case ENAMETOOLONG:
      return "слишком длинное имя";
    default:
      return "ошибка " + std::to_string(code);
  }
}

bool Fail(std::string* error, const char* what, std::string_view path, int code) {
  if (error) *error = std::string(what) + " \"" + std::string(path) + "\": " + Reason(code);
  return false;
}

bool ReadFailed(std::string* error, std::string_view path, int code) {
  return Fail(error, "Не удаётся прочитать файл", path, code);
}

bool WriteFailed(std::string* error, std::string_view path, int code) {
  return Fail(error, "Не удаётся записать файл", path, code);
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// A link is saved through: the file it points to is replaced, the link stays.
std::string ResolveLink(const std::string& name) {
  struct stat st;
  if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
  char resolved[PATH_MAX];
  return ::realpath(name.c_str(), resolved) ? std::string(resolved) : name;
}

std::string FolderOf(const std::string& name) {
  const size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

// The temporary file of a save: the prefix and mkostemp's six characters.
constexpr std::string_view kSavePrefix = ".zuv-save-";
constexpr size_t kSaveSuffixLength = 6;

// When this program started: a temporary file last written before then belongs to a save
// that was killed part-way, not to one that runs now.
const timespec kProgramStart = [] {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}();

bool BeforeProgramStart(const timespec& t) {
  return t.tv_sec < kProgramStart.tv_sec ||
         (t.tv_sec == kProgramStart.tv_sec && t.tv_nsec < kProgramStart.tv_nsec);
}

bool IsSaveFileName(std::string_view name) {
  return name.size() == kSavePrefix.size() + kSaveSuffixLength && name.starts_with(kSavePrefix);
}

// Removes the temporary files that killed saves left in the folder, each as big as its text.
void RemoveLeftoverSaveFiles(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int fd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsSaveFileName(entry->d_name)) continue;
    struct stat st;
    if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        BeforeProgramStart(st.st_mtim))
      ::unlinkat(fd, entry->d_name, 0);
  }
  ::closedir(dir);
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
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

bool ReadWholeFile(std::string_view path, std::string& bytes, std::string* error) {
  const std::string name = OsFileName(path);
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ReadFailed(error, path, errno);
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return ReadFailed(error, path, EISDIR);
  }
  std::string data;
  if (st.st_size > 0) data.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      ::close(fd);
      return ReadFailed(error, path, code);
    }
    data.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  bytes = std::move(data);
  return true;
}

bool WriteFileAtomically(std::string_view path, std::string_view bytes, std::string* error) {
  if (path.empty()) return WriteFailed(error, path, ENOENT);
  const std::string target = ResolveLink(OsFileName(path));
  struct stat old;
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return WriteFailed(error, path, EISDIR);

  RemoveLeftoverSaveFiles(FolderOf(target));
  // A short name of its own, so that even a file name of the longest length can be saved.
  std::string temp = FolderOf(target) + "/" + std::string(kSavePrefix) + "XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return WriteFailed(error, path, errno);
  // The new file keeps the old one's permissions; a new file gets the usual ones.
  bool ok = ::fchmod(fd, exists ? (old.st_mode & 07777) : NewFileMode()) == 0 &&
            WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int code = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    code = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    code = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return WriteFailed(error, path, code);
  }
  // Make the rename itself durable; a failure here no longer endangers the file.
  const int dir = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool AppendToFile(std::string_view path, std::string_view bytes, std::string* error) {
  const int fd =
      ::open(OsFileName(path).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, NewFileMode());
  if (fd < 0) return WriteFailed(error, path, errno);
  bool ok = WriteAll(fd, bytes);
  int code = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    code = errno;
  }
  return ok || WriteFailed(error, path, code);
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
