// Dictionary files written by a test into a fresh temporary folder, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace zuv {

class TTempDicFolder {
 public:
  TTempDicFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps apart the same test run at once from two build folders.
    std::string name =
        "zuv-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    folder_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~TTempDicFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Writes the bytes as they are (no line-end translation) and gives the file's full name.
  std::string Write(const std::string& fileName, std::string_view bytes) const {
    const auto path = folder_ / fileName;
    std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
    return path.string();
  }
  std::string PathOf(const std::string& fileName) const { return (folder_ / fileName).string(); }

 private:
  std::filesystem::path folder_;
};

}  // namespace zuv
