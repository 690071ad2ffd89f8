// Any expression: widening the Russian ranges ends without a crash and never drops a byte.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/regexpr/RussianRanges.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view e(reinterpret_cast<const char*>(data), size);
  for (const bool extended : {false, true})
    if (zuv::ExpandRussianRanges(e, extended).size() < e.size()) std::abort();
  return 0;
}
