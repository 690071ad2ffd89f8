// The test process may take only so many bytes more address space while this lives, as a
// program started under `ulimit -v`: a big text then runs short of memory on its way in.
// Meanwhile no window paints: Qt's raster engine fills big areas on worker threads, which
// could not start under the limit, and the painting would wait for them for ever.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/pane/MemoryUse.h"

namespace zuv {

class TAddressSpaceLimit {
 public:
  explicit TAddressSpaceLimit(int64_t extra) {
    // As the programs take memory: a big block freed earlier leaves no room on the heap
    // that a new one could take without new address space.
    KeepLargeBlocksOffTheHeap();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->updatesEnabled()) continue;
      window->setUpdatesEnabled(false);
      stilled_.emplace_back(window);
    }
    ::getrlimit(RLIMIT_AS, &old_);
    rlimit limit = old_;
    limit.rlim_cur = static_cast<rlim_t>(AddressSpace() + extra);
    ::setrlimit(RLIMIT_AS, &limit);
  }
  ~TAddressSpaceLimit() {
    ::setrlimit(RLIMIT_AS, &old_);
    for (const QPointer<QWidget>& window : stilled_)
      if (window) window->setUpdatesEnabled(true);
  }
  TAddressSpaceLimit(const TAddressSpaceLimit&) = delete;
  TAddressSpaceLimit& operator=(const TAddressSpaceLimit&) = delete;

  // AddressSanitizer maps terabytes of shadow and reports a failed allocation as an error.
  static bool Possible() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
  }

 private:
  static int64_t AddressSpace() {
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0;
    statm >> pages;
    return pages * ::sysconf(_SC_PAGESIZE);
  }
  rlimit old_{};
  std::vector<QPointer<QWidget>> stilled_;
};

}  // namespace zuv
