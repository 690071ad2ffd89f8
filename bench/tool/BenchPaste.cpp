// A paste of text copied inside the program, as a user makes it: the text opened, Ctrl+A,
// Ctrl+C, Ctrl+End, Ctrl+V, in a shown pane of the main window's font and line mode.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QTextLayout>
#include <cstdio>
#include <string>

#include "bench/tool/BenchCommands.h"
#include "bench/tool/BenchMeasure.h"
#include "bench/tool/BenchStep.h"
#include "platform/pane/RichEdit.h"

namespace zuv {

int RunPasteCommand(const TBenchArgs& args, int& argc, char** argv) {
  long long lines = 0;
  if (!ParseCount(args.Get("lines"), 1, 20000000, lines)) {
    std::fprintf(stderr, "zuv-bench: --lines takes a whole number from 1 to 20000000\n");
    return 2;
  }
  const std::string mode = args.Get("mode", "plain");
  if (mode != "plain" && mode != "rtf") {
    std::fprintf(stderr, "zuv-bench: --mode is plain or rtf\n");
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TRichEdit pane;
  pane.resize(1000, 700);
  pane.SetFont(QFont(QStringLiteral("Courier New"), 10));
  pane.SetWordWrap(false);
  pane.SetPlainText(mode == "plain");
  pane.show();
  {
    std::string text;
    for (long long i = 0; i < lines; ++i)
      text += "Строка текста, скопированного в самой программе, " + std::to_string(i) + "\r\n";
    pane.SetText(text);
  }
  // Qt's layout is through to the last line (the pane's own lays out no line ahead).
  const auto laidOut = [&pane] {
    const QTextLayout* last = pane.document()->lastBlock().layout();
    return !pane.document()->documentLayout()->inherits("QTextDocumentLayout") ||
           (last && last->lineCount() > 0);
  };
  pane.SetSelStart(pane.TextLength());
  pane.ScrollCaretWhenLaidOut();
  pane.FlushEdits();
  const TStepFigures opened = MeasureStep([] {}, laidOut);
  pane.SelectAll();
  pane.CopyToClipboard();
  pane.SetSelStart(pane.TextLength());
  pane.ScrollCaret();
  pane.FlushEdits();
  const double before = RssMb();
  const TStepFigures paste = MeasureStep(
      [&] {
        pane.PasteFromClipboard();
        pane.FlushEdits();
      },
      laidOut);
  std::printf(
      "lines=%lld mode=%s result_lines=%d paste_longest_seconds=%.3f paste_seconds=%.3f "
      "rss_before_mb=%.1f rss_after_mb=%.1f peak_rss_mb=%.1f open_seconds=%.3f\n",
      lines, mode.c_str(), pane.LineCount(), paste.Longest, paste.Total, before, RssMb(),
      PeakRssMb(), opened.Total);
  std::fflush(stdout);
  QApplication::clipboard()->clear();
  return 0;
}

}  // namespace zuv
