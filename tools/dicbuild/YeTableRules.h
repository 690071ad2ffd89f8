// The source's affix table is two tables in one: the rules of its dictionary written with ё
// and those of its twin written with е only. Where the two differ, the е-twin of a rule either
// makes the е-spelling of a form that its ё-rule writes with ё (нести: несем beside несём), or,
// where the ё-rule keeps off ё-stems, fires on them and makes non-words (решённый: решёна).
// The forms of the dictionary are those of the ё-table alone, so these twins are found and
// left out of every expansion.
#pragma once

#include <map>
#include <vector>

#include "tools/dicbuild/AffixTable.h"
#include "tools/dicbuild/WordEntries.h"

namespace zuv::dicbuild {

// Per flag, true for each rule (by its index) that belongs to the е-table only.
using TRuleMask = std::map<char, std::vector<bool>>;

// A rule without ё is an е-twin when some rule of its flag that has ё only in what it adds
// or in the letters its condition excludes, written with е, makes the very same form of a
// base word of that flag. Rules that need ё in the base word itself (ёл → ла) have twins
// that cannot fire on ё-stems and are real rules of both tables (пепел → пепла).
TRuleMask FindYeTableRules(const TAffixTable& table, const std::vector<TWordEntry>& entries);

}  // namespace zuv::dicbuild
