#include "core/DicFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>

namespace zuv {

namespace {

std::string SameFileName(const std::string& name) {
  return name;
}

struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string (*NativeFileName)(const std::string& name) = SameFileName;

bool DicFileExists(const std::string& name) {
  std::error_code error;
  const auto status = std::filesystem::status(NativeFileName(name), error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool ReadDicFileBytes(const std::string& name, std::string& bytes) {
  bytes.clear();
  std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(NativeFileName(name).c_str(), "rb"));
  if (!file) return false;
  // Read in blocks up to the end rather than trusting the size: the file may change while it
  // is read, and special files report no size at all. Only what was read is kept, so that a
  // small file costs no room of a block's size.
  char block[1 << 16];
  try {
    for (;;) {
      const size_t got = std::fread(block, 1, sizeof block, file.get());
      bytes.append(block, got);
      if (got < sizeof block) break;
    }
  } catch (const std::bad_alloc&) {
    // A file too large for memory is reported like any other that cannot be read.
    std::string().swap(bytes);
    return false;
  }
  const bool failed = std::ferror(file.get()) != 0;
  if (failed) bytes.clear();
  return !failed;
}

std::string CannotReadMessage(const std::string& name) {
  return "Не удалось прочитать файл \"" + name + "\"";
}

bool LoadDicFileBytes(std::string& fileName, const std::string& busyStatusPrefix, TEngineHost& host,
                      std::string& bytes) {
  if (!DicFileExists(fileName)) {
    host.ShowError("Файл \"" + fileName + "\" не найден");
    fileName.clear();
    return false;
  }
  host.ShowBusyStatus(busyStatusPrefix + fileName + " ...");
  if (!ReadDicFileBytes(fileName, bytes)) {
    host.ShowError(CannotReadMessage(fileName));
    host.RestoreStatus();
    return false;
  }
  return true;
}

int CountLines(std::string_view text) {
  int count = 0;
  ForEachLine(text, [&count](std::string_view) { ++count; });
  return count;
}

}  // namespace zuv
