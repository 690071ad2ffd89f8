/*
 * Implements one byte-wise order that lower-cases each byte through the letter table. It comes in
 * two variants, with or without folding two byte values before comparing. Wrappers drop a trailing
 * "?" or lower-case first, and the list searches pass a list accessor to the header's templated
 * searches.
 */
#include "core/DicOrder.h"

#include "core/Letters.h"

namespace zuv {
namespace {

inline unsigned char FoldZuv(unsigned char c) {
  return c == 0xB8 ? 0xE5 : c == 0xA8 ? 0xC5 : c;
}

// CompareWords with an optional byte map applied to both texts first (ё folded to е for the
// editor's variants); lower-cases through the table on the fly, without copies.
template <bool kFold>
int CompareMapped(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  int tie = 0;
  for (size_t i = 0; i < n; ++i) {
    unsigned char ca = static_cast<unsigned char>(a[i]);
    unsigned char cb = static_cast<unsigned char>(b[i]);
    if (kFold) {
      ca = FoldZuv(ca);
      cb = FoldZuv(cb);
    }
    if (ca == cb) continue;
    const unsigned char la = LowerChar(ca), lb = LowerChar(cb);
    if (la != lb) return la < lb ? -1 : 1;
    // Only the first byte that differs in case alone is remembered. It decides only when no letter
    // differs and the lengths match: "Ab" against "ab" gives -1, but "ab" against "Abc" gives -1
    // by length.
    if (tie == 0) tie = ca < cb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return tie;
}

std::string_view DropAskMark(std::string_view s) {
  if (!s.empty() && s.back() == '?') s.remove_suffix(1);
  return s;
}

}  // namespace

int CompareWords(std::string_view a, std::string_view b) {
  return CompareMapped<false>(a, b);
}

int CompareIgnoringZuv(std::string_view a, std::string_view b) {
  return CompareMapped<true>(a, b);
}

int CompareDicEntries(std::string_view a, std::string_view b) {
  return CompareIgnoringZuv(DropAskMark(a), DropAskMark(b));
}

int CompareDicEntriesLower(std::string_view a, std::string_view b) {
  // Both sides are lower-cased first; the "?" is then dropped and the folding applied.
  return CompareDicEntries(LowerCaseWord(a), LowerCaseWord(b));
}

int CompareIgnoringZuvItems(const TStringVector& list, int i, int j) {
  return CompareIgnoringZuv(list[i], list[j]);
}

int FindSorted(const TStringVector& list, std::string_view key, TCompareFunc comparison) {
  return FindSortedIn(
      static_cast<int>(list.size()), [&](int i) -> const std::string& { return list[i]; }, key,
      comparison);
}

int FindWordForm(const TStringVector& list, std::string_view word) {
  // Tries the word with its first letter kept and the rest lower-cased, then fully lower-cased;
  // the first index found wins.
  const int first = FindSorted(list, KeepFirstLowerRest(word), CompareWords);
  if (first >= 0) return first;
  return FindSorted(list, LowerCaseWord(word), CompareWords);
}

int FindInsertPos(const TStringVector& list, int lo, int hi, std::string_view key,
                  TCompareFunc comparison) {
  return FindInsertPosIn(
      static_cast<int>(list.size()), [&](int i) -> const std::string& { return list[i]; }, lo, hi,
      key, comparison);
}

}  // namespace zuv
