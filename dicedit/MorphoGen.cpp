#include "dicedit/MorphoGen.h"

#include "platform/ini/StrToInt.h"

namespace zuv {

namespace {

// The text before the first ":" goes to field and is taken off rest with its ":"; false when
// rest holds no ":".
bool TakeField(std::string_view& rest, std::string_view& field) {
  const size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return false;
  field = rest.substr(0, colon);
  rest.remove_prefix(colon + 1);
  return true;
}

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Whether the pattern, read from the right as MatchMorphPattern reads it, meets a "[" that
// closes no set: a typing slip that makes the "[" a character to match.
bool HasUnclosedSet(std::string_view pattern) {
  while (!pattern.empty()) {
    const char last = pattern.back();
    pattern.remove_suffix(1);
    if (last == '[') return true;
    if (last == ']') {
      const size_t open = pattern.rfind('[');
      pattern = open == std::string_view::npos ? std::string_view() : pattern.substr(0, open);
    }
  }
  return false;
}

}  // namespace

int ParseMorphRules(const std::vector<std::string>& lines, TMorphRules& rules) {
  rules = TMorphRules();
  int firstBad = -1;
  const auto noteBad = [&firstBad](size_t i) {
    if (firstBad < 0) firstBad = static_cast<int>(i);
  };
  std::string section;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || line[0] == '#') continue;
    if (line.size() > kMaxMorphLineLength) {
      noteBad(i);
      continue;
    }
    if (line[0] == '=') {
      section = line.substr(1);
      continue;
    }
    std::string_view rest = line;
    std::string_view name, pattern, cutText;
    int32_t cut = -1;
    if (!TakeField(rest, name) || !TakeField(rest, pattern) || !TakeField(rest, cutText) ||
        !TryStrToInt(cutText, cut) || cut < 0) {
      if (!IsBlankLine(line)) noteBad(i);
      continue;
    }
    if (HasUnclosedSet(pattern)) noteBad(i);
    rules.Labels.push_back(section + " (" + std::string(name) + ")");
    rules.Patterns.emplace_back(pattern);
    rules.CutLengths.Add(cut);
    rules.Endings.emplace_back(rest);
  }
  return firstBad;
}

bool MatchMorphPattern(std::string_view word, std::string_view pattern, int& count) {
  count = 0;
  while (!pattern.empty() && !word.empty()) {
    const char last = pattern.back();
    pattern.remove_suffix(1);
    ++count;
    std::string_view element(&last, 1);
    if (last == ']') {
      // The set runs back to the nearest "[", or to the start of the pattern.
      const size_t open = pattern.rfind('[');
      if (open == std::string_view::npos) {
        element = pattern;
        pattern = {};
      } else {
        element = pattern.substr(open + 1);
        pattern = pattern.substr(0, open);
      }
    }
    if (element.find(word.back()) == std::string_view::npos) return false;
    word.remove_suffix(1);
  }
  return true;
}

void FindMorphRules(const TMorphRules& rules, std::string_view word,
                    std::vector<std::string>& foundEndings, std::vector<std::string>& foundLabels,
                    TIntegerList& foundCutLengths) {
  for (int i = 0; i < rules.Count(); ++i) {
    // A cut longer than the word leaves nothing to cut from: the endings would only be glued
    // to the whole word (тёр: тёрстёр).
    if (static_cast<size_t>(rules.CutLengths[i]) > word.size()) continue;
    int count = 0;
    if (!MatchMorphPattern(word, rules.Patterns[i], count)) continue;
    int at = 0;
    while (at < foundCutLengths.Count() && foundCutLengths[at] >= count)
      ++at;
    foundEndings.insert(foundEndings.begin() + at, rules.Endings[i]);
    foundLabels.insert(foundLabels.begin() + at, rules.Labels[i]);
    foundCutLengths.Insert(at, rules.CutLengths[i]);
  }
}

void GenerateWordForms(std::string_view word, std::vector<std::string>& forms,
                       std::string_view endings, int cutLength) {
  std::string_view stem = word;
  if (cutLength >= 0 && static_cast<size_t>(cutLength) <= word.size())
    stem.remove_suffix(cutLength);
  ExpandEndings(stem, endings, forms);
}

void ExpandEndings(std::string_view stem, std::string_view endings,
                   std::vector<std::string>& forms) {
  forms.clear();
  for (;;) {
    const size_t comma = endings.find(',');
    forms.push_back(std::string(stem).append(endings.substr(0, comma)));
    if (comma == std::string_view::npos) return;
    endings.remove_prefix(comma + 1);
  }
}

}  // namespace zuv
