// Any settings file: reading, listing and rewriting end without a crash or a hang; a value
// written is read back unchanged; an untouched text is written back as read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ini/IniText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The last bytes, up to a line break, are the value to write.
  const size_t cut = bytes.find_last_of("\r\n");
  const std::string_view value = cut == std::string_view::npos ? bytes : bytes.substr(cut + 1);
  zuv::TIniText ini(bytes);
  if (zuv::TIniText(ini.Bytes()).Bytes() != ini.Bytes()) std::abort();
  for (const std::string& section : ini.Sections()) {
    for (const std::string& key : ini.Keys(section))
      if (!ini.Value(section, key)) std::abort();
  }
  const auto sections = ini.Sections();
  const std::string section = sections.empty() ? "Zuv" : sections.back();
  const auto keys = ini.Keys(section);
  const std::string key = keys.empty() ? "Key" : keys.front();
  ini.SetValue(section, key, value);
  if (ini.Value(section, key) != std::string(value)) std::abort();
  ini.DeleteKey(section, key);
  if (ini.Value(section, key)) std::abort();
  ini.EraseSection(section);
  if (!ini.Keys(section).empty()) std::abort();
  return 0;
}
