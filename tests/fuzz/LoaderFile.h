// The file a loader's fuzz target hands its input in: the loaders read a dictionary by its
// name, so each input is written to one scratch file of the process, removed at exit.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace zuv {

class TLoaderFile {
 public:
  explicit TLoaderFile(const char* name)
      : path_((std::filesystem::temp_directory_path() /
               ("zuv-fuzz-" + std::to_string(getpid()) + "-" + name))
                  .string()) {}
  ~TLoaderFile() { std::remove(path_.c_str()); }

  // The file's full name, holding exactly the bytes.
  const std::string& Write(std::string_view bytes) const {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0)
      std::abort();
    return path_;
  }

 private:
  std::string path_;
};

}  // namespace zuv
