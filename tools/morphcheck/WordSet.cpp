/*
 * Implements the case-tolerant word set, and the two readers that fill it or a list: the forms of
 * a main dictionary text and the blank-separated words of an expanded aspell list.
 */
#include "tools/morphcheck/WordSet.h"

#include "core/Letters.h"
#include "core/LineBreaks.h"

namespace zuv::morphcheck {

bool TWordSet::Contains(const std::string& word) const {
  // The exact spelling is tried first and then the small-letter one, so a capitalised form at the
  // start of a sentence still matches a stored small-letter word.
  return words_.count(word) > 0 || words_.count(LowerCaseWord(word)) > 0;
}

std::vector<std::string> ZuvForms(std::string_view dicText) {
  std::vector<std::string> forms;
  ForEachLine(dicText, [&forms](std::string_view line) {
    if (line.empty() || IsCommentLine(line) || IsRuleLine(line)) return;
    // The trailing "?" that marks an asked form is dropped, so the form compares equal to its
    // spelling in other lists.
    if (line.back() == '?') line.remove_suffix(1);
    forms.emplace_back(line);
  });
  return forms;
}

TWordSet BlankSeparatedWords(std::string_view text) {
  TWordSet words;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of(" \t\r\n", start);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > start) words.Add(std::string(text.substr(start, stop - start)));
    // Consecutive separators give empty spans, which the stop > start check skips; after the last
    // word, start passes the end and the loop stops.
    start = stop + 1;
  }
  return words;
}

}  // namespace zuv::morphcheck
