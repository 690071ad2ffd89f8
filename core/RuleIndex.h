// An index over the rules of the main dictionary that gives exactly what the rule search of
// RuleMatch.h gives, without trying every rule on every word: a dictionary may hold
// thousands of rules, and the search runs for every word that no word form knows.
// A rule's stem is found through one of its ё: the word must have е there, with four letters
// around it as in the stem. Stems too short for that are tried one by one as before. Like the
// word-form index it keeps a copy of the lists it was made for, and Sync rebuilds only when they
// differ.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DicOrder.h"

namespace zuv {

class TRuleIndex {
 public:
  void Sync(const TStringVector& bodies, const TStringVector& prefix, const TStringVector& suffix);

  // False only when no rule can fit the key in any letter case: a test far cheaper than the
  // search, for the many words that no rule is near. True only when some stem, read in small
  // letters, stands in the key read so (or a stem has no ё): the engine calls it for nearly
  // every word that no word form knows, and four letters around an е are shared by too many
  // words (-ение, -енн-) to stop at them.
  bool MayFit(std::string_view key) const;
  // MatchRule over the lists last synced.
  int Match(std::string_view key, std::string& result) const;
  // Every rule that fits the key, each once, in no particular order.
  void ForEachFit(std::string_view key, const std::function<void(int rule)>& visit) const;

 private:
  struct TEntry {
    uint64_t anchor;  // the shape and the four bytes around the ё (stem written with е)
    int32_t rule;
    int32_t zuvAt;  // offset in the stem of the ё the anchor is read around
  };

  // Calls fit(rule, place) for each rule whose stem's first occurrence in the key makes it
  // fit, among the rules below the limit; fit gives the new limit.
  template <typename TFit>
  void Visit(std::string_view key, int limit, TFit fit) const;
  bool Fits(int rule, std::string_view key, size_t place) const;
  // Some stem with ё, in small letters, stands in the key read so, its ё on the е at: one
  // with the anchor (in small letters) there, or one of the loose stems.
  bool AnchoredStemAt(std::string_view key, size_t at, uint64_t anchor) const;
  bool LooseStemAt(std::string_view key, size_t at) const;

  bool built_ = false;
  TStringVector bodies_, prefix_, suffix_;  // the lists the index was made for
  TStringVector yeBodies_;                  // the stems with ё written as е
  std::vector<int32_t> loose_;              // rules tried one by one, ascending
  // Of those, the stems with ё: in small letters, with е, and the place of their first ё.
  std::vector<std::pair<std::string, size_t>> looseNearYe_;
  // The letters that follow the first ё of those stems, in small letters; any letter when a
  // stem ends in that ё: they are compared only at an е followed by one.
  std::bitset<256> looseNext_;
  bool anyLooseWithoutZuv_ = false;    // such a stem may fit a word anywhere
  std::vector<uint32_t> bucketStart_;  // per bucket, its first entry; one more at the end
  std::vector<TEntry> entries_;        // by bucket, ascending rule within a bucket
  // The same anchors and stems in small letters, for MayFit: first a bit by hash of each
  // anchor, then the entries by bucket, as above.
  std::vector<uint64_t> lowerAnchors_;
  TStringVector lowerYeBodies_;
  std::vector<uint32_t> lowerBucketStart_;
  std::vector<TEntry> lowerEntries_;
};

}  // namespace zuv
