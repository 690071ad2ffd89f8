// The status-line text that sums up the run's counters, its time and its speed.
#pragma once

#include <cstdint>
#include <string>

namespace zuv {

struct TRunCounts {
  int NewZuvCount = 0;
  int NewYeCount = 0;
  int AskedZuvCount = 0;
  int AskedYeCount = 0;
  int CombiDecisionCount = 0;
};

// The speed is the letters per elapsed second (elapsedMs, as first read), rounded with
// halves to the even neighbour; 0 when no time has passed. The time (timeMs, the clock read
// again) has two decimals and decimalSeparator. The collecting pass reports only its finds.
std::string FormatRunSummary(const TRunCounts& counts, bool collectMode, int64_t elapsedMs,
                             int64_t timeMs, char decimalSeparator);

// The decimal separator of the C library's current numeric locale (the system's, once the
// program has adopted it); "." where that is not a single byte.
char SystemDecimalSeparator();

}  // namespace zuv
