// Line ends of text files: CR LF, LF and CR all end a line when a file is read; the system
// writes and holds CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuv {

// The text with every CR LF, lone LF and lone CR turned into CR LF.
std::string ToCrLf(std::string_view text);
// The lines of a text, without their line ends; a text that ends with a line end has no
// empty last line, and "" has none.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace zuv
