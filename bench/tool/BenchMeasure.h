// Clock, memory and summary figures of the measuring program.
#pragma once

#include <chrono>
#include <vector>

namespace zuv {

// Seconds since the stopwatch was made.
class TStopwatch {
 public:
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The process's peak resident memory so far, in MB (10^6 bytes).
double PeakRssMb();
// The middle value (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values);

}  // namespace zuv
