/*
 * Reads the SFX lines of an affix file into rules keyed by their flag letter and applies those
 * rules to base words. Each line is cut at blanks. Blank lines, comments and settings other than
 * SFX are passed over, PFX lines are refused, and a flag's four-field header line is skipped. A
 * rule line's condition field becomes one TConditionChar per matched letter position. Applies
 * checks those positions and the strip against the end of a word, and then Apply swaps Strip for
 * Add.
 */
#include "tools/dicbuild/AffixTable.h"

#include <sstream>

#include "core/DicFile.h"

namespace zuv::dicbuild {
namespace {

// Stream extraction cuts at any run of blanks and tabs; fields after the condition are kept but no
// caller below reads them.
std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::istringstream in{std::string(line)};
  for (std::string field; in >> field;)
    fields.push_back(field);
  return fields;
}

// One entry per letter position: "[^ab]c" gives a negated class of a and b, then the letter c. A
// "." alone clears the condition so every word fits, while "." inside a pattern is a negated empty
// set, which matches any letter. An unclosed "[" or a stray "]" fails.
bool ParseCondition(std::string_view text, std::vector<TConditionChar>& condition) {
  condition.clear();
  if (text == ".") return true;  // no condition at all
  for (size_t i = 0; i < text.size(); ++i) {
    TConditionChar c;
    if (text[i] == '.') {
      c.Negated = true;
    } else if (text[i] == '[') {
      const size_t close = text.find(']', i);
      if (close == std::string_view::npos) return false;
      size_t first = i + 1;
      if (first < close && text[first] == '^') {
        c.Negated = true;
        ++first;
      }
      c.Letters = std::string(text.substr(first, close - first));
      i = close;
    } else if (text[i] == ']') {
      return false;
    } else {
      c.Letters = std::string(1, text[i]);
    }
    condition.push_back(std::move(c));
  }
  return true;
}

// The file writes "0" for an empty strip or add field.
std::string Empty0(const std::string& field) {
  return field == "0" ? std::string() : field;
}

}  // namespace

// Negated flips the membership test, so an empty negated set matches every byte.
bool TConditionChar::Matches(unsigned char c) const {
  return (Letters.find(static_cast<char>(c)) != std::string::npos) != Negated;
}

bool TSuffixRule::Applies(std::string_view word) const {
  // As aspell expands: something of the base word must stay before the strip.
  if (word.size() <= Strip.size() || word.size() < Condition.size()) return false;
  if (word.substr(word.size() - Strip.size()) != Strip) return false;
  // The condition is aligned to the word's end and may cover the stripped letters: "[^a]c" on
  // "bbc" checks 'b' and then 'c'.
  const size_t start = word.size() - Condition.size();
  for (size_t i = 0; i < Condition.size(); ++i)
    if (!Condition[i].Matches(static_cast<unsigned char>(word[start + i]))) return false;
  return true;
}

std::string TSuffixRule::Apply(std::string_view word) const {
  return std::string(word.substr(0, word.size() - Strip.size())) + Add;
}

bool ReadAffixTable(std::string_view text, TAffixTable& table, std::string& error) {
  table.clear();
  error.clear();
  int lineNumber = 0;
  ForEachLine(text, [&](std::string_view line) {
    ++lineNumber;
    if (!error.empty()) return;
    const std::vector<std::string> f = SplitFields(line);
    // SplitFields never yields an empty field, so f[0][0] exists; a first field starting with "#"
    // makes a comment line.
    if (f.empty() || f[0][0] == '#') return;
    const std::string where = "affix line " + std::to_string(lineNumber);
    if (f[0] == "PFX") {
      error = where + ": prefix rules are not supported";
      return;
    }
    if (f[0] != "SFX") return;  // other settings of the file do not change the forms
    if (f.size() < 4 || f[1].size() != 1) {
      error = where + ": a rule names one flag letter";
      return;
    }
    // A line like "SFX A Y 3" carries only the cross-product flag and the rule count, which the
    // reader does not use.
    if (f.size() == 4) return;  // the flag's header line: cross product and rule count
    TSuffixRule rule;
    rule.Strip = Empty0(f[2]);
    rule.Add = Empty0(f[3]);
    rule.Text = std::string(line);
    // At least five fields are present here, so f[4] exists.
    if (!ParseCondition(f[4], rule.Condition)) {
      error = where + ": malformed condition " + f[4];
      return;
    }
    // The map makes the flag's list on its first rule and keeps the rules in file order.
    table[f[1][0]].push_back(std::move(rule));
  });
  return error.empty();
}

}  // namespace zuv::dicbuild
