// zuv-bench, the project's measuring program: restoration speed on either pane, dictionary
// loading, the generated texts both are measured on, and a look at the word-form rules.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/tool/BenchCommands.h"
#include "platform/files/FileName.h"
#include "platform/pane/MemoryUse.h"

namespace {

// Printed to stderr after any problem with the command or its options; square brackets mark the
// options a command can go without.
constexpr const char* kUsage =
    "usage:\n"
    "  zuv-bench restore --dict FILE --text FILE [--combi FILE] [--pane memory|qt|qt-hidden]\n"
    "                    [--out FILE] [--runs N] [--answers-from TRUTH] [--program zuv|compact]\n"
    "                    [--rules with|without|both]\n"
    "  zuv-bench load --dict FILE [--runs N]\n"
    "  zuv-bench dicedit --dict FILE [--lines N] [--runs N]\n"
    "  zuv-bench text --dict FILE --mb N [--seed S] [--dict-percent P] --truth FILE\n"
    "                 --out FILE\n"
    "  zuv-bench find --text FILE --find TEXT [--mode plain|regexp] [--runs N]\n"
    "  zuv-bench forms --rules FILE --word WORD\n"
    "  zuv-bench score --dict FILE --truth FILE [--combi FILE] [--details N]\n"
    "  zuv-bench wrap --text FILE [--runs N]\n"
    "  zuv-bench cross\n"
    "  zuv-bench paste --lines N [--mode plain|rtf]\n"
    "  zuv-bench folder --files N\n"
    "  zuv-bench big --lines N [--dict FILE] [--step pass|font|both]\n";

// Each command's allowed option names, as the usage writes them after "--"; only the list matching
// the command is given to ParseBenchArgs.
const std::vector<std::string> kRestoreOptions = {"dict", "text",         "combi",   "pane", "out",
                                                  "runs", "answers-from", "program", "rules"};
const std::vector<std::string> kLoadOptions = {"dict", "runs"};
const std::vector<std::string> kDicEditOptions = {"dict", "lines", "runs"};
const std::vector<std::string> kFindOptions = {"text", "find", "mode", "runs"};
const std::vector<std::string> kScoreOptions = {"dict", "truth", "combi", "details"};
const std::vector<std::string> kWrapOptions = {"text", "runs"};
// An empty list: cross is given no options.
const std::vector<std::string> kCrossOptions = {};
const std::vector<std::string> kPasteOptions = {"lines", "mode"};
const std::vector<std::string> kFolderOptions = {"files"};
const std::vector<std::string> kBigOptions = {"lines", "dict", "step"};
const std::vector<std::string> kTextOptions = {"dict",         "mb",    "seed",
                                               "dict-percent", "truth", "out"};
const std::vector<std::string> kFormsOptions = {"rules", "word"};

}  // namespace

int main(int argc, char** argv) {
  // Called first, before the arguments are parsed.
  zuv::KeepLargeBlocksOffTheHeap();  // as the programs measured do
  // The first parameter names the command; with no parameters the command is empty.
  const std::vector<std::string> args = zuv::CommandLineParams(argc, argv);
  const std::string command = args.empty() ? std::string() : args[0];
  // Each known command selects its option list; an empty or unknown command leaves nullptr, and
  // the check below reports it.
  const std::vector<std::string>* allowed = command == "restore"   ? &kRestoreOptions
                                            : command == "load"    ? &kLoadOptions
                                            : command == "text"    ? &kTextOptions
                                            : command == "dicedit" ? &kDicEditOptions
                                            : command == "find"    ? &kFindOptions
                                            : command == "forms"   ? &kFormsOptions
                                            : command == "score"   ? &kScoreOptions
                                            : command == "wrap"    ? &kWrapOptions
                                            : command == "cross"   ? &kCrossOptions
                                            : command == "paste"   ? &kPasteOptions
                                            : command == "folder"  ? &kFolderOptions
                                            : command == "big"     ? &kBigOptions
                                                                   : nullptr;
  zuv::TBenchArgs parsed;
  // Set before parsing because, for a null list, the || skips ParseBenchArgs and this text is what
  // gets printed.
  std::string error = args.empty() ? "no command given" : "unknown command " + command;
  // The short-circuit means ParseBenchArgs runs only for a known command, so a null list is never
  // dereferenced.
  if (!allowed || !zuv::ParseBenchArgs(args, *allowed, parsed, error)) {
    zuv::PrintProblem(error);
    std::fprintf(stderr, "%s", kUsage);
    // Exit code 2 marks a usage problem, the same code the commands return for a bad option value.
    return 2;
  }
  // Commands that build a QApplication get argc and argv; load, forms, score and text are called
  // without them.
  if (command == "restore") return zuv::RunRestoreCommand(parsed, argc, argv);
  if (command == "load") return zuv::RunLoadCommand(parsed);
  if (command == "dicedit") return zuv::RunDicEditCommand(parsed, argc, argv);
  if (command == "find") return zuv::RunFindCommand(parsed, argc, argv);
  if (command == "forms") return zuv::RunFormsCommand(parsed);
  if (command == "score") return zuv::RunScoreCommand(parsed);
  if (command == "wrap") return zuv::RunWrapCommand(parsed, argc, argv);
  // cross is given no parsed options, only the program's own arguments.
  if (command == "cross") return zuv::RunCrossCommand(argc, argv);
  if (command == "paste") return zuv::RunPasteCommand(parsed, argc, argv);
  if (command == "folder") return zuv::RunFolderCommand(parsed, argc, argv);
  if (command == "big") return zuv::RunBigCommand(parsed, argc, argv);
  // Only text can reach this point: every other command either returned above or failed the check.
  return zuv::RunTextCommand(parsed);
}
