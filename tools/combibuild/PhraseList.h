// The hand-made list of combinations (Windows-1251): one phrase a line as it stands in running
// text, its words written with ё where they take it and with the separators it needs; "/-"
// after a phrase marks it refused, and "#" starts a comment, which for a refused phrase says
// why.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuv::combibuild {

struct TPhrase {
  std::string Text;  // as the combination dictionary writes it
  bool Refused = false;
  std::string Reason;  // the comment of the line
  int Line = 0;        // 1-based, for messages
};

// False with a message at the first line that would not make a sound combination: no word, a
// single bare word, more than wordsBufferLength words, no word with е or ё (it would decide
// nothing), blanks that are not single spaces, a refused phrase without its reason, or a key
// that an earlier line already has.
bool ReadPhraseList(std::string_view text, int wordsBufferLength, std::vector<TPhrase>& phrases,
                    std::string& error);

}  // namespace zuv::combibuild
