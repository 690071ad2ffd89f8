// Entries whose names Qt cannot decode, and so QTemporaryDir cannot remove: removed here,
// the last made first.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

namespace zuv {

class TRawEntries {
 public:
  ~TRawEntries() {
    for (auto it = names_.rbegin(); it != names_.rend(); ++it)
      std::remove(it->c_str());
  }
  bool MakeFolder(const std::string& name) {
    names_.push_back(name);
    return ::mkdir(name.c_str(), 0700) == 0;
  }
  void Add(const std::string& name) { names_.push_back(name); }

 private:
  std::vector<std::string> names_;
};

}  // namespace zuv
