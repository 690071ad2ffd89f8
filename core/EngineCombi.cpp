// Combination analysis of the word window's oldest word: the phrases that begin with it (or
// with the separator before it) are looked up in the combination dictionary, and a find
// fixes е or ё for each word of the combination.
#include <algorithm>

#include "core/Engine.h"
#include "core/Letters.h"

namespace zuv {
namespace {

// Without leading and trailing blanks and control characters; cut in place, no copy.
std::string Trim(std::string text) {
  size_t first = 0, last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ')
    ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
    --last;
  text.erase(last);
  text.erase(0, first);
  return text;
}

bool HasAsciiDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return IsAsciiDigit(static_cast<unsigned char>(c)); });
}

}  // namespace

void TZuvEngine::ProcessOldestWord(bool& stop) {
  const TStringBuffer& words = WordBuffer.Words;
  const TStringBuffer& seps = WordBuffer.Separators;
  const int n = words.Count();
  // The lone end-of-text marker of the flush.
  if (n == 1 && words[0].empty()) return;

  const int maxWords = WordBufferSize - 1;
  TStringBuffer& candidates = WordBuffer.Candidates;
  candidates.Clear();
  // Chain A runs from the oldest word, chain B from the separator before it; each stage is
  // also tried with the next separator attached. Longer phrases come later, so that the
  // search from the end prefers them.
  const bool withSep = seps[0] != " ";
  std::string a = ZuvToYe(words[0]);
  std::string b;
  candidates.Add(a);
  if (withSep) {
    b = Trim(seps[0] + a);
    candidates.Add(b);
  }
  for (int i = 1; i < n; ++i) {
    if (seps[i] != " ") {
      candidates.Add(Trim(a + seps[i]));
      if (withSep) candidates.Add(Trim(b + seps[i]));
    }
    if (i < maxWords && !words[i].empty()) {
      const std::string next = seps[i] + ZuvToYe(words[i]);
      a = Trim(a + next);
      candidates.Add(a);
      if (withSep) {
        b = Trim(b + next);
        candidates.Add(b);
      }
    }
  }

  bool anyYe = false;
  for (int i = 0; i < n && !anyYe; ++i)
    anyYe = HasYeOrZuv(words[i]);
  // Nothing to decide, and no combination could decide anything.
  if (!anyYe) return;

  const int k = FindCombination(candidates, WordBuffer.Verdicts);
  // A verdict from a find for an earlier word stays valid with that find's index.
  CombiVerdict = WordBuffer.Verdicts[0];
  if (k >= 0) CombiIndex = k;
  ProcessWord(WordBuffer.Positions[0], words[0], stop);
}

int TZuvEngine::FindCombination(TStringBuffer& candidates, TIntegerBuffer& verdicts) {
  LastCombiIndex = -1;
  int idx = -1;
  // Item 0, the bare word, is never looked up.
  for (int j = candidates.Count() - 1; j >= 1 && idx < 0; --j) {
    idx = FindCombiWordForm(candidates[j]);
    // Without digits the marker form is the phrase itself, already searched.
    if (idx < 0 && HasAsciiDigit(candidates[j]))
      idx = FindCombiWordForm(DigitsToMarker(candidates[j]));
  }
  if (idx < 0) return -1;
  LastCombiIndex = idx;
  LastCombiKey = combiDic_.YeTexts[idx];
  const int wordCount = combiDic_.WordCounts[idx];
  const uint16_t mask = static_cast<uint16_t>(combiDic_.ZuvMasks[idx] & 0xFFFF);
  for (int p = 0; p < verdicts.Count(); ++p)
    verdicts.SetItem(p, p < wordCount ? GetBit(mask, static_cast<uint16_t>(p)) + 1 : lcNone);
  return idx;
}

}  // namespace zuv
