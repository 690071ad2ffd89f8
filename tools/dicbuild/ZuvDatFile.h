// The text of the main dictionary file: the "#" header, then one word form a line with "?"
// where the user is asked and the rules among them, in the dictionary editor's order;
// Windows-1251, CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/dicbuild/ZuvList.h"

namespace zuv::dicbuild {

// False with a message when the file would not load cleanly: a header line that is no
// comment, a form or stem that is not all Russian letters or has no ё, a key that does not
// sort strictly after the one before it (checked with the loader's own comparison), or a line
// out of the dictionary editor's order.
// Appends the header's lines with CR LF; false with a message when one is no comment.
bool AppendCommentHeader(std::string_view header, std::string& bytes, std::string& error);

bool FormatZuvDat(std::string_view header, const TZuvList& list, std::string& bytes,
                  std::string& error);

}  // namespace zuv::dicbuild
