// Telling a UTF-8 text from a Windows-1251 one. The program works on Windows-1251; a UTF-8
// file would show its Russian letters as pairs of wrong ones («Р•С‰Рµ») and restore nothing.
#pragma once

#include <string_view>

namespace zuv {

// True when bytes are well-formed UTF-8 from end to end and hold at least one character
// beyond ASCII. A Windows-1251 Russian text fails at its first letter followed by another
// letter, even where a pair such as "Р«" happens to be a valid UTF-8 sequence; ASCII alone
// reads the same in both and is no UTF-8 text for this purpose.
bool IsNonAsciiUtf8(std::string_view bytes);

// The bytes without the UTF-8 byte-order mark that some editors put at the start of a file
// they save.
std::string_view WithoutByteOrderMark(std::string_view bytes);

}  // namespace zuv
