// Making the main dictionary from the spelling dictionary: every word form it writes with ё,
// and for each whether its е-spelling is a word of its own (then the program asks where the
// form occurs); and rules for the forms Russian builds freely from listed ones.
#pragma once

#include <string>
#include <vector>

#include "tools/dicbuild/AffixTable.h"
#include "tools/dicbuild/WordEntries.h"

namespace zuv::dicbuild {

struct TZuvSource {
  TAffixTable Affixes;
  std::vector<TWordEntry> Entries;
  // Facts no test over the source can find (see the lists' own headers).
  std::vector<TWordEntry> Homographs;     // е-forms that are words although only copies hold them
  std::vector<TWordEntry> NotHomographs;  // е-forms that are only е-spellings of a ё-form
  std::vector<TWordEntry> NotWords;       // ё-forms the source makes that are no words
  // е-spellings of ё-forms that are common abbreviations: "word" asks the ё-form, "word/-"
  // leaves it out.
  std::vector<TWordEntry> Abbreviations;
};

struct TZuvLine {
  std::string Word;  // with ё, with its own capitals
  bool Ask = false;
};

// A rule line: the stem with ё, "*" before it when letters may stand before the stem, "*"
// after it when letters may follow.
struct TZuvRule {
  std::string Stem;
  bool Prefix = false;
  bool Suffix = false;
};

struct TZuvList {
  std::vector<TZuvLine> Words;  // in dictionary order of their keys, no two keys equal
  std::vector<TZuvRule> Rules;
};

struct TZuvFigures {
  int Entries = 0;
  int YeTableRules = 0;   // rules of the е-table only, left out
  int CopyEntries = 0;    // е-copies of ё-entries, left out of the е-words
  int Abbreviations = 0;  // entries with a capital after the first letter, left out
  int TwoPlacements = 0;  // ё-forms dropped for another placement of ё under the same key
  int Forms = 0;
  int Asked = 0;
  int ReflexiveYeForms = 0;  // е-forms of reflexives the source does not list (признается)
  int AskedAsVerbPair = 0;  // ё-forms asked only because of those (распознаётся)
  int AskedAsAbbreviation = 0;
  int LeftOutAsAbbreviation = 0;
  int RuleCandidates = 0;
  int Rules = 0;
  int RulesFittingYeWords = 0;               // refused: the stem fits an е-word that is a word
  int RulesCovered = 0;                      // left out: a shorter rule gives the same ё
  std::vector<std::string> RefusedExamples;  // "stem: е-word", a few
};

TZuvList BuildZuvList(const TZuvSource& source, TZuvFigures& figures);

}  // namespace zuv::dicbuild
