/*
 * Measures how long a step keeps the Qt event loop busy and reads resident memory from /proc. It
 * also builds CR LF text and sets up a pane the way the main window's pane is set up.
 */
#include "bench/tool/BenchStep.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <fstream>

#include "platform/pane/RichEdit.h"

namespace zuv {

TStepFigures MeasureStep(const std::function<void()>& step, const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0;
  qint64 longest = 0;
  QTimer ticks;
  // Each 5 ms tick records the gap since the previous one, so a step that blocks the loop for 300
  // ms leaves one gap of about 300.
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    longest = std::max(longest, clock.elapsed() - last);
    last = clock.elapsed();
  });
  ticks.start(5);
  // The step runs from inside the loop, so the ticks measure its blocking as well.
  QTimer::singleShot(0, step);
  while (clock.elapsed() < 120000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The first 50 ms and at least one tick pass before done() is asked; after 120 s the loop
    // stops waiting.
    if (clock.elapsed() > 50 && last > 0 && done()) break;
  }
  longest = std::max(longest, clock.elapsed() - last);
  return {longest / 1000.0, clock.elapsed() / 1000.0};
}

double RssMb() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0;
  long long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

std::string RepeatedLines(int64_t count, const std::string& line) {
  std::string text;
  text.reserve(static_cast<size_t>(count) * (line.size() + 2));
  for (int64_t i = 0; i < count; ++i)
    text += line + "\r\n";
  return text;
}

void ShowAsMainPane(TRichEdit& pane, int points) {
  pane.resize(1000, 700);
  pane.SetFont(QFont(QStringLiteral("Courier New"), points));
  pane.SetWordWrap(false);
  pane.show();
}

}  // namespace zuv
