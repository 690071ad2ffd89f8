// The suffix rules of a spelling dictionary's affix file (the format aspell and myspell
// read: "SFX flag strip add condition" lines) and their use on a base word.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::dicbuild {

// One position of a rule's condition: a letter, "." or a bracket class ("[абв]", "[^абв]").
struct TConditionChar {
  std::string Letters;  // the letters named; empty with Negated for "."
  bool Negated = false;
  bool Matches(unsigned char c) const;
};

struct TSuffixRule {
  std::string Strip;  // taken off the end of the base word ("0" in the file: nothing)
  std::string Add;    // put on instead
  std::vector<TConditionChar> Condition;  // matched against the end of the base word
  std::string Text;                       // the rule as written, for messages
  bool Applies(std::string_view word) const;
  // The form the rule makes of word; only called when Applies(word).
  std::string Apply(std::string_view word) const;
};

// The rules of each flag letter, in file order.
using TAffixTable = std::map<char, std::vector<TSuffixRule>>;

// Reads the affix file's text. False with a message in error for a line it cannot take:
// a prefix rule (the source has none, and the expansion knows only suffixes) or a malformed
// rule or condition.
bool ReadAffixTable(std::string_view text, TAffixTable& table, std::string& error);

}  // namespace zuv::dicbuild
