// zuv-bench dicedit: the dictionary editor's whole-file commands timed on the real window,
// shown in an offscreen Qt application, each step including the layout of the pane it
// changed (what the user waits for).
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/tool/BenchCommands.h"
#include "bench/tool/BenchMeasure.h"
#include "core/DicChecks.h"
#include "core/DicOrder.h"
#include "core/DicSort.h"
#include "core/Letters.h"
#include "core/LineBreaks.h"
#include "core/PaneLines.h"
#include "dicedit/DicEditForm.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/files/Cp1251.h"
#include "platform/files/FileName.h"
#include "platform/files/TextFile.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {
namespace {

// Upper bound accepted for --lines.
constexpr long long kMaxLines = 10000000;
// Appended to every word line, one ending per round, to grow a real dictionary to the size asked.
const char* const kEndings[] = {"а", "у", "ом", "ах", "ами", "ой", "ей", "ям"};

// A sorted dictionary of `lines` valid word lines without repeats, grown from the word lines
// of a real one by appending endings.
TDicLines GrowDictionary(const TDicLines& source, size_t lines) {
  // Comment and rule lines are dropped, so only plain word lines are grown and returned.
  TDicLines words;
  for (const std::string& line : source)
    if (!IsCommentLine(line) && !IsRuleLine(line)) words.push_back(line);
  TDicLines grown = words;
  for (const char* ending : kEndings) {
    if (grown.size() >= lines * 11 / 10) break;
    for (const std::string& word : words) {
      // A word ending in ? keeps the mark at its end: "кот?" with "а" gives "кота?".
      const bool asked = LastChar(word) == "?";
      grown.push_back((asked ? DropLastChar(word) : word) + ending + (asked ? "?" : ""));
    }
  }
  // Sorting first puts entries that compare equal next to each other, so one pass keeping the
  // first of each run removes every repeat.
  SortDicLines(grown);
  TDicLines unique;
  for (std::string& line : grown)
    if (unique.empty() || CompareDicEntries(unique.back(), line) != 0)
      unique.push_back(std::move(line));
  // If all the endings still give fewer lines than asked, the shorter dictionary is returned as it
  // is.
  if (unique.size() > lines) unique.resize(lines);
  return unique;
}

void WaitForLayout(TDicEditForm& form) {
  // Pending events are run and then the document size is asked for, so a timed step ends only when
  // the pane's layout has finished.
  QCoreApplication::processEvents();
  form.DicEditor->document()->documentLayout()->documentSize();
}

struct TStep {
  const char* Name;
  std::vector<double> Seconds;
};

}  // namespace

int RunDicEditCommand(const TBenchArgs& args, int& argc, char** argv) {
  long long runs = 1;
  long long lines = 0;
  if (args.Get("dict").empty() ||
      (args.Has("runs") && !ParseCount(args.Get("runs"), 1, 100, runs)) ||
      (args.Has("lines") && !ParseCount(args.Get("lines"), 1, kMaxLines, lines))) {
    std::fprintf(stderr, "zuv-bench: dicedit takes --dict FILE [--lines N] [--runs N]\n");
    return 2;
  }
  TDicLines dictionary;
  std::string error;
  if (!ReadTextLines(args.Get("dict"), dictionary, &error)) {
    PrintProblem(error);
    return 1;
  }
  // Without --lines, lines stays 0 and the dictionary is used as read.
  if (lines > 0) dictionary = GrowDictionary(dictionary, static_cast<size_t>(lines));

  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir folder;
  // The program's folder points into the temporary folder, so the editor's files are written there
  // and go when the folder is destroyed on return.
  ProgramDir = FileNameFromQString(folder.path());
  const std::string dicFile = ProgramDir + "/bench.dat";
  const std::string minusFile = ProgramDir + "/minus.dat";
  const std::string doublesFile = ProgramDir + "/doubles.dat";
  const std::string savedFile = ProgramDir + "/saved.dat";
  // The subtrahend: every tenth line; the file for the duplicate removal: every hundredth
  // line twice.
  TDicLines minus, doubles;
  for (size_t i = 0; i < dictionary.size(); ++i) {
    if (i % 10 == 0) minus.push_back(dictionary[i]);
    doubles.push_back(dictionary[i]);
    if (i % 100 == 0) doubles.push_back(dictionary[i]);
  }
  // The writes stop at the first failure, and error then holds its message.
  if (!WriteFileAtomically(dicFile, JoinLines(dictionary), &error) ||
      !WriteFileAtomically(minusFile, JoinLines(minus), &error) ||
      !WriteFileAtomically(doublesFile, JoinLines(doubles), &error)) {
    PrintProblem(error);
    return 1;
  }

  TScriptedDialogs dialogs;
  TDicEditForm form;
  form.resize(1000, 700);
  form.show();
  WaitForLayout(form);

  TStep steps[] = {{"open", {}},     {"order_check", {}}, {"error_search", {}}, {"sort", {}},
                   {"subtract", {}}, {"save", {}},        {"duplicates", {}}};
  const auto time = [&](TStep& step, const std::function<void()>& command) {
    const TStopwatch watch;
    command();
    WaitForLayout(form);
    step.Seconds.push_back(watch.Seconds());
  };
  std::string errorSearchStatus, duplicatesStatus;
  for (long long r = 1; r <= runs; ++r) {
    // Clears the modified flag that the previous run's edits left before the file is opened again.
    form.SetDicModified(false);
    time(steps[0], [&] { form.OpenDic(dicFile); });
    // Only the time of the order check counts; its result is not used.
    time(steps[1], [&] { CheckDicOrder(PaneLines(*form.DicEditor)); });
    // The caret goes to the start before every error search, so each run searches from the same
    // place.
    form.DicEditor->SetSelStart(0);
    time(steps[2], [&] { form.CheckDic1Click(); });
    errorSearchStatus = form.DicStatus();
    time(steps[3], [&] { form.Sort1Click(); });
    // Dialog answers are queued before the command that asks, the file name first.
    dialogs.Answer(TDialogAnswer::Choose(minusFile));
    time(steps[4], [&] { form.Subtract1Click(); });
    dialogs.Answer(TDialogAnswer::Choose(savedFile));
    // A Yes is queued as well only when saved.dat already exists, as it does from the second run
    // on if the first save wrote it.
    if (FileExists(savedFile)) dialogs.Answer(TDialogAnswer::Press(mrYes));
    time(steps[5], [&] { form.Save1Click(); });
    // The text with repeats is put in and laid out outside the timing, so the duplicates step
    // times only their removal.
    form.DicEditor->SetText(JoinLines(doubles));
    WaitForLayout(form);
    time(steps[6], [&] { form.DelDoubles1Click(); });
    duplicatesStatus = form.DicStatus();
    std::printf("run %lld: lines=%zu", r, dictionary.size());
    for (const TStep& step : steps)
      std::printf(" %s_s=%.3f", step.Name, step.Seconds.back());
    std::printf("\n");
  }
  std::printf("median: lines=%zu", dictionary.size());
  for (const TStep& step : steps)
    std::printf(" %s_s=%.3f", step.Name, Median(step.Seconds));
  // The status texts kept from the last run are in Windows-1251 and are printed converted to
  // UTF-8.
  std::printf("\nerror search: %s\nduplicates: %s\n",
              ToQString(errorSearchStatus).toUtf8().constData(),
              ToQString(duplicatesStatus).toUtf8().constData());
  // What the scripted dialogs record as failures goes to standard error; the exit code stays 0.
  for (const std::string& failure : dialogs.Failures())
    std::fprintf(stderr, "zuv-bench: %s\n", failure.c_str());
  // Clears the flag left by the last duplicate removal before the form is destroyed.
  form.SetDicModified(false);
  return 0;
}

}  // namespace zuv
