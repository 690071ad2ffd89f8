#include "bench/tool/BenchStep.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <fstream>

namespace zuv {

TStepFigures MeasureStep(const std::function<void()>& step, const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0;
  qint64 longest = 0;
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    longest = std::max(longest, clock.elapsed() - last);
    last = clock.elapsed();
  });
  ticks.start(5);
  QTimer::singleShot(0, step);
  while (clock.elapsed() < 120000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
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

}  // namespace zuv
