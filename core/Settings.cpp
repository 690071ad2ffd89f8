/*
 * Storage of the settings declared in the header, each starting at its default.
 */
#include "core/Settings.h"

namespace zuv {

int LinesBelow = kDefaultLinesBelow;
int ContextAddLetters = kDefaultContextAddLetters;
bool CombiLog = false;
std::string CombiLogFile = "combi.log";

}  // namespace zuv
