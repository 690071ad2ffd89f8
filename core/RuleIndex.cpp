#include "core/RuleIndex.h"

#include <algorithm>
#include <limits>

#include "core/Letters.h"

namespace zuv {
namespace {

constexpr uint32_t kBucketBits = 14;
constexpr uint32_t kLowerAnchorBits = 16;

// The four letters read around a ё: three before and one after it, or, for a ё near the
// stem's start, one before and three after.
struct TAnchorShape {
  int First;  // offset of the first letter from the ё
};
constexpr TAnchorShape kShapes[] = {{-3}, {-1}};

// The letters of the shape around text[zuv], read through letter().
uint64_t AnchorOf(std::string_view text, size_t zuv, int shape,
                  unsigned char (*letter)(unsigned char)) {
  uint64_t anchor = static_cast<uint64_t>(shape);
  const int first = kShapes[shape].First;
  for (int i = first; i <= first + 4; ++i) {
    if (i == 0) continue;
    anchor = anchor << 8 | letter(static_cast<unsigned char>(text[zuv + static_cast<size_t>(i)]));
  }
  return anchor;
}

unsigned char AsIs(unsigned char c) {
  return c;
}

uint32_t HashOf(uint64_t anchor, uint32_t bits) {
  return static_cast<uint32_t>((anchor * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

// Windows-1251 bytes spelled out: the fuzz build's compiler reads narrow literals as UTF-8.
constexpr char kYe = '\xE5', kYeUpper = '\xC5';  // е Е
constexpr char kZuvLetters[] = "\xB8\xA8";       // ё Ё

bool IsYe(char c) {
  return c == kYe || c == kYeUpper;
}

// The shape's four letters around the place lie inside the text.
bool AnchorInside(size_t zuv, size_t size, int shape) {
  const int first = kShapes[shape].First;
  const long long from = static_cast<long long>(zuv) + first;
  const long long to = static_cast<long long>(zuv) + first + 4;  // last letter, inclusive
  return from >= 0 && to < static_cast<long long>(size);
}

}  // namespace

void TRuleIndex::Sync(const TStringVector& bodies, const TStringVector& prefix,
                      const TStringVector& suffix) {
  if (built_ && bodies == bodies_ && prefix == prefix_ && suffix == suffix_) return;
  bodies_ = bodies;
  prefix_ = prefix;
  suffix_ = suffix;
  yeBodies_.clear();
  loose_.clear();
  looseNearYe_.clear();
  entries_.clear();
  anyLooseWithoutZuv_ = false;
  lowerAnchors_.assign((1u << kLowerAnchorBits) / 64, 0);
  for (size_t r = 0; r < bodies_.size(); ++r) {
    const std::string& stem = bodies_[r];
    yeBodies_.push_back(ZuvToYe(stem));
    if (stem.empty()) continue;  // never fits
    const std::string& ye = yeBodies_.back();
    bool anchored = false;
    for (int shape = 0; shape < 2 && !anchored; ++shape) {
      for (size_t zuv = stem.find_first_of(kZuvLetters); zuv != std::string::npos && !anchored;
           zuv = stem.find_first_of(kZuvLetters, zuv + 1)) {
        if (!AnchorInside(zuv, stem.size(), shape)) continue;
        entries_.push_back(
            {AnchorOf(ye, zuv, shape, AsIs), static_cast<int32_t>(r), static_cast<int32_t>(zuv)});
        const uint32_t bit = HashOf(AnchorOf(ye, zuv, shape, LowerChar), kLowerAnchorBits);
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
      looseNearYe_.push_back({LowerCaseWord(ye), zuv});
    }
  }
  std::stable_sort(entries_.begin(), entries_.end(), [](const TEntry& a, const TEntry& b) {
    return HashOf(a.anchor, kBucketBits) < HashOf(b.anchor, kBucketBits);
  });
  bucketStart_.assign((1u << kBucketBits) + 1, 0);
  for (const TEntry& e : entries_)
    ++bucketStart_[HashOf(e.anchor, kBucketBits) + 1];
  for (uint32_t b = 0; b < (1u << kBucketBits); ++b)
    bucketStart_[b + 1] += bucketStart_[b];
  built_ = true;
}

bool TRuleIndex::MayFit(std::string_view key) const {
  if (anyLooseWithoutZuv_) return true;
  for (size_t at = 0; at < key.size(); ++at) {
    if (!IsYe(key[at])) continue;
    for (int shape = 0; shape < 2; ++shape) {
      if (!AnchorInside(at, key.size(), shape)) continue;
      const uint32_t bit = HashOf(AnchorOf(key, at, shape, LowerChar), kLowerAnchorBits);
      if (lowerAnchors_[bit / 64] >> (bit % 64) & 1) return true;
    }
    // A loose stem has its ё's е here, in any case.
    for (const auto& [stem, zuv] : looseNearYe_) {
      if (at < zuv || at - zuv + stem.size() > key.size()) continue;
      size_t i = 0;
      while (i < stem.size() && LowerChar(static_cast<unsigned char>(key[at - zuv + i])) ==
                                    static_cast<unsigned char>(stem[i]))
        ++i;
      if (i == stem.size()) return true;
    }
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
    for (int shape = 0; shape < 2; ++shape) {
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
