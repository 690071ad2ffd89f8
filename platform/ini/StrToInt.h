// The class library's string-to-integer conversion: decimal with an optional sign, or
// hexadecimal after "$" or "0x"/"0X". No other character may follow; leading blanks are
// allowed. Hexadecimal takes the full width of the type, so "$FFFFFFFF" is -1 as a 32-bit
// value (how the system stores colours), while decimal must fit the signed range.
#pragma once

#include <cstdint>
#include <string_view>

namespace zuv {

bool TryStrToInt(std::string_view text, int32_t& value);
bool TryStrToInt64(std::string_view text, int64_t& value);
int32_t StrToIntDef(std::string_view text, int32_t fallback);

}  // namespace zuv
