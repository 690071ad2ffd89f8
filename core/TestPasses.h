// The built-in test's eight passes over the test text and the comparison of the result
// with the expected lines. The window's command runs it and shows the outcome.
#pragma once

#include <functional>

#include "core/EditorPane.h"
#include "core/TestScript.h"

namespace zuv {

// Runs the first pass from the start of the text, then the seven one-line passes, each from
// the line after its test section with its option marks changed first. runFromCaret starts
// one pass at the caret, as the command "Ёфицировать с текущей позиции" does. Then selects
// the first line that differs from the expected text and empties TestExpected (the test is
// used up). Gives that line's index, -1 when every line matches.
int RunTestPasses(TEditorPane& editor, TTestScript& script,
                  const std::function<void()>& runFromCaret);

// Index of the first editor line that differs from its expected text, byte for byte (a
// missing line reads as empty); -1 when none does.
int FirstFailingTestLine(const TEditorPane& editor, const TStringVector& expected);

}  // namespace zuv
