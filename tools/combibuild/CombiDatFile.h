// The text of the combination dictionary file: the "#" header, then the phrases in the order
// of their keys, which the loader checks; Windows-1251, CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuv::combibuild {

// False with a message when a header line is no comment.
bool FormatCombiDat(std::string_view header, std::vector<std::string> phrases, std::string& bytes,
                    std::string& error);

}  // namespace zuv::combibuild
