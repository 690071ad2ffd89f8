// The commands of zuv-bench. Each prints its figures on standard output, its problems on
// standard error, and gives the program's exit code.
#pragma once

#include <string>

#include "bench/tool/BenchArgs.h"

namespace zuv {

// The arguments come in as the programs take theirs (platform/files/FileName.h): file names
// carried whole, whatever characters they hold. TextOfArg gives an argument that is a text
// (a word, a search) in Windows-1251.
std::string TextOfArg(const std::string& arg);
// A problem on standard error, in UTF-8, with the file names it holds whole.
void PrintProblem(const std::string& cp1251Text);

// restore: one pass per run over a text, on the in-memory or the Qt pane.
int RunRestoreCommand(const TBenchArgs& args, int& argc, char** argv);
// load: the main dictionary's loading with all its checks.
int RunLoadCommand(const TBenchArgs& args);
// dicedit: the dictionary editor's whole-file commands on the real window.
int RunDicEditCommand(const TBenchArgs& args, int& argc, char** argv);
// text: a generated true text and the same text with ё written as е.
int RunTextCommand(const TBenchArgs& args);
// find: presses of "find next" over a text in the main window's pane.
int RunFindCommand(const TBenchArgs& args, int& argc, char** argv);
// forms: the word-form rules of a rule file that fit a word, each with the forms it gives.
int RunFormsCommand(const TBenchArgs& args);
// score: precision, recall and questions of the sure-only pass and of the pass answered from
// the true text, both over the true text with every ё written as е.
int RunScoreCommand(const TBenchArgs& args);

// Opening a text in the shown Qt pane, switching word wrap on and off, the caret's blink and
// the way to the end, in seconds.
int RunWrapCommand(const TBenchArgs& args, int& argc, char** argv);
// Where a big text used to hold the window: the crossing into the pane's own layout (Enter,
// a paste, a font) and a key while a reopened text waits for its caret.
int RunCrossCommand(int& argc, char** argv);
// A paste of a text copied inside the program: how long the window does not answer, and the
// memory it takes.
int RunPasteCommand(const TBenchArgs& args, int& argc, char** argv);
// The file dialog opened on a folder of N files, and a click on each column's header.
int RunFolderCommand(const TBenchArgs& args, int& argc, char** argv);
// A pass with the caret following it and a font change over a text of many short lines.
int RunBigCommand(const TBenchArgs& args, int& argc, char** argv);

}  // namespace zuv
