// Loading the main dictionary file, with its order, letter and ё checks.
#pragma once

#include <string>

#include "core/Dic.h"
#include "core/EngineHost.h"

namespace zuv {

// The program's main dictionary and the file it comes from (a full path; "***" names the
// built-in test dictionary, which is not read from a file).
extern TDic Dic;
extern std::string DictionaryFile;

// Empties dic, then fills it from dictionaryFile. Problems in the file never stop the
// loading: the first order break and the first bad line (or, without bad lines, the first
// line without ё) are shown afterwards, as is a file without a single entry. A missing file
// empties dictionaryFile.
void ReadDic(TDic& dic, std::string& dictionaryFile, TEngineHost& host);

}  // namespace zuv
