#include "core/RuleIndex.h"

#include <algorithm>
#include <limits>

#include "core/Letters.h"

namespace zuv {
namespace {

constexpr uint32_t kBucketBits = 14;
constexpr uint32_t kLowerAnchorBits = 16;
constexpr uint32_t kLowerBucketBits = 12;  // reached only through a set bit

// The four letters read around a ё: three before and one after it or, for a ё near the
// stem's start, one before and three after.
enum TAnchorShape : int { kThreeBefore, kOneBefore };
constexpr TAnchorShape kShapes[] = {kThreeBefore, kOneBefore};

// The shape's four letters around the place lie inside the text.
bool AnchorInside(size_t zuv, size_t size, TAnchorShape shape) {
  return shape == kThreeBefore ? zuv >= 3 && zuv + 1 < size : zuv >= 1 && zuv + 3 < size;
}

// The shape and its letters around text[zuv], each read through letter().
template <typename TLetter>
uint64_t AnchorOf(std::string_view text, size_t zuv, TAnchorShape shape, TLetter letter) {
  const auto at = [&](size_t i) -> uint64_t { return letter(static_cast<unsigned char>(text[i])); };
  if (shape == kThreeBefore)
    return at(zuv - 3) << 24 | at(zuv - 2) << 16 | at(zuv - 1) << 8 | at(zuv + 1);
  return uint64_t{kOneBefore} << 32 | at(zuv - 1) << 24 | at(zuv + 1) << 16 | at(zuv + 2) << 8 |
         at(zuv + 3);
}

// Passed as objects rather than functions, so that they are inlined.
constexpr auto AsIs = [](unsigned char c) { return c; };
constexpr auto InSmallLetters = [](unsigned char c) { return LowerChar(c); };

uint32_t HashOf(uint64_t anchor, uint32_t bits) {
  return static_cast<uint32_t>((anchor * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

// Orders the entries by the bucket of their anchor (keeping their order within one) and gives
// each bucket its first entry, with one more start at the end.
template <typename TEntry>
void SortIntoBuckets(std::vector<TEntry>& entries, std::vector<uint32_t>& start, uint32_t bits) {
  std::stable_sort(entries.begin(), entries.end(), [bits](const TEntry& a, const TEntry& b) {
    return HashOf(a.anchor, bits) < HashOf(b.anchor, bits);
  });
  start.assign((size_t{1} << bits) + 1, 0);
  for (const TEntry& e : entries)
    ++start[HashOf(e.anchor, bits) + 1];
  for (size_t b = 0; b + 1 < start.size(); ++b)
    start[b + 1] += start[b];
}

// Windows-1251 bytes spelled out: the fuzz build's compiler reads narrow literals as UTF-8.
constexpr char kYe = '\xE5';                // е
constexpr char kZuvLetters[] = "\xB8\xA8";  // ё Ё

bool IsYe(char c) {
  return (c | 0x20) == kYe;  // Е differs from е in that bit alone
}

// The stem, in small letters, stands in the text read in small letters from place on.
bool StandsAtInSmallLetters(std::string_view text, size_t place, std::string_view lowerStem) {
  if (lowerStem.size() > text.size() - place) return false;
  size_t i = 0;
  while (i < lowerStem.size() && LowerChar(static_cast<unsigned char>(text[place + i])) ==
                                     static_cast<unsigned char>(lowerStem[i]))
    ++i;
  return i == lowerStem.size();
}

}  // namespace

void TRuleIndex::Sync(const TStringVector& bodies, const TStringVector& prefix,
                      const TStringVector& suffix) {
  if (built_ && bodies == bodies_ && prefix == prefix_ && suffix == suffix_) return;
  bodies_ = bodies;
  prefix_ = prefix;
  suffix_ = suffix;
  yeBodies_.clear();
  lowerYeBodies_.clear();
  loose_.clear();
  looseNearYe_.clear();
  looseNext_.reset();
  entries_.clear();
  lowerEntries_.clear();
  anyLooseWithoutZuv_ = false;
  lowerAnchors_.assign((1u << kLowerAnchorBits) / 64, 0);
  for (size_t r = 0; r < bodies_.size(); ++r) {
    const std::string& stem = bodies_[r];
    yeBodies_.push_back(ZuvToYe(stem));
    lowerYeBodies_.push_back(LowerCaseWord(yeBodies_.back()));
    if (stem.empty()) continue;  // never fits
    const std::string& ye = yeBodies_.back();
    const std::string& lowerYe = lowerYeBodies_.back();
    bool anchored = false;
    for (const TAnchorShape shape : kShapes) {
      if (anchored) break;
      for (size_t zuv = stem.find_first_of(kZuvLetters); zuv != std::string::npos && !anchored;
           zuv = stem.find_first_of(kZuvLetters, zuv + 1)) {
        if (!AnchorInside(zuv, stem.size(), shape)) continue;
        const auto rule = static_cast<int32_t>(r);
        const auto zuvAt = static_cast<int32_t>(zuv);
        entries_.push_back({AnchorOf(ye, zuv, shape, AsIs), rule, zuvAt});
        const uint64_t lowerAnchor = AnchorOf(lowerYe, zuv, shape, AsIs);
        lowerEntries_.push_back({lowerAnchor, rule, zuvAt});
        const uint32_t bit = HashOf(lowerAnchor, kLowerAnchorBits);
        lowerAnchors_[bit / 64] |= uint64_t{1} << (bit % 64);
        anchored = true;
      }
    }
    if (anchored) continue;
    loose_.push_back(static_cast<int32_t>(r));
    const size_t zuv = stem.find_first_of(kZuvLetters);
    if (zuv == std::string::npos) {
      anyLooseWithoutZuv_ = true;
    } else {
      looseNearYe_.push_back({lowerYe, zuv});
      if (zuv + 1 < lowerYe.size())
        looseNext_.set(static_cast<unsigned char>(lowerYe[zuv + 1]));
      else
        looseNext_.set();
    }
  }
  SortIntoBuckets(entries_, bucketStart_, kBucketBits);
  SortIntoBuckets(lowerEntries_, lowerBucketStart_, kLowerBucketBits);
  built_ = true;
}

bool TRuleIndex::MayFit(std::string_view key) const {
  if (anyLooseWithoutZuv_) return true;
  // Run for nearly every word that no word form knows: only the rare anchor with its bit set
  // and the е followed by a loose stem's letter leave this loop.
  for (size_t at = 0; at < key.size(); ++at) {
    if (!IsYe(key[at])) continue;
    for (const TAnchorShape shape : kShapes) {
      if (!AnchorInside(at, key.size(), shape)) continue;
      const uint64_t anchor = AnchorOf(key, at, shape, InSmallLetters);
      const uint32_t bit = HashOf(anchor, kLowerAnchorBits);
      if ((lowerAnchors_[bit / 64] >> (bit % 64) & 1) != 0 && AnchoredStemAt(key, at, anchor))
        return true;
    }
    const bool looseNext = at + 1 < key.size()
                               ? looseNext_[LowerChar(static_cast<unsigned char>(key[at + 1]))]
                               : looseNext_.all();
    if (looseNext && LooseStemAt(key, at)) return true;
  }
  return false;
}

bool TRuleIndex::AnchoredStemAt(std::string_view key, size_t at, uint64_t anchor) const {
  const uint32_t bucket = HashOf(anchor, kLowerBucketBits);
  for (uint32_t i = lowerBucketStart_[bucket]; i < lowerBucketStart_[bucket + 1]; ++i) {
    const TEntry& e = lowerEntries_[i];
    if (e.anchor != anchor || at < static_cast<size_t>(e.zuvAt)) continue;
    if (StandsAtInSmallLetters(key, at - static_cast<size_t>(e.zuvAt), lowerYeBodies_[e.rule]))
      return true;
  }
  return false;
}

bool TRuleIndex::LooseStemAt(std::string_view key, size_t at) const {
  for (const auto& [stem, zuv] : looseNearYe_) {
    if (at >= zuv && StandsAtInSmallLetters(key, at - zuv, stem)) return true;
  }
  return false;
}

bool TRuleIndex::Fits(int rule, std::string_view key, size_t place) const {
  const bool prefix = prefix_[rule] == "*";
  const bool suffix = suffix_[rule] == "*";
  return (prefix && suffix) || (place == 0 && suffix) ||
         (place + yeBodies_[rule].size() == key.size() && prefix);
}

template <typename TFit>
void TRuleIndex::Visit(std::string_view key, int limit, TFit fit) const {
  for (const int32_t r : loose_) {
    if (r >= limit) break;
    const size_t place = key.find(yeBodies_[r]);
    if (place != std::string_view::npos && Fits(r, key, place)) limit = fit(r, place);
  }
  if (entries_.empty()) return;
  for (size_t at = 0; at < key.size(); ++at) {
    if (!IsYe(key[at])) continue;
    for (const TAnchorShape shape : kShapes) {
      if (!AnchorInside(at, key.size(), shape)) continue;
      const uint64_t anchor = AnchorOf(key, at, shape, AsIs);
      const uint32_t bucket = HashOf(anchor, kBucketBits);
      for (uint32_t i = bucketStart_[bucket]; i < bucketStart_[bucket + 1]; ++i) {
        const TEntry& e = entries_[i];
        if (e.rule >= limit) break;
        if (e.anchor != anchor || at < static_cast<size_t>(e.zuvAt)) continue;
        const std::string& stem = yeBodies_[e.rule];
        const size_t place = at - static_cast<size_t>(e.zuvAt);
        if (key.compare(place, stem.size(), stem) != 0) continue;
        // Only the stem's first occurrence counts, as in the search rule by rule.
        if (key.find(stem) != place || !Fits(e.rule, key, place)) continue;
        limit = fit(e.rule, place);
      }
    }
  }
}

int TRuleIndex::Match(std::string_view key, std::string& result) const {
  int best = std::numeric_limits<int>::max();
  size_t bestPlace = 0;
  Visit(key, best, [&](int rule, size_t place) {
    best = rule;
    bestPlace = place;
    return rule;
  });
  result.clear();
  if (best == std::numeric_limits<int>::max()) return -1;
  result.assign(key.substr(0, bestPlace));
  result += bodies_[best];
  result += key.substr(bestPlace + bodies_[best].size());
  return best;
}

void TRuleIndex::ForEachFit(std::string_view key,
                            const std::function<void(int rule)>& visit) const {
  Visit(key, std::numeric_limits<int>::max(), [&](int rule, size_t) {
    visit(rule);
    return std::numeric_limits<int>::max();
  });
}

}  // namespace zuv
