/*
 * Defines the program-wide globals, with an empty settings path and both flags false.
 */
#include "editor/ProgramState.h"

namespace zuv {

std::string IniPath;
std::string CurrentFileName;
bool TestingMode = false;
bool ToDockAskForm = false;

}  // namespace zuv
