// Whether the main dictionary asks the user about a word, from its entries alone: the word
// form of the word's key or, when there is none, the first rule that fits it, as the engine
// looks a word up (core/EngineLookup.cpp), without the answers a run has collected.
#pragma once

#include <string_view>

#include "core/Dic.h"

namespace zuv {

// Only a word written with ё can be asked; its key is looked up.
bool DicAsksWord(const TDic& dic, std::string_view word);

}  // namespace zuv
