// Any name the file system may give: it comes back byte for byte from its carried form, and
// showing it ends without a crash. Any carried text (a hand-edited settings file may hold
// one) names one file: its name read back is carried the same way again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/files/FileName.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string carried = zuv::FileNameFromOs(bytes);
  if (zuv::OsFileName(carried) != bytes) std::abort();
  (void)zuv::ToQStringWithNames(carried);

  const std::string again = zuv::FileNameFromOs(zuv::OsFileName(bytes));
  if (zuv::FileNameFromOs(zuv::OsFileName(again)) != again) std::abort();
  (void)zuv::ToQStringWithNames(bytes);
  return 0;
}
