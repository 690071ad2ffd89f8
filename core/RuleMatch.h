// The rule search shared by both editions' engines: the first rule, in file order, whose
// stem fits a word.
#pragma once

#include <string>
#include <string_view>

#include "core/DicOrder.h"

namespace zuv {

// The stem (with ё read as е) is looked for once, at its first occurrence in the key, byte
// by byte and case-sensitive. It fits anywhere with both markers, at the key's start with a
// suffix marker, at its end with a prefix marker. Gives the rule's index, -1 when none fits;
// result is then the key with the matched stretch written as the stem (with its ё).
int MatchRule(const TStringVector& ruleBodies, const TStringVector& rulePrefix,
              const TStringVector& ruleSuffix, std::string_view key, std::string& result);

}  // namespace zuv
