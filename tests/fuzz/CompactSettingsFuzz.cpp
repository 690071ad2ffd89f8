// Any two-line settings file of zuvmini: reading ends without a crash; what is read, written
// again, reads back the same (for a font name without a comma or line break).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "compact/CompactSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zuvmini;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (IsSectionedIni(bytes)) return 0;
  const TSettingsText read = ParseSettingsText(bytes);
  if (read.FilterIndex < 0 || read.FilterIndex > 9) std::abort();
  const std::string name = read.Font.Name.value_or("Courier New");
  if (name.find_first_of(",\r\n") != std::string::npos || name.empty()) return 0;
  const unsigned size32 = static_cast<unsigned>(read.Font.Size.value_or(8));
  const std::string written =
      FormatSettingsText(read.Options, read.FilterIndex, name, read.Font.Charset.value_or(1),
                         size32, static_cast<uint32_t>(read.Font.Color.value_or(0)));
  const TSettingsText again = ParseSettingsText(written);
  if (again.Options != read.Options || again.FilterIndex != read.FilterIndex ||
      again.Font.Name != name || again.Font.Charset != read.Font.Charset.value_or(1) ||
      again.Font.Color != read.Font.Color.value_or(0) ||
      again.Font.Size != static_cast<int32_t>(size32))
    std::abort();
  return 0;
}
