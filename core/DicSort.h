// The dictionary editor's whole-list operations: sorting a dictionary below its header of
// "#" lines, and subtracting the lines of another dictionary. Both work on lists in memory.
#pragma once

#include "core/DicChecks.h"

namespace zuv {

// The leading "#" lines stay on top in their order (an empty line or any other line ends
// them); every line below is sorted by CompareIgnoringZuv, equal lines keeping their order.
void SortDicLines(TDicLines& lines);

// For each line of subtrahend in its order: the line of work at the place a binary search
// by CompareIgnoringZuv finds is removed when it equals that line byte for byte. work must
// be sorted for this to find every match; one occurrence goes per occurrence subtracted.
void SubtractDicLines(TDicLines& work, const TDicLines& subtrahend);

}  // namespace zuv
