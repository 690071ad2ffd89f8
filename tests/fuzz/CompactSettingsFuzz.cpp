// Any two-line settings file of zuvmini: reading ends without a crash; a font name read has
// no control character and a name's length; a byte-order mark before the file changes
// nothing; what is read, written again, reads back the same (for a font name without a
// comma).
#include <algorithm>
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
  if (read.Font.Name && (read.Font.Name->size() > kMaxFontNameLength ||
                         std::any_of(read.Font.Name->begin(), read.Font.Name->end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x20; })))
    std::abort();
  // A byte-order mark before the file changes nothing.
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (bytes.substr(0, kMark.size()) != kMark) {
    const TSettingsText marked = ParseSettingsText(std::string(kMark) + std::string(bytes));
    if (marked.Options != read.Options || marked.FilterIndex != read.FilterIndex ||
        marked.Font.Name != read.Font.Name || marked.Font.Charset != read.Font.Charset ||
        marked.Font.Size != read.Font.Size || marked.Font.Color != read.Font.Color)
      std::abort();
  }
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
