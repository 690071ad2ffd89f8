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

// The same two searches over any sorted sequence of count texts that gives its i-th text
// as at(i) (a list in a window pane is read one line per comparison, without a copy).
template <typename LineAt>
int FindSortedIn(int count, const LineAt& at, std::string_view key, TCompareFunc comparison) {
  if (count <= 0) return -1;
  int lo = 0, hi = count - 1;
  if (comparison(at(lo), key) == 0) return lo;
  if (comparison(at(hi), key) == 0) return hi;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    const int c = comparison(at(mid), key);
    if (c == 0) return mid;
    if (c > 0)
      hi = mid;
    else
      lo = mid;
  }
  return -1;
}

// The place of key: an equal item, or where it would go; lo and hi are the bounds searched
// (hi may be count: then a key after every item gives count).
template <typename LineAt>
int FindInsertPosIn(int count, const LineAt& at, int lo, int hi, std::string_view key,
                    TCompareFunc comparison) {
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (mid < 0 || mid >= count) break;
    const int c = comparison(at(mid), key);
    if (c == 0) return mid;
    if (c > 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return lo;
}

}  // namespace zuv
