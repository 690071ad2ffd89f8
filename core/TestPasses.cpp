#include "core/TestPasses.h"

#include "core/EngineOptions.h"

namespace zuv {
namespace {

// The option marks changed before each one-line pass, in the order of the passes.
void SetPassOptions(int pass) {
  TEngineOptions& o = EngineOptions;
  switch (pass) {
    case 0:  // words written with ё are not examined
      o.CheckZuv1 = false;
      break;
    case 1:  // only the unconditional replacements
      o.CheckZuv1 = true;
      o.NoVarOnly1 = true;
      break;
    case 2:  // only the questions
      o.NoVarOnly1 = false;
      o.VarOnly1 = true;
      break;
    case 3:  // without combination analysis
      o.VarOnly1 = false;
      o.CombiWords1 = false;
      break;
    case 4:
      o.AlwaysAsk1 = true;
      break;
    case 5:
      o.AlwaysAsk1 = false;
      break;
    case 6:  // the scan stops at the embedded data
      o.FBFormat1 = true;
      break;
  }
}

constexpr int kOneLinePasses = 7;

}  // namespace

int RunTestPasses(TEditorPane& editor, TTestScript& script,
                  const std::function<void()>& runFromCaret) {
  script.TestAnswerIndex = 0;
  script.TestSectionIndex = 0;
  editor.SetSelStart(0);
  runFromCaret();
  for (int k = 0; k < kOneLinePasses && k < script.TestSections.Count(); ++k) {
    editor.SetSelStart(editor.LineIndex(script.TestSections[k] + 1));
    SetPassOptions(k);
    runFromCaret();
  }
  const int failing = FirstFailingTestLine(editor, script.TestExpected);
  if (failing >= 0) {
    editor.SetSelStart(editor.LineIndex(failing));
    editor.SetSelLength(static_cast<int>(editor.Line(failing).size()));
  }
  script.TestExpected.clear();
  return failing;
}

int FirstFailingTestLine(const TEditorPane& editor, const TStringVector& expected) {
  for (size_t i = 0; i < expected.size(); ++i)
    if (editor.Line(static_cast<int>(i)) != expected[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace zuv
