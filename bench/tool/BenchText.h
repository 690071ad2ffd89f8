// Test texts for the benchmarks: Windows-1251 prose-like text made of the dictionary's word
// forms, common words, a few combinations, punctuation and line breaks. The same seed gives
// the same bytes on every machine, so figures can be compared between runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Dic.h"

namespace zuv {

// The share of words taken from the dictionary, in percent: about one word in twenty, a
// little more than ё-words make of ordinary prose, so that replacements are not rare.
constexpr unsigned kDefaultDicPercent = 5;

// The text as it should be, with ё where it belongs (a form the dictionary asks about gets
// ё or е at random), CR LF line ends, at least the given number of bytes (lines are
// finished). Common words that the dictionary knows are left out, so that the text's own
// letters are the truth for every word.
std::string GenerateTruthText(const TDic& dic, size_t bytes, uint64_t seed,
                              unsigned dicPercent = kDefaultDicPercent);

}  // namespace zuv
