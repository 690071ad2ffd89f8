// A hash index over a sorted list of keys that gives exactly what the binary searches of
// DicOrder.h give on that list, for every key: also where the list has an order break or
// equal neighbours and the binary search therefore misses a key or picks one of several.
// It holds a copy of the list it was made for; Sync compares the list with that copy and
// rebuilds only when they differ, so a stale index is never read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/DicOrder.h"

namespace zuv {

// A binary search over a list that returns only an item equal to the key.
using TListSearch = int (*)(const TStringVector& list, std::string_view key);

class TWordFormIndex {
 public:
  // Makes the index agree with the list. Costs one comparison of the list with the copy;
  // a rebuild (a binary search per key) only when the list has changed. The search is
  // FindSorted with CompareWords unless another one is given.
  void Sync(const TStringVector& list, TListSearch search = nullptr);
  // The index no longer answers for any list; the next Sync rebuilds.
  void Reset();

  // The search's answer for the key on the list last synced (FindSorted(list, key,
  // CompareWords) by default).
  int FindSorted(std::string_view key) const;
  // FindWordForm(list, word) of the list last synced.
  int FindWordForm(std::string_view word) const;

 private:
  // Open addressing: a slot holds a key's hash and its place in keys_ (-1 when empty), so
  // a search touches one slot and compares texts only when the hashes agree.
  struct TSlot {
    uint32_t hash = 0;
    int32_t key = -1;
  };

  bool built_ = false;
  TListSearch search_ = nullptr;
  TStringVector keys_;        // the list the index was made for
  std::vector<int> results_;  // per item of keys_: the binary search's answer for its text
  std::vector<TSlot> slots_;  // a power of two, at least twice the keys
};

}  // namespace zuv
