#include "tools/combibuild/PhraseCheck.h"

#include <algorithm>
#include <numeric>

#include "core/CombiDic.h"
#include "core/DicOrder.h"
#include "core/Letters.h"
#include "core/LineBreaks.h"
#include "core/WordBuffer.h"

namespace zuv::combibuild {
namespace {

struct TTextWord {
  std::string Sep;   // the separator before the word, blank runs collapsed
  std::string Word;  // empty for the end of the text, which carries the last separator
  int Line = 0;      // 0-based line of the true text
};

std::vector<TTextWord> CutIntoWords(std::string_view text) {
  std::vector<TTextWord> words;
  std::string word, sep = " ";
  int lineNumber = 0;
  auto take = [&](int line) {
    words.push_back({CollapseBlanks(sep), word, line});
    word.clear();
  };
  ForEachLine(text, [&](std::string_view line) {
    for (const char c : line) {
      if (IsRussianLetter(static_cast<unsigned char>(c))) {
        word += c;
      } else if (!word.empty()) {
        take(lineNumber);
        sep.assign(1, c);
      } else {
        sep += c;
      }
    }
    if (!word.empty()) {
      take(lineNumber);
      sep.assign(1, ' ');
    }
    ++lineNumber;
  });
  take(lineNumber);
  return words;
}

std::string TrimControls(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ')
    ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
    --last;
  return text.substr(first, last - first);
}

// The phrases the word window tries for the word at i, each with its number of words: the
// words from i on, up to wordsBufferLength of them, each time with and without the separator
// before word i and after the last word (a single space is no separator of its own there).
std::vector<std::pair<std::string, int>> PhrasesAt(const std::vector<TTextWord>& words, size_t i,
                                                   int wordsBufferLength) {
  std::vector<std::pair<std::string, int>> phrases;
  const std::string& lead = words[i].Sep;
  std::string body;
  for (int n = 1; n <= wordsBufferLength && i + n <= words.size(); ++n) {
    const TTextWord& last = words[i + n - 1];
    if (last.Word.empty()) break;
    body += (n > 1 ? last.Sep : std::string()) + ZuvToYe(last.Word);
    std::vector<std::string> forms = {body};
    if (i + n < words.size() && words[i + n].Sep != " ") forms.push_back(body + words[i + n].Sep);
    if (lead != " ") {
      const size_t count = forms.size();
      for (size_t f = 0; f < count; ++f)
        forms.push_back(lead + forms[f]);
    }
    for (const std::string& form : forms)
      phrases.emplace_back(TrimControls(form), n);
  }
  return phrases;
}

}  // namespace

std::vector<TPhraseUse> CheckPhrases(const std::vector<std::string>& phrases,
                                     std::string_view truth, int wordsBufferLength) {
  // The keys in the dictionary's order, so that its own search finds them.
  std::vector<int> order(phrases.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<std::string> keys;
  for (const std::string& phrase : phrases)
    keys.push_back(ZuvToYe(phrase));
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return CompareWords(keys[a], keys[b]) < 0; });
  TStringVector sortedKeys;
  for (const int p : order)
    sortedKeys.push_back(keys[p]);

  const std::vector<std::string> lines = SplitLines(truth);
  const std::vector<TTextWord> words = CutIntoWords(truth);
  std::vector<TPhraseUse> uses(phrases.size());
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i].Word.empty()) continue;
    for (const auto& [form, wordCount] : PhrasesAt(words, i, wordsBufferLength)) {
      int found = FindWordForm(sortedKeys, form);
      if (found < 0) found = FindWordForm(sortedKeys, DigitsToMarker(form));
      if (found < 0) continue;
      const int p = order[found];
      const TCombiWordsInfo info = AnalyzeCombiWords(phrases[p]);
      bool agrees = true;
      for (int k = 0; k < wordCount; ++k)
        agrees = agrees && HasZuv(words[i + k].Word) == (((info.ZuvMask >> k) & 1) != 0);
      TPhraseUse& use = uses[p];
      if (agrees) {
        ++use.Agreeing;
      } else if (use.Contradicting++ == 0) {
        use.Example = lines[words[i].Line];
      }
    }
  }
  return uses;
}

}  // namespace zuv::combibuild
