// The word-form generator: rules that fit the end of a word, and the forms a rule gives by
// cutting letters off the word's end and appending each of its endings. Plain C++ on
// Windows-1251 texts, no window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/MyLists.h"

namespace zuv {

// One entry per accepted rule line, in file order; the four lists run in parallel.
struct TMorphRules {
  std::vector<std::string> Labels;  // section name + " (" + rule name + ")"
  std::vector<std::string> Patterns;
  TIntegerList CutLengths;
  std::vector<std::string> Endings;  // separated by ","

  int Count() const { return static_cast<int>(Patterns.size()); }
};

// The longest line the reader takes. The delivered rules are under 200 bytes a line; a line
// of many kilobytes is damage, and its label or forms would flood the word-form dialog.
constexpr size_t kMaxMorphLineLength = 4096;

// Builds the tables from the lines of a rule file: "#" comments and empty lines are
// skipped, "=" lines name the section of the rules after them, every other line is
// name:pattern:cut:endings. A line without three ":", with a cut that is not a whole number
// of at least 0, or longer than kMaxMorphLineLength is skipped. Gives the index of the first
// line that cannot be a rule (one of those, or a rule whose pattern has a "[" that closes no
// set, which is kept with that "[" as a character), -1 when there is none; lines of blanks
// only count as empty.
int ParseMorphRules(const std::vector<std::string>& lines, TMorphRules& rules);

// Whether the pattern fits the end of the word, both read from the right. An element is one
// character or a set "[...]" of literal characters; a "[" that closes no set is a character.
// count receives the number of elements compared.
bool MatchMorphPattern(std::string_view word, std::string_view pattern, int& count);

// Inserts every rule that fits the word into the three lists: a rule goes in front of the
// first earlier result whose cut length is below the rule's match count, else at the end.
// A rule that would cut more letters than the word has fits no such word. The lists are not
// cleared.
void FindMorphRules(const TMorphRules& rules, std::string_view word,
                    std::vector<std::string>& foundEndings, std::vector<std::string>& foundLabels,
                    TIntegerList& foundCutLengths);

// The forms of the word for one rule: the word less its last cutLength letters (the whole
// word when the cut exceeds its length) followed by each ending.
void GenerateWordForms(std::string_view word, std::vector<std::string>& forms,
                       std::string_view endings, int cutLength);

// Clears forms and adds stem + each piece of the endings split at every ",", empty pieces
// included.
void ExpandEndings(std::string_view stem, std::string_view endings,
                   std::vector<std::string>& forms);

}  // namespace zuv
