// The ways an open of a text or dictionary can fail, for every window that opens files: a
// line too long for the pane, a device, a file every read of which fails, and memory too
// short for a big file (where an address-space limit is possible).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/pane/LayoutLimit.h"
#include "tests/support/AddressSpaceLimit.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace zuv {

struct TFailingOpen {
  const char* Name;
  std::string Path;
  int64_t Megabytes;  // of address space left to the open; 0 for no limit
};

// 8 MB of short lines.
inline std::string EightMegabytesOfLines() {
  std::string big;
  for (int i = 0; i < 80000; ++i)
    big += std::string(97, 'x') + "\r\n";
  return big;
}

// Puts the files the cases need into the folder, named with the extension given.
inline std::vector<TFailingOpen> FailingOpens(const TTempDir& dir, const std::string& extension) {
  const std::string longName = "long" + extension;
  const std::string bigName = "big" + extension;
  PutFileBytes(dir.Path(longName.c_str()), std::string(kLongestLine + 1, 'x'));
  PutFileBytes(dir.Path(bigName.c_str()), EightMegabytesOfLines());
  std::vector<TFailingOpen> cases = {
      {"LineTooLong", dir.Path(longName.c_str()), 0},
      {"Device", "/dev/null", 0},
      {"Unreadable", "/proc/self/mem", 0},
  };
  if (TAddressSpaceLimit::Possible())
    cases.push_back({"MemoryShort", dir.Path(bigName.c_str()), 16});
  return cases;
}

// Runs the open within the case's address space.
inline void OpenWithin(const TFailingOpen& c, const std::function<void()>& open) {
  std::optional<TAddressSpaceLimit> limit;
  if (c.Megabytes > 0) limit.emplace(c.Megabytes << 20);
  open();
}

}  // namespace zuv
