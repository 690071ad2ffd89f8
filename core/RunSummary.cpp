#include "core/RunSummary.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>

namespace zuv {
namespace {

constexpr double kMsPerSecond = 1000.0;

long long RoundHalfToEven(double x) {
  const double floor = std::floor(x);
  const double fraction = x - floor;
  long long r = static_cast<long long>(floor);
  if (fraction > 0.5 || (fraction == 0.5 && r % 2 != 0)) ++r;
  return r;
}

long long Speed(int count, int64_t elapsedMs) {
  if (elapsedMs == 0) return 0;
  return RoundHalfToEven(count * kMsPerSecond / static_cast<double>(elapsedMs));
}

std::string FixedTwoDecimals(double value, char separator) {
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  std::string text(buffer, end.ptr);
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

}  // namespace

std::string FormatRunSummary(const TRunCounts& counts, bool collectMode, int64_t elapsedMs,
                             int64_t timeMs, char decimalSeparator) {
  const std::string seconds = FixedTwoDecimals(timeMs / kMsPerSecond, decimalSeparator);
  if (collectMode)
    return "Найдено новых Ё: " + std::to_string(counts.NewZuvCount) + "; время: " + seconds +
           " с; скорость: " + std::to_string(Speed(counts.NewZuvCount, elapsedMs)) + " Ё/с";
  return "Новых \"Ё/Е\": " + std::to_string(counts.NewZuvCount) + "/" +
         std::to_string(counts.NewYeCount) + " (в т.ч. с запросом " +
         std::to_string(counts.AskedZuvCount) + "/" + std::to_string(counts.AskedYeCount) +
         "); словосочетаний: " + std::to_string(counts.CombiDecisionCount) + "; время: " + seconds +
         " с; скорость: " +
         std::to_string(Speed(counts.NewZuvCount + counts.NewYeCount, elapsedMs)) + " замен/с";
}

char SystemDecimalSeparator() {
  const std::lconv* conv = std::localeconv();
  if (conv && conv->decimal_point && std::strlen(conv->decimal_point) == 1)
    return conv->decimal_point[0];
  return '.';
}

}  // namespace zuv
