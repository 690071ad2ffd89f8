// Big texts where the window used to stop answering: a text crossing into the pane's own
// layout (the paste or the font that takes it past Qt's height) and a key pressed
// while a text reopened deep in it waits for its caret. Each is timed as the longest time
// the event loop went without a turn, and to the end of the step.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/tool/BenchCommands.h"
#include "bench/tool/BenchMeasure.h"
#include "bench/tool/BenchStep.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/LayoutLimit.h"
#include "platform/pane/RichEdit.h"

namespace zuv {
namespace {

// A key pressed and let go, as the window system delivers it.
void Press(TRichEdit& pane, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                  key == Qt::Key_Return ? QStringLiteral("\r") : QString());
  QCoreApplication::sendEvent(&pane, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&pane, &release);
}

bool OwnLayout(const TRichEdit& pane) {
  return !pane.document()->documentLayout()->inherits("QTextDocumentLayout");
}

// A text just below Qt's height, laid out to its end, the caret at its end. Qt lays a line
// out at least as tall as the font's line spacing, more where a fallback font draws a letter.
void PutBelowQtsHeight(TRichEdit& pane, int64_t below) {
  const int spacing = static_cast<int>(std::ceil(QFontMetricsF(pane.font()).lineSpacing()));
  for (int height = spacing - 2; height < spacing + 4; ++height) {
    pane.SetText(RepeatedLines(MostLinesOfHeight(height) - below, "абв где ёлка"));
    if (!OwnLayout(pane)) break;
  }
  pane.SetSelStart(pane.TextLength());
  pane.ScrollCaret();
  pane.FlushEdits();
}

}  // namespace

int RunCrossCommand(int& argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  {
    TStepFigures paste, font, key;
    {
      TRichEdit pane;
      ShowAsMainPane(pane, 10);
      PutBelowQtsHeight(pane, 20000);
      QApplication::clipboard()->setText(ToQtText(RepeatedLines(30000, "абв где ёлка")));
      paste = MeasureStep(
          [&] {
            pane.PasteFromClipboard();
            pane.FlushEdits();
          },
          [] { return true; });
      QApplication::clipboard()->clear();
    }
    {
      TRichEdit pane;
      ShowAsMainPane(pane, 10);
      PutBelowQtsHeight(pane, 20000);
      font = MeasureStep(
          [&] {
            pane.SelectAll();
            pane.SetFont(QFont(QStringLiteral("Courier New"), 20));
            TCharFormat f = pane.DefaultFormat();
            pane.SetSelFormat(f, fmSize | fmName);
            pane.SetSelStart(0);
            pane.FlushEdits();
          },
          [] { return true; });
    }
    {
      // 540,000 lines reopened at their end: Right at once, then until the view is there.
      TRichEdit pane;
      ShowAsMainPane(pane, 10);
      pane.SetText(RepeatedLines(540000, "абв где ёлка"));
      const int last = pane.LineCount() - 1;
      pane.SetSelStart(pane.LineIndex(last));
      pane.ScrollCaretWhenLaidOut();
      pane.FlushEdits();
      QCoreApplication::processEvents();
      key = MeasureStep([&] { Press(pane, Qt::Key_Right); },
                        [&] {
                          return pane.textCursor().blockNumber() == last &&
                                 pane.viewport()->rect().contains(pane.cursorRect().center());
                        });
    }
    std::printf(
        "paste_longest_seconds=%.3f "
        "paste_seconds=%.3f font_longest_seconds=%.3f font_seconds=%.3f "
        "key_longest_seconds=%.3f key_seconds=%.3f peak_rss_mb=%.1f\n",
        paste.Longest, paste.Total, font.Longest, font.Total, key.Longest, key.Total, PeakRssMb());
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace zuv
