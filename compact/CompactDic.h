// The dictionary of zuvmini: the main dictionary file's word forms and rules in nine plain
// parallel lists, in file order, lower case. The engine searches the keys by binary search
// in byte order, so the loader notes the first place where the file breaks that order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/DicOrder.h"
#include "core/MyLists.h"

namespace zuvmini {

struct TCompactDic {
  // One entry per word-form line.
  zuv::TStringVector YeWords;    // key: lower case, ё read as е
  zuv::TStringVector ZuvWords;   // lower case as written, without "?"
  zuv::TIntegerList WordAsk;     // 1: the line ended with "?"
  zuv::TIntegerList WordAnswer;  // last answer, a TLetterChoice; lcNone after loading
  // One entry per rule line.
  zuv::TStringVector RuleBodies;  // the stem, lower case, with its ё
  zuv::TStringVector RulePrefix;  // "*" when letters may precede the stem
  zuv::TStringVector RuleSuffix;  // "*" when letters may follow it
  zuv::TIntegerList RuleAsk;
  zuv::TIntegerList RuleAnswer;
};

// What loading found; each names only the first offender and stays empty when none was
// found. The lines are given lower-cased, as they were taken apart.
struct TLoadFindings {
  std::string OrderWord;  // the word form before the first break of the order
  std::string BadLine;    // the first line whose word or stem is not all Russian letters
  std::string NoZuvWord;  // the first line without ё
};

// Appends every word-form and rule line of a dictionary text (comments and empty lines
// skipped; CR LF, LF and CR end a line) and gives the findings.
TLoadFindings AddWordLists(TCompactDic& dic, std::string_view text);

// The error boxes the findings call for, the order break first; at most two.
std::vector<std::string> FindingMessages(const TLoadFindings& findings);
// "Словарь: N словоформ..., M правил..." for the status line.
std::string DictionarySizeText(int wordForms, int rules);
// The box of a dictionary file that does not exist.
std::string MissingDictionaryMessage(const std::string& name);

}  // namespace zuvmini
