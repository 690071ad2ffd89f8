#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextDocument>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/tool/BenchCommands.h"
#include "bench/tool/BenchMeasure.h"
#include "core/LineBreaks.h"
#include "platform/Cp1251.h"
#include "platform/RichEdit.h"
#include "platform/TextFile.h"

namespace zuv {
namespace {

// Lets Qt do what it has queued (layout, painting) and lays the text out to its end.
void Settle(TRichEdit& pane) {
  QCoreApplication::processEvents();
  pane.document()->documentLayout()->documentSize();
  pane.viewport()->repaint();
  QCoreApplication::processEvents();
}

// Seconds of one step until Qt has laid the text out and painted it.
template <typename Step>
double Timed(TRichEdit& pane, Step step) {
  const TStopwatch watch;
  step();
  Settle(pane);
  return watch.Seconds();
}

struct TWrapFigures {
  double OpenWrapped = 0, Open = 0, WrapOn = 0, WrapOff = 0, Blink = 0, End = 0;
};

// A pane as the main window's editor, shown, with its line mode set before the text comes.
void Prepare(TRichEdit& pane, bool wrap) {
  pane.resize(1000, 700);
  pane.SetFont(QFont(QStringLiteral("Courier New"), 10));
  pane.SetWordWrap(wrap);
  pane.show();
}

}  // namespace

int RunWrapCommand(const TBenchArgs& args, int& argc, char** argv) {
  if (args.Get("text").empty()) {
    std::fprintf(stderr, "zuv-bench: --text is required\n");
    return 2;
  }
  long long runs = 1;
  if (args.Has("runs") && !ParseCount(args.Get("runs"), 1, 100, runs)) {
    std::fprintf(stderr, "zuv-bench: --runs takes a whole number from 1 to 100\n");
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<double> openWrapped, open, on, off, blink, end;
  size_t bytes = 0;
  for (long long r = 1; r <= runs; ++r) {
    std::string text;
    std::string error;
    if (!ReadTextFile(args.Get("text"), text, &error)) {
      std::fprintf(stderr, "zuv-bench: %s\n", ToQString(error).toUtf8().constData());
      return 1;
    }
    bytes = text.size();
    TWrapFigures f;
    {
      TRichEdit wrapped;
      Prepare(wrapped, true);
      f.OpenWrapped = Timed(wrapped, [&] { wrapped.SetText(text); });
    }
    TRichEdit pane;
    Prepare(pane, false);
    f.Open = Timed(pane, [&] { pane.SetText(text); });
    text = std::string();
    f.WrapOn = Timed(pane, [&] { pane.SetWordWrap(true); });
    f.WrapOff = Timed(pane, [&] { pane.SetWordWrap(false); });
    {
      // The caret's blinks: ten times its picture on and off.
      const TStopwatch watch;
      for (int i = 0; i < 10; ++i) {
        pane.viewport()->repaint(pane.cursorRect());
        QCoreApplication::processEvents();
      }
      f.Blink = watch.Seconds() / 10;
    }
    f.End = Timed(pane, [&] {
      pane.moveCursor(QTextCursor::End);
      pane.ensureCursorVisible();
    });
    std::printf(
        "run %lld: bytes=%zu open_wrapped_seconds=%.3f open_seconds=%.3f wrap_on_seconds=%.3f "
        "wrap_off_seconds=%.3f "
        "blink_seconds=%.4f end_seconds=%.3f\n",
        r, bytes, f.OpenWrapped, f.Open, f.WrapOn, f.WrapOff, f.Blink, f.End);
    std::fflush(stdout);
    openWrapped.push_back(f.OpenWrapped);
    open.push_back(f.Open);
    on.push_back(f.WrapOn);
    off.push_back(f.WrapOff);
    blink.push_back(f.Blink);
    end.push_back(f.End);
  }
  std::printf(
      "median: bytes=%zu open_wrapped_seconds=%.3f open_seconds=%.3f wrap_on_seconds=%.3f "
      "wrap_off_seconds=%.3f "
      "blink_seconds=%.4f end_seconds=%.3f\n",
      bytes, Median(openWrapped), Median(open), Median(on), Median(off), Median(blink),
      Median(end));
  return 0;
}

}  // namespace zuv
