// The built-in test: a fixed text with the expected result of every line, the scripted
// answers to every question the engine asks, and the test dictionaries.
#pragma once

#include <string>

#include "core/CombiDic.h"
#include "core/Dic.h"
#include "core/EditorPane.h"
#include "core/EngineHost.h"
#include "core/TestScript.h"

namespace zuv {

// Sets the test's option marks, fills the editor with the 22 test lines (the «Еще» of
// line 14 green, 30 points, bold; caret at 0) and refills the script's three lists. The
// window itself then sets its width to 700, marks the text unmodified and read-only.
void BuildTestText(TEditorPane& editor, TTestScript& script);

// Fills the dictionary with the test rules and word forms; names it "***".
void ReadTestingDic(TDic& dic, std::string& dictionaryFile, TEngineHost& host);
// Fills the combination dictionary with the test combinations; names it "***".
void ReadTestingCombiDic(TCombiWordsDic& combiDic, std::string& combiDictionaryFile,
                         TEngineHost& host);

// The name of a built-in test dictionary.
inline constexpr const char* kTestDictionaryName = "***";

}  // namespace zuv
