// The built-in test's script: the expected lines, the scripted answers and the lines that
// end a pass. Empty and unused outside testing mode.
#pragma once

#include "core/DicOrder.h"
#include "core/MyLists.h"

namespace zuv {

struct TTestScript {
  // Questions are answered from TestAnswers while answers are left, and a pass ends after
  // the line in TestSections[TestSectionIndex].
  bool UseTestAnswers = false;
  TStringVector TestExpected;  // expected text of each editor line
  TShortIntList TestAnswers;   // in the order the engine asks: 1 ё, 0 е
  int TestAnswerIndex = 0;
  TShortIntList TestSections;  // line indexes that end a pass
  int TestSectionIndex = 0;
};

}  // namespace zuv
