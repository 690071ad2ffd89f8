// Resetting what the program counts: the run counters of the status-line summary and the
// per-entry counters of both dictionaries ("Обнулить статистику", and at start-up), and the
// always-choices of the main dictionary.
#pragma once

#include "core/CombiDic.h"
#include "core/Dic.h"
#include "core/Engine.h"

namespace zuv {

// The engine's letter counts through its setters (they refresh the summary), the asked and
// combination counts, then every word form's, rule's and combination's counters.
void ResetStatistics(TZuvEngine& engine, TDic& dic, TCombiWordsDic& combiDic);
// Forgets every "always е" and "always ё" answer.
void ClearAlwaysChoices(TDic& dic);

}  // namespace zuv
