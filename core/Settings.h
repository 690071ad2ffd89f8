// The numeric and file settings the engine reads. The settings file code of the main window
// fills them at start; these are the program's defaults. (The word window's size,
// WordBufferSize, lives with the buffers in MyLists.h.)
#pragma once

#include <string>

namespace zuv {

// A question scrolls so that this many lines stay in view below the word.
extern int LinesBelow;
// Characters of text shown before and after the asked word.
extern int ContextAddLetters;
// Append the key of each combination that decided a word to CombiLogFile.
extern bool CombiLog;
// The log's name: "combi.log" in the program directory, which the window sets at start.
extern std::string CombiLogFile;

constexpr int kDefaultLinesBelow = 2;
constexpr int kDefaultContextAddLetters = 20;

}  // namespace zuv
