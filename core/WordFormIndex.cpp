#include "core/WordFormIndex.h"

#include "core/Letters.h"

namespace zuv {
namespace {

// FNV-1a: keys are short words and phrases.
uint32_t HashOf(std::string_view text) {
  uint32_t h = 2166136261u;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

}  // namespace

void TWordFormIndex::Sync(const TStringVector& list, TListSearch search) {
  if (built_ && search == search_ && list == keys_) return;
  Reset();
  search_ = search;
  keys_ = list;
  size_t size = 16;
  while (size < 2 * keys_.size())
    size *= 2;
  slots_.assign(size, TSlot{});
  results_.assign(keys_.size(), -1);
  const size_t mask = size - 1;
  for (size_t i = 0; i < keys_.size(); ++i) {
    const uint32_t hash = HashOf(keys_[i]);
    size_t s = hash & mask;
    while (slots_[s].key >= 0 && !(slots_[s].hash == hash && keys_[slots_[s].key] == keys_[i]))
      s = (s + 1) & mask;
    if (slots_[s].key >= 0) continue;  // an equal text is in already
    slots_[s] = TSlot{hash, static_cast<int32_t>(i)};
    // The binary search returns only an item equal to the key (CompareWords is 0 for equal
    // texts only), so a key outside the list always gives -1 and each text of the list
    // gives what the search gives for it here.
    results_[i] =
        search_ ? search_(keys_, keys_[i]) : zuv::FindSorted(keys_, keys_[i], CompareWords);
  }
  built_ = true;
}

void TWordFormIndex::Reset() {
  built_ = false;
  keys_.clear();
  results_.clear();
  slots_.clear();
}

int TWordFormIndex::FindSorted(std::string_view key) const {
  if (slots_.empty()) return -1;
  const uint32_t hash = HashOf(key);
  const size_t mask = slots_.size() - 1;
  for (size_t s = hash & mask; slots_[s].key >= 0; s = (s + 1) & mask) {
    const TSlot& slot = slots_[s];
    if (slot.hash == hash && keys_[slot.key] == key) return results_[slot.key];
  }
  return -1;
}

int TWordFormIndex::FindWordForm(std::string_view word) const {
  if (word.empty()) return FindSorted(word);
  // The first-letter-kept form, then the all-lower one; they differ only in the first
  // letter, and when that is no capital the second search would repeat the first. Built
  // on the stack: phrases of the word window are often longer than a short string holds.
  char local[128];
  std::string large;
  char* form = local;
  if (word.size() > sizeof local) {
    large.resize(word.size());
    form = large.data();
  }
  form[0] = word[0];
  for (size_t i = 1; i < word.size(); ++i)
    form[i] = static_cast<char>(LowerChar(static_cast<unsigned char>(word[i])));
  const std::string_view view(form, word.size());
  const int first = FindSorted(view);
  if (first >= 0) return first;
  const char lower = static_cast<char>(LowerChar(static_cast<unsigned char>(form[0])));
  if (lower == form[0]) return -1;
  form[0] = lower;
  return FindSorted(view);
}

}  // namespace zuv
