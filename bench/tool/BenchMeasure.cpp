/*
 * Reads peak process memory through getrusage and takes the median of a sample, for the benchmark
 * summaries.
 */
#include "bench/tool/BenchMeasure.h"

#include <algorithm>

#include <sys/resource.h>

namespace zuv {

double PeakRssMb() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<double>(usage.ru_maxrss) * 1024.0 / 1e6;  // ru_maxrss is in KiB
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  // With an odd count of 3, index 1 is the middle; with an even count of 4, indexes 1 and 2 are
  // averaged.
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace zuv
