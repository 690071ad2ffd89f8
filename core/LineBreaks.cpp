/*
 * Turns every line end into CR LF, splits text into lines through ForEachLine and counts line
 * ends; in each, CR LF, a lone LF and a lone CR are one line end.
 */
#include "core/LineBreaks.h"

namespace zuv {

std::string ToCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      // The LF after a CR belongs to the same break, so "a\r\nb" gives one CR LF, not two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

int64_t CountLineBreaks(std::string_view text) {
  int64_t breaks = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR counts only when no LF follows it, so CR LF is counted once, at its LF.
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
      ++breaks;
  }
  return breaks;
}

}  // namespace zuv
