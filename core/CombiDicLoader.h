// Loading the combination dictionary file.
#pragma once

#include <string>

#include "core/CombiDic.h"
#include "core/EngineHost.h"

namespace zuv {

// The program's combination dictionary and its file (a full path, empty when none;
// "***" names the built-in test combinations, which are not read from a file).
extern TCombiWordsDic CombiDic;
extern std::string CombiDictionaryFile;

// Boxes for single bad lines (too long, out of order) while reading; past them, one box
// after reading counts the rest. A UTF-8 file gets its warning and no box per line.
constexpr int kCombiLineBoxes = 5;

// Without a file name only unchecks CombiWords1 (dic is left as it is). Otherwise empties
// dic and fills it from the file; lines of one bare word are not loaded, and the first of
// them is reported after reading. A missing file empties combiDictionaryFile.
void ReadCombiDic(TCombiWordsDic& dic, std::string& combiDictionaryFile, TEngineHost& host);

}  // namespace zuv
