// Base entries of the spelling dictionary ("word/FLAGS", one a line, as aspell dumps its
// word list) and the hand-made word lists beside it (items "word" or "word/FLAGS",
// separated by blanks, "#" starting a comment). All texts Windows-1251.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuv::dicbuild {

struct TWordEntry {
  std::string Word;
  std::string Flags;  // flag letters, possibly none
};

std::vector<TWordEntry> ReadBaseEntries(std::string_view text);
std::vector<TWordEntry> ReadWordList(std::string_view text);

}  // namespace zuv::dicbuild
