// What a question of the pass means for the windows that show it.
#pragma once

#include "core/EngineHost.h"

namespace zuv {

// The title over the answers: a strange ё, a probable е or ё, or the plain choice.
const char* AskTitle(const TQuestion& question);
// The always-answers are offered for a word form unless the word is probably written with е.
bool AlwaysOffered(const TQuestion& question);

}  // namespace zuv
