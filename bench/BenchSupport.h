// What the benchmarks share: a host that shows nothing, and generated dictionary lines.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/DicOrder.h"
#include "core/SilentHost.h"

namespace zuv {

// Distinct words of Russian letters with one ё each, in dictionary order, as file lines.
inline std::vector<std::string> GeneratedWords(int count) {
  const std::string letters = "абвгдежзийклмнопрстуфхцчшщыьэюя";
  std::vector<std::string> words;
  words.reserve(count);
  for (int i = 0; i < count; ++i) {
    std::string word = "ё";
    for (int n = i; n > 0 || word.size() < 4; n /= static_cast<int>(letters.size()))
      word += letters[n % letters.size()];
    words.push_back(i % 7 == 0 ? word + "?" : word);
  }
  std::sort(words.begin(), words.end(),
            [](const std::string& a, const std::string& b) { return CompareWords(a, b) < 0; });
  return words;
}

}  // namespace zuv
