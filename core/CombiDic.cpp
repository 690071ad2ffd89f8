/*
 * Builds the combination dictionary one line at a time. Each entry is spread over five parallel
 * lists, and Clear, Reserve and AddCombiLine touch all five together, so index i stays one entry.
 */
#include "core/CombiDic.h"

#include <string>
#include <utility>

#include "core/Letters.h"

namespace zuv {

void TCombiWordsDic::Clear() {
  YeTexts.clear();
  ZuvTexts.clear();
  WordCounts.Clear();
  ZuvMasks.Clear();
  UseCounts.Clear();
}

void TCombiWordsDic::Reserve(int entries) {
  YeTexts.reserve(entries);
  ZuvTexts.reserve(entries);
  WordCounts.SetCapacity(entries);
  ZuvMasks.SetCapacity(entries);
  UseCounts.SetCapacity(entries);
}

TCombiWordsInfo AnalyzeCombiWords(std::string_view line) {
  constexpr int kMaskBits = 32;
  TCombiWordsInfo info;
  uint32_t mask = 0;
  bool inWord = false;
  // A word is a maximal run of Russian letters, judged byte by byte; any other byte ends the word.
  for (const char ch : line) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (!IsRussianLetter(c)) {
      inWord = false;
      continue;
    }
    if (!inWord) {
      inWord = true;
      ++info.WordCount;
    }
    const int k = info.WordCount - 1;
    // Any ё in a word sets that word's bit; "всё равно" gives WordCount 2 and mask 1. Words from
    // the 33rd on still count, but they set no bit.
    if (HasZuv(std::string_view(&ch, 1)) && k < kMaskBits) mask |= uint32_t{1} << k;
  }
  info.ZuvMask = static_cast<int32_t>(mask);
  return info;
}

std::string AddCombiLine(TCombiWordsDic& dic, std::string_view line) {
  const TCombiWordsInfo info = AnalyzeCombiWords(line);
  const int wordsBufferLength = WordBufferSize - 1;
  if (info.WordCount > wordsBufferLength)
    return "Слишком длинное словосочетание в СС: \"" + std::string(line) + "\"";
  std::string problem;
  std::string key = ZuvToYe(line);
  // The key is checked only against the last key added. An out-of-order line is still appended, so
  // the lists keep the file's order.
  if (dic.Count() > 0 && CompareWords(key, dic.YeTexts.back()) < 0)
    problem = "Порядок слов в СС нарушен словом \"" + std::string(line) + "\"";
  dic.WordCounts.Add(info.WordCount);
  dic.ZuvMasks.Add(info.ZuvMask);
  dic.UseCounts.Add(0);
  dic.YeTexts.push_back(std::move(key));
  dic.ZuvTexts.emplace_back(line);
  return problem;
}

void AddCombiEntry(TCombiWordsDic& dic, std::string_view line, TEngineHost& host) {
  if (const std::string problem = AddCombiLine(dic, line); !problem.empty())
    host.ShowError(problem);
}

}  // namespace zuv
