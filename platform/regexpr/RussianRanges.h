// The "r" modifier of the regular-expression unit: in the character classes of a Windows-1251
// expression, the range from the small a to the small ya also takes yo, the capital range
// the capital Yo, and the range from the small a to the capital Ya (reversed in the code
// page, so otherwise no range at all) all 66 Russian letters.
#pragma once

#include <string>
#include <string_view>

namespace zuv {

// `extended`: the expression is read with the "x" modifier, where "#" starts a comment.
std::string ExpandRussianRanges(std::string_view expression, bool extended);

}  // namespace zuv
