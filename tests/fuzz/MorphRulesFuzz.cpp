// Any rule file: reading it, finding the rules for a word and building their forms end
// without a crash or a hang, what is found agrees with the tables, and a line found bad is
// one the reader takes as a rule line.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/LineBreaks.h"
#include "dicedit/MorphoGen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = zuv::SplitLines(bytes);
  zuv::TMorphRules rules;
  const int bad = zuv::ParseMorphRules(lines, rules);
  // The line named as bad is one the reader does not skip as a comment or an empty line.
  if (bad < -1 || bad >= static_cast<int>(lines.size()) ||
      (bad >= 0 && (lines[bad].empty() || lines[bad][0] == '#')))
    std::abort();
  if (rules.Count() > static_cast<int>(lines.size()) ||
      static_cast<int>(rules.Labels.size()) != rules.Count() ||
      rules.CutLengths.Count() != rules.Count() ||
      static_cast<int>(rules.Endings.size()) != rules.Count())
    std::abort();
  // The words tried are the file's last line and each rule's pattern read as a word.
  std::vector<std::string> words = {lines.empty() ? std::string() : lines.back()};
  for (int i = 0; i < rules.Count() && i < 8; ++i)
    words.push_back(rules.Patterns[i]);
  for (const std::string& word : words) {
    std::vector<std::string> endings, labels;
    zuv::TIntegerList cuts;
    zuv::FindMorphRules(rules, word, endings, labels, cuts);
    if (endings.size() != labels.size() || cuts.Count() != static_cast<int>(labels.size()))
      std::abort();
    for (size_t i = 0; i < endings.size() && i < 16; ++i) {
      // No rule found cuts more letters than the word has.
      if (cuts[static_cast<int>(i)] < 0 ||
          static_cast<size_t>(cuts[static_cast<int>(i)]) > word.size())
        std::abort();
      std::vector<std::string> forms;
      zuv::GenerateWordForms(word, forms, endings[i], cuts[static_cast<int>(i)]);
      const size_t pieces = std::count(endings[i].begin(), endings[i].end(), ',') + 1;
      if (forms.size() != pieces) std::abort();
    }
  }
  for (int i = 0; i < rules.Count() && i < 64; ++i) {
    int count = -1;
    const std::string& pattern = rules.Patterns[i];
    const std::string& word = words.front();
    if (zuv::MatchMorphPattern(word, pattern, count) &&
        (count > static_cast<int>(std::min(word.size(), pattern.size()))))
      std::abort();
    if (count < 0) std::abort();
  }
  return 0;
}
