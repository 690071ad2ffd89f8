// The builder's report on a main dictionary file, today's and the one it writes, side by side:
// how its forms stand against the second word list and what its rules do to the е-words of
// both lists.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "tools/dicbuild/SecondList.h"
#include "tools/dicbuild/ZuvList.h"

namespace zuv::dicbuild {

// The word and rule lines of a zuv.dat, in file order.
TZuvList ParseZuvDat(std::string_view bytes);

struct TDicReport {
  int Forms = 0;
  int Asked = 0;
  int Rules = 0;
  // Sure forms whose е-spelling the second list knows, with every lemma of it judged or not.
  int SecondJudged = 0;
  int SecondUnjudged = 0;
  // е-words of either list (not found as a form) that some rule turns into no known ё-form.
  int RuleChanges = 0;
  std::vector<std::string> RuleChangeExamples;  // "е-word -> result", every one
  // The same of words whose lemma is judged only that list's spelling without ё.
  int RuleChangesOfSpellings = 0;
};

// ye: aspell-ru's е-words (small letters).
TDicReport ReportOn(const TZuvList& dic, const std::unordered_set<std::string>& ye,
                    const TSecondList& second, const TSecondVerdicts& verdicts);

// Forms (with their "?") of one list that the other lacks.
std::vector<std::string> FormsNotIn(const TZuvList& list, const TZuvList& other);

}  // namespace zuv::dicbuild
