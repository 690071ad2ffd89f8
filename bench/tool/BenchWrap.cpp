#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextDocument>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/tool/BenchCommands.h"
#include "bench/tool/BenchMeasure.h"
#include "core/LineBreaks.h"
#include "platform/files/Cp1251.h"
#include "platform/files/TextFile.h"
#include "platform/pane/RichEdit.h"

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
  double OpenWrapped = 0, Open = 0, WrapOn = 0, WrapOff = 0, Blink = 0, End = 0, Paste = 0,
         PasteEnd = 0, PasteBlink = 0;
};

// A pane as the main window's editor, shown, with its line mode set before the text comes.
void Prepare(TRichEdit& pane, bool wrap) {
  pane.resize(1000, 700);
  pane.SetFont(QFont(QStringLiteral("Courier New"), 10));
  pane.SetWordWrap(wrap);
  pane.show();
}

// The caret from the start to the end of the text, and the view with it, as Ctrl+Home, Ctrl+End.
void MoveToEnd(TRichEdit& pane) {
  pane.moveCursor(QTextCursor::Start);
  pane.moveCursor(QTextCursor::End);
  pane.ensureCursorVisible();
}

// Seconds of one blink of the caret: ten times its picture on and off.
double BlinkSeconds(TRichEdit& pane) {
  const TStopwatch watch;
  for (int i = 0; i < 10; ++i) {
    pane.viewport()->repaint(pane.cursorRect());
    QCoreApplication::processEvents();
  }
  return watch.Seconds() / 10;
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
  std::vector<double> openWrapped, open, on, off, blink, end, paste, pasteEnd, pasteBlink;
  size_t bytes = 0;
  for (long long r = 1; r <= runs; ++r) {
    std::string text;
    std::string error;
    if (!ReadTextFile(args.Get("text"), text, &error)) {
      PrintProblem(error);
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
    {
      // The same text pasted into an empty pane, as one paste from the clipboard.
      TRichEdit pasted;
      Prepare(pasted, false);
      QApplication::clipboard()->setText(ToQtText(text));
      f.Paste = Timed(pasted, [&] { pasted.PasteFromClipboard(); });
      f.PasteEnd = Timed(pasted, [&] { MoveToEnd(pasted); });
      f.PasteBlink = BlinkSeconds(pasted);
      QApplication::clipboard()->clear();
    }
    text = std::string();
    f.WrapOn = Timed(pane, [&] { pane.SetWordWrap(true); });
    f.WrapOff = Timed(pane, [&] { pane.SetWordWrap(false); });
    f.Blink = BlinkSeconds(pane);
    f.End = Timed(pane, [&] { MoveToEnd(pane); });
    std::printf(
        "run %lld: bytes=%zu open_wrapped_seconds=%.3f open_seconds=%.3f wrap_on_seconds=%.3f "
        "wrap_off_seconds=%.3f "
        "blink_seconds=%.4f end_seconds=%.3f paste_seconds=%.3f paste_end_seconds=%.3f "
        "paste_blink_seconds=%.4f\n",
        r, bytes, f.OpenWrapped, f.Open, f.WrapOn, f.WrapOff, f.Blink, f.End, f.Paste, f.PasteEnd,
        f.PasteBlink);
    std::fflush(stdout);
    openWrapped.push_back(f.OpenWrapped);
    open.push_back(f.Open);
    on.push_back(f.WrapOn);
    off.push_back(f.WrapOff);
    blink.push_back(f.Blink);
    end.push_back(f.End);
    paste.push_back(f.Paste);
    pasteEnd.push_back(f.PasteEnd);
    pasteBlink.push_back(f.PasteBlink);
  }
  std::printf(
      "median: bytes=%zu open_wrapped_seconds=%.3f open_seconds=%.3f wrap_on_seconds=%.3f "
      "wrap_off_seconds=%.3f "
      "blink_seconds=%.4f end_seconds=%.3f paste_seconds=%.3f paste_end_seconds=%.3f "
      "paste_blink_seconds=%.4f\n",
      bytes, Median(openWrapped), Median(open), Median(on), Median(off), Median(blink), Median(end),
      Median(paste), Median(pasteEnd), Median(pasteBlink));
  return 0;
}

}  // namespace zuv
