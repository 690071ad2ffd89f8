/*
 * Opens dictionary files for the loaders. File names go through the replaceable NativeFileName
 * hook, and the file is checked for existence before it is read whole in one go. LoadDicFileBytes
 * wraps both steps with the host's status line and error boxes.
 */
#include "core/DicFile.h"

#include <filesystem>

#include "core/Utf8Text.h"
#include "core/WholeFile.h"

namespace zuv {

namespace {

std::string SameFileName(const std::string& name) {
  return name;
}

}  // namespace

// Starts as the identity, so names reach the file system byte for byte until the platform layer
// reassigns it.
std::string (*NativeFileName)(const std::string& name) = SameFileName;

bool DicFileExists(const std::string& name) {
  std::error_code error;
  const auto status = std::filesystem::status(NativeFileName(name), error);
  // A status error, a missing path or a folder all give false.
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool ReadDicFileBytes(const std::string& name, std::string& bytes, int* problem) {
  const int reason = ReadWholeRegularFile(NativeFileName(name), bytes);
  if (problem) *problem = reason;
  return reason == 0;
}

bool LoadDicFileBytes(std::string& fileName, const std::string& busyStatusPrefix, TEngineHost& host,
                      std::string& bytes, bool* utf8) {
  if (!DicFileExists(fileName)) {
    host.ShowError("Файл \"" + fileName + "\" не найден");
    // The caller's name is emptied here, so the loader's file name is lost with the missing file.
    fileName.clear();
    return false;
  }
  host.ShowBusyStatus(busyStatusPrefix + fileName + " ...");
  int problem = 0;
  if (!ReadDicFileBytes(fileName, bytes, &problem)) {
    host.ShowError(CannotReadMessage(fileName, problem));
    host.RestoreStatus();
    return false;
  }
  const bool isUtf8 = IsNonAsciiUtf8(bytes);
  if (isUtf8) host.ShowError(Utf8FileMessage(fileName, TFileKind::Dictionary));
  if (utf8) *utf8 = isUtf8;
  return true;
}

int CountLines(std::string_view text) {
  int count = 0;
  // Counts by the same line splitting the loaders use, so the count equals the number of lines
  // ForEachLine hands out.
  ForEachLine(text, [&count](std::string_view) { ++count; });
  return count;
}

}  // namespace zuv
