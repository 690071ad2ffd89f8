// Program-wide state of zuv that several windows read: where the program lives, the
// settings file, the text in the editor and the testing mode.
#pragma once

#include <string>

namespace zuv {

// The settings file's name inside the program directory.
constexpr const char* kIniFileName = "zuv.ini";

extern std::string IniPath;
// The text in the editor as opened or last saved; '' when none. Before the first idle
// moment it names the text to open.
extern std::string CurrentFileName;
// Started with "/t": built-in test text and dictionaries, no settings file.
extern bool TestingMode;
// Questions go to the panel docked in the main window instead of the dialog.
extern bool ToDockAskForm;

}  // namespace zuv
