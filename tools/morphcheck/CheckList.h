// The word list the rule check runs on without aspell-ru (tools/check-morphs.sh writes it
// from aspell-ru and the measuring text): the words the collecting pass hands to the word
// window, the forms without ё the rules give and the е-spellings of their ё-forms that are no
// forms of zuv.dat, each marked as a word of aspell-ru or not, and the ё-forms checked by hand
// that aspell-ru lacks.
// Windows-1251, one word a line, "#" comments, "=" lines naming the section of the lines
// after them.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::morphcheck {

struct TCheckList {
  std::vector<std::string> Collected;  // in the order the pass met them
  std::set<std::string> YeWords;       // spellings without ё that are words
  std::set<std::string> NotYeWords;    // spellings without ё that are none
  std::set<std::string> ZuvWords;      // ё-forms of Russian grammar that zuv.dat lacks
};

// False with a message for a line outside the four sections.
bool ReadCheckList(std::string_view text, TCheckList& list, std::string& error);

// The file's text, header comment first, CR LF line ends.
std::string FormatCheckList(std::string_view header, const TCheckList& list);

}  // namespace zuv::morphcheck
