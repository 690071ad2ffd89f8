// Making the main dictionary from the spelling dictionary: every word form it writes with ё,
// and for each whether its е-spelling is a word of its own (then the program asks where the
// form occurs); and rules for the forms Russian builds freely from listed ones.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "core/RuleIndex.h"
#include "tools/dicbuild/AffixTable.h"
#include "tools/dicbuild/SecondList.h"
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
  // The second word list and the judgement of its lemmas whose е-forms spell a form of ours;
  // the list may be empty.
  TSecondList Second;
  TSecondVerdicts SecondVerdicts;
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
  // Forms whose е-spelling the second list knows, not asked for another reason: asked, left
  // out or kept sure by the judgement of its lemmas, or not judged (kept sure).
  int SecondAsked = 0;
  int SecondLeftOut = 0;
  int SecondSure = 0;
  std::vector<std::string> SecondUnjudged;  // "ё-form: lemma ..." of the second list
  int RulesFittingSecondWords = 0;
  int FreeForms = 0;  // added: -остей, -ёмте, -ётесь, пере-, не- forms the source leaves out //
                      // refused: the stem turns a word of that list
  std::vector<std::string> RefusedBySecond;  // "stem: е-word", every one
};

// The engine's rule index over the rules, in their order.
TRuleIndex IndexOfRules(const std::vector<TZuvRule>& rules);

// yeWords, when given, receives the е-words of the source (small letters): the forms that are
// words of their own, as the list counts them to ask.
TZuvList BuildZuvList(const TZuvSource& source, TZuvFigures& figures,
                      std::unordered_set<std::string>* yeWords = nullptr);

}  // namespace zuv::dicbuild
