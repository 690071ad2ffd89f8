#include "core/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace zuv {

namespace {

int Refusal(const struct stat& st) {
  if (const int reason = NotAFileReason(st.st_mode)) return reason;
  return static_cast<unsigned long long>(st.st_size) > kMaxFileBytes ? kFileTooLarge : 0;
}

class TDescriptor {
 public:
  explicit TDescriptor(int fd) : fd_(fd) {}
  ~TDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Reads to the end rather than trusting the size: the file may grow while it is read, and
// files of the system's own (/proc) report no size at all.
int ReadToEnd(int fd, size_t sizeHint, std::string& data) {
  // Room for the size given and one byte more, so that the end is seen without growing; a
  // file without a size starts with a block.
  constexpr size_t kFirstBlock = 1 << 16;
  size_t used = 0;
  data.resize(std::min(sizeHint > 0 ? sizeHint + 1 : kFirstBlock, kMaxFileBytes + 1));
  for (;;) {
    if (used == data.size()) {
      if (used > kMaxFileBytes) return kFileTooLarge;
      data.resize(std::min(std::max(2 * used, kFirstBlock), kMaxFileBytes + 1));
    }
    const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    used += static_cast<size_t>(n);
  }
  data.resize(used);
  return 0;
}

}  // namespace

int NotAFileReason(mode_t mode) {
  if (S_ISDIR(mode)) return EISDIR;
  if (S_ISSOCK(mode)) return kSocketFile;
  return S_ISREG(mode) ? 0 : kNotRegularFile;
}

int ReadWholeRegularFile(const std::string& osName, std::string& bytes) {
  // Looked at before it is opened: opening a FIFO waits for a writer, opening a device may
  // act on it.
  struct stat st;
  if (::stat(osName.c_str(), &st) != 0) return errno;
  if (const int reason = Refusal(st)) return reason;
  const TDescriptor fd(::open(osName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0) return errno;
  // The name may have been given to another file in between: what counts is what is open.
  if (::fstat(fd.Get(), &st) != 0) return errno;
  if (const int reason = Refusal(st)) return reason;
  const int flags = ::fcntl(fd.Get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
  std::string data;
  try {
    if (const int reason = ReadToEnd(fd.Get(), static_cast<size_t>(st.st_size), data))
      return reason;
  } catch (const std::bad_alloc&) {
    return ENOMEM;
  }
  bytes = std::move(data);
  return 0;
}

int AppendToRegularFile(const std::string& osName, std::string_view bytes) {
  // A missing log is made; anything else there is looked at before it is opened.
  struct stat st;
  if (::stat(osName.c_str(), &st) == 0) {
    if (const int reason = NotAFileReason(st.st_mode)) return reason;
  } else if (errno != ENOENT) {
    return errno;
  }
  // Not blocking: should the name have become a FIFO meanwhile, the open fails or the
  // check below refuses it.
  const int fd = ::open(osName.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int problem = ::fstat(fd, &st) == 0 ? NotAFileReason(st.st_mode) : errno;
  if (!problem && !WriteAll(fd, bytes)) problem = errno;
  if (::close(fd) != 0 && !problem) problem = errno;
  return problem;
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

}  // namespace zuv
