// Any rules of a dictionary file and any words: the engine's rule index gives what the search
// rule by rule gives, reports every fitting rule once, and tells the words that a stem stands
// in, in some letter case, from all others, so that it never says that no rule can fit a word
// that one fits.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/DicOrder.h"
#include "core/Letters.h"
#include "core/LineBreaks.h"
#include "core/RuleIndex.h"
#include "core/RuleMatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Lines with "*" are rules as the loader takes them apart; the others are words.
  zuv::TStringVector bodies, prefix, suffix;
  std::vector<std::string> words;
  for (std::string line : zuv::SplitLines(bytes)) {
    if (line.find('*') == std::string::npos) {
      words.push_back(line);
      continue;
    }
    if (!line.empty() && line.back() == '?') line.pop_back();
    const bool front = !line.empty() && line.front() == '*';
    if (front) line.erase(0, 1);
    const bool back = !line.empty() && line.back() == '*';
    if (back) line.pop_back();
    bodies.push_back(line);
    prefix.push_back(front ? "*" : "");
    suffix.push_back(back ? "*" : "");
  }
  zuv::TRuleIndex index;
  index.Sync(bodies, prefix, suffix);
  for (const std::string& word : words) {
    bool anyFits = false;
    for (const std::string& key : {word, zuv::KeepFirstLowerRest(word), zuv::LowerCaseWord(word)}) {
      std::string expected, got;
      const int r = zuv::MatchRule(bodies, prefix, suffix, key, expected);
      if (index.Match(key, got) != r || got != expected) std::abort();
      anyFits = anyFits || r >= 0;
      std::multiset<int> fits;
      index.ForEachFit(key, [&fits](int rule) { fits.insert(rule); });
      for (size_t i = 0; i < bodies.size(); ++i) {
        std::string ignored;
        const bool fitsAlone =
            zuv::MatchRule({bodies[i]}, {prefix[i]}, {suffix[i]}, key, ignored) == 0;
        if (fits.count(static_cast<int>(i)) != (fitsAlone ? 1u : 0u)) std::abort();
      }
    }
    // MayFit says yes exactly where a stem, in small letters with ё as е, stands in the word
    // read so, or where a stem without ё may stand anywhere.
    const std::string lowerWord = zuv::LowerCaseWord(word);
    bool holdsStem = false;
    for (const std::string& stem : bodies) {
      const std::string lowerStem = zuv::LowerCaseWord(zuv::ZuvToYe(stem));
      if (!stem.empty() && (!zuv::HasZuv(stem) || lowerWord.find(lowerStem) != std::string::npos))
        holdsStem = true;
    }
    if (index.MayFit(word) != holdsStem || (anyFits && !holdsStem)) std::abort();
  }
  return 0;
}
