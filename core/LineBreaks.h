// Line ends of text files: CR LF, LF and CR all end a line when a file is read; the system
// writes and holds CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

// The text with every CR LF, lone LF and lone CR turned into CR LF.
std::string ToCrLf(std::string_view text);
// Calls onLine with each line of a text, without its line end, as a view into the text;
// CR LF, a lone LF and a lone CR each end a line. A text that ends with a line end has no
// empty last line, and "" has none.
template <typename LineFunc>
void ForEachLine(std::string_view text, LineFunc&& onLine) {
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      onLine(text.substr(start));
      return;
    }
    onLine(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

inline bool EndsWithLineBreak(std::string_view text) {
  return !text.empty() && (text.back() == '\r' || text.back() == '\n');
}

// The line ends of a text: CR LF, lone LF and lone CR count one each.
int64_t CountLineBreaks(std::string_view text);

// The lines of a text as ForEachLine gives them.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace zuv
