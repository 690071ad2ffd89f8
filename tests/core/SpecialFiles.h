// Files that no reader may read, for the tests of the readers' guards: a FIFO, a device
// and a sparse file of the first size refused. Each is made under the given name (the
// device as a link to /dev/zero) and removed with its object.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace zuv {

// The first size refused (a gigabyte: core/WholeFile.h); sparse, it costs no disk.
constexpr off_t kFirstRefusedSize = off_t{1} << 30;

enum class TSpecialKind { Fifo, Device, Huge };

inline const char* SpecialKindName(TSpecialKind kind) {
  switch (kind) {
    case TSpecialKind::Fifo:
      return "Fifo";
    case TSpecialKind::Device:
      return "Device";
    case TSpecialKind::Huge:
      return "Huge";
  }
  return "?";
}

// The reason the messages give for such a file.
inline std::string SpecialKindReason(TSpecialKind kind) {
  return kind == TSpecialKind::Huge ? "файл слишком велик: программа открывает файлы до 1 ГБ"
                                    : "это не обычный файл, а устройство или канал";
}

class TSpecialFile {
 public:
  TSpecialFile(TSpecialKind kind, std::string path) : path_(std::move(path)) {
    switch (kind) {
      case TSpecialKind::Fifo:
        made_ = ::mkfifo(path_.c_str(), 0644) == 0;
        // A reader stuck opening the FIFO is let go: the guard opens it for writing now
        // and then and closes it at once, so such a reader reads an empty file rather than
        // hang the tests.
        if (made_) guard_ = std::thread([this] { LetReadersGo(); });
        break;
      case TSpecialKind::Device:
        made_ = ::symlink("/dev/zero", path_.c_str()) == 0;
        break;
      case TSpecialKind::Huge: {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        made_ = fd >= 0 && ::ftruncate(fd, kFirstRefusedSize) == 0;
        if (fd >= 0) ::close(fd);
        break;
      }
    }
  }
  ~TSpecialFile() {
    stop_ = true;
    if (guard_.joinable()) guard_.join();
    ::unlink(path_.c_str());
  }
  TSpecialFile(const TSpecialFile&) = delete;
  TSpecialFile& operator=(const TSpecialFile&) = delete;

  bool Made() const { return made_; }
  const std::string& Path() const { return path_; }

 private:
  void LetReadersGo() {
    while (!stop_) {
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  std::string path_;
  bool made_ = false;
  std::atomic<bool> stop_{false};
  std::thread guard_;
};

constexpr TSpecialKind kSpecialKinds[] = {TSpecialKind::Fifo, TSpecialKind::Device,
                                          TSpecialKind::Huge};

}  // namespace zuv
