// Checks combinations against a true text (one with every ё written): each phrase is looked
// for wherever the pass's word window could find it, and each occurrence either writes its
// words as the true text does or is a counter-example.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuv::combibuild {

struct TPhraseUse {
  int Agreeing = 0;       // occurrences whose words the true text writes as the phrase does
  int Contradicting = 0;  // occurrences where a word takes the other letter
  std::string Example;    // the true text's first line with a counter-example
};

// One result per phrase, in the phrases' order. The text is cut into words and separators as
// the pass cuts it (blank runs as one space, a line break after a word as one blank), and a
// phrase is found at a word as the word window finds it: with or without the separator before
// that word, with or without the separator after its last word, its numbers as "\0", and
// capitals as the dictionary's search allows them.
std::vector<TPhraseUse> CheckPhrases(const std::vector<std::string>& phrases,
                                     std::string_view truth, int wordsBufferLength);

}  // namespace zuv::combibuild
