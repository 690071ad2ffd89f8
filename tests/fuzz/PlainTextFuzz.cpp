// Any input: the plain-text reader gives CR LF breaks only, loses no line and is stable.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/LineBreaks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = zuv::ToCrLf(bytes);
  for (size_t i = 0; i < text.size(); ++i) {
    const bool breakOk = text[i] == '\r'   ? i + 1 < text.size() && text[i + 1] == '\n'
                         : text[i] == '\n' ? i > 0 && text[i - 1] == '\r'
                                           : true;
    if (!breakOk) std::abort();
  }
  if (zuv::ToCrLf(text) != text || zuv::SplitLines(text) != zuv::SplitLines(bytes)) std::abort();
  return 0;
}
