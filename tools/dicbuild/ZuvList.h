// Making the list of the main dictionary from the spelling dictionary: every word form it
// writes with ё, and for each whether its е-spelling is a word of its own (then the program
// asks where the form occurs).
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
};

struct TZuvLine {
  std::string Word;  // with ё, with its own capitals
  bool Ask = false;
};

struct TZuvFigures {
  int Entries = 0;
  int YeTableRules = 0;   // rules of the е-table only, left out
  int CopyEntries = 0;    // е-copies of ё-entries, left out of the е-words
  int Abbreviations = 0;  // entries with a capital after the first letter, left out
  int TwoPlacements = 0;  // ё-forms dropped for another placement of ё under the same key
  int Forms = 0;
  int Asked = 0;
};

// The lines in dictionary order of their keys (CompareWords of ZuvToYe), no two keys equal.
std::vector<TZuvLine> BuildZuvList(const TZuvSource& source, TZuvFigures& figures);

}  // namespace zuv::dicbuild
