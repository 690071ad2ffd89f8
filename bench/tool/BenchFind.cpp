#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/tool/BenchCommands.h"
#include "bench/tool/BenchMeasure.h"
#include "common/FindInRichEdit.h"
#include "platform/dialogs/FindDialog.h"
#include "platform/files/Cp1251.h"
#include "platform/files/TextFile.h"
#include "platform/pane/RichEdit.h"

namespace zuv {

namespace {

const char* OutcomeName(TFindOutcome outcome) {
  switch (outcome) {
    case TFindOutcome::Found:
      return "found";
    case TFindOutcome::NotFound:
      return "not_found";
    case TFindOutcome::BadExpression:
      return "bad_expression";
  }
  return "";
}

}  // namespace

int RunFindCommand(const TBenchArgs& args, int& argc, char** argv) {
  long long runs = 1;
  if (args.Get("text").empty() || args.Get("find").empty() ||
      (args.Has("runs") && !ParseCount(args.Get("runs"), 1, 1000, runs))) {
    std::fprintf(stderr, "zuv-bench: find needs --text FILE --find TEXT [--runs N]\n");
    return 2;
  }
  const std::string mode = args.Get("mode", "plain");
  if (mode != "plain" && mode != "regexp") {
    std::fprintf(stderr, "zuv-bench: --mode is plain or regexp\n");
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::string text, error;
  if (!ReadTextFile(args.Get("text"), text, &error)) {
    PrintProblem(error);
    return 1;
  }
  const size_t bytes = text.size();
  // The main window's editor: shown, its font, no word wrap, the text laid out.
  TRichEdit edit;
  edit.resize(1000, 700);
  edit.SetFont(QFont(QStringLiteral("Courier New"), 10));
  edit.SetWordWrap(false);
  edit.show();
  edit.SetText(text);
  text = std::string();
  QCoreApplication::processEvents();
  edit.document()->documentLayout()->documentSize();

  // What a search would cost if it took the pane's text through the code page each time.
  const TStopwatch convert;
  const qsizetype converted = ToQString(edit.Text()).size();
  std::printf("convert: chars=%lld seconds=%.3f\n", static_cast<long long>(converted),
              convert.Seconds());

  TFindDialog dialog;
  dialog.SetFindText(TextOfArg(args.Get("find")));
  TRegExprSearch search;
  TRegExprSearch* regExpr = mode == "regexp" ? &search : nullptr;
  std::vector<double> first, next;
  for (long long r = 1; r <= runs; ++r) {
    // A press from the start, then one more from where it left the selection.
    edit.SetSelStart(0);
    bool firstFind = true;
    const TStopwatch one;
    const TFindOutcome a = FindInRichEdit(edit, dialog, firstFind, regExpr);
    first.push_back(one.Seconds());
    const TStopwatch two;
    const TFindOutcome b = FindInRichEdit(edit, dialog, firstFind, regExpr);
    next.push_back(two.Seconds());
    std::printf(
        "run %lld: mode=%s bytes=%zu first=%s first_seconds=%.3f next=%s "
        "next_seconds=%.3f\n",
        r, mode.c_str(), bytes, OutcomeName(a), first.back(), OutcomeName(b), next.back());
    // The text changes between runs as a user's edit would: the kept text is built again.
    edit.SetSelStart(0);
    edit.SetSelText(" ");
    QCoreApplication::processEvents();
  }
  std::printf("median: mode=%s bytes=%zu first_seconds=%.3f next_seconds=%.3f\n", mode.c_str(),
              bytes, Median(first), Median(next));
  return 0;
}

}  // namespace zuv
