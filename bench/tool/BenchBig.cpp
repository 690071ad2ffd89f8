// A text of many short lines in the main window's pane: a pass with the caret following it
// ("Быстрая промотка" off) and a font change (10 → 20 pt) through the font command, each
// timed as the longest the window went without answering and to its end.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cstdio>
#include <string>

#include "bench/tool/BenchCommands.h"
#include "bench/tool/BenchHost.h"
#include "bench/tool/BenchMeasure.h"
#include "bench/tool/BenchStep.h"
#include "common/TextCommands.h"
#include "core/DicLoader.h"
#include "core/Engine.h"
#include "core/EngineOptions.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/Keys.h"

namespace zuv {

namespace {

constexpr long long kMostLines = 10000000;
// One sure ё a line.
const char* const kLine = "абв где елка";

// The text in the shown pane, laid out to its end as a text the user has had open a while.
void PutLaidOut(TRichEdit& pane, long long lines) {
  pane.SetText(RepeatedLines(lines, kLine));
  pane.FlushEdits();
  // The pane's own layout lays out only the lines shown.
  const bool qts = pane.document()->documentLayout()->inherits("QTextDocumentLayout");
  const QTextLayout* last = pane.document()->lastBlock().layout();
  QElapsedTimer waited;
  waited.start();
  while (qts && waited.elapsed() < 120000 && !(last && last->lineCount() > 0))
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  QCoreApplication::processEvents();
}

}  // namespace

int RunBigCommand(const TBenchArgs& args, int& argc, char** argv) {
  long long lines = 0;
  if (!ParseCount(args.Get("lines"), 1, kMostLines, lines)) {
    PrintProblem("--lines takes a whole number from 1 to " + std::to_string(kMostLines));
    return 2;
  }
  const std::string step = args.Get("step", "both");
  if (step != "pass" && step != "font" && step != "both") {
    PrintProblem("--step is pass, font or both");
    return 2;
  }
  if (step != "font" && args.Get("dict").empty()) {
    PrintProblem("--dict is required for the pass");
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TStepFigures pass, font;
  if (step != "font") {
    TDic dic;
    TCombiWordsDic combi;
    TSilentHost loadHost;
    std::string file = args.Get("dict");
    ReadDic(dic, file, loadHost);
    if (file.empty() || !IsDicLoaded(dic)) {
      PrintProblem("no dictionary loaded from " + args.Get("dict"));
      return 1;
    }
    TRichEdit pane;
    ShowAsMainPane(pane, 10);
    PutLaidOut(pane, lines);
    EngineOptions = TEngineOptions{};
    EngineOptions.Mark1 = true;
    EngineOptions.FastScroll1 = false;
    EngineOptions.CheckZuv1 = false;
    EngineOptions.NoVarOnly1 = true;
    TBenchHost host(pane, {});
    host.EscapePoll = [] { return EscapePressed(); };
    TZuvEngine engine(pane, host, dic, combi);
    pass = MeasureStep(
        [&] {
          engine.ScanText(0, 1);
          pane.EndBulkEdits();
        },
        [] { return true; });
  }
  if (step != "pass") {
    TScriptedDialogs dialogs;
    TRichEdit pane;
    ShowAsMainPane(pane, 10);
    PutLaidOut(pane, lines);
    dialogs.Answer(TDialogAnswer::Pick(QFont(QStringLiteral("Courier New"), 20)));
    font = MeasureStep(
        [&] {
          ChooseEditorFont(pane, false);
          pane.FlushEdits();
        },
        [] { return true; });
  }
  std::printf(
      "lines=%lld pass_longest_seconds=%.3f pass_seconds=%.3f font_longest_seconds=%.3f "
      "font_seconds=%.3f peak_rss_mb=%.1f\n",
      lines, pass.Longest, pass.Total, font.Longest, font.Total, PeakRssMb());
  std::fflush(stdout);
  return 0;
}

}  // namespace zuv
