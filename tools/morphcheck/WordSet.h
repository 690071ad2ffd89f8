// A set of words looked up as the dictionary looks them up: as they stand or in small letters
// (a form at the start of a sentence).
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zuv::morphcheck {

class TWordSet {
 public:
  TWordSet() = default;
  explicit TWordSet(const std::vector<std::string>& words) : words_(words.begin(), words.end()) {}
  void Add(std::string word) { words_.insert(std::move(word)); }
  bool Contains(const std::string& word) const;
  size_t Size() const { return words_.size(); }

 private:
  std::unordered_set<std::string> words_;
};

// The word forms of a main dictionary file's text, in file order: its lines less comments and
// rules, each without its "?".
std::vector<std::string> ZuvForms(std::string_view dicText);

// Words separated by blanks or line breaks, as aspell expands its list.
TWordSet BlankSeparatedWords(std::string_view text);

}  // namespace zuv::morphcheck
