// The dictionary order shared by every sorted list of the system, its variants for the
// dictionary editor, and the binary searches over sorted lists of texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuv {

using TStringVector = std::vector<std::string>;
// A comparison returns -1, 0 or 1; searches call it as comparison(item, key).
using TCompareFunc = int (*)(std::string_view a, std::string_view b);

int CompareWords(std::string_view a, std::string_view b);
int CompareIgnoringZuv(std::string_view a, std::string_view b);
int CompareDicEntries(std::string_view a, std::string_view b);
int CompareDicEntriesLower(std::string_view a, std::string_view b);
int CompareIgnoringZuvItems(const TStringVector& list, int i, int j);

int FindSorted(const TStringVector& list, std::string_view key, TCompareFunc comparison);
int FindWordForm(const TStringVector& list, std::string_view word);
int FindInsertPos(const TStringVector& list, int lo, int hi, std::string_view key,
                  TCompareFunc comparison);

}  // namespace zuv
