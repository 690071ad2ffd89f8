// Settings of the main window that live between the settings file and the windows (the
// engine's own settings are in the core). Filled by the settings code at start.
#pragma once

#include <string>

namespace zuv {

// Hot-key characters of the answers е, ё, always е, always ё (at most four).
extern std::string ButtonHotKeys;
constexpr const char* kDefaultButtonHotKeys = "1234";
// Folder of the last text opened or saved; the open dialog starts there.
extern std::string TextDirectory;
// Kept in the settings file for the floating question; nothing else reads it.
extern int FloatingAskFormYShift;
constexpr int kDefaultFloatingAskFormYShift = 32;

}  // namespace zuv
