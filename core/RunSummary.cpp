/*
 * Builds the status-line text for a run from its counters, its time and its speed. The collecting
 * pass reports only new ё, while the other passes report new ё and е, the asked ones, and the
 * combination decisions. The time is shown in seconds with two decimals and the caller's
 * separator, usually the one SystemDecimalSeparator gives. The speed is a whole number rounded
 * half to even.
 */
#include "core/RunSummary.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>

namespace zuv {
namespace {

constexpr double kMsPerSecond = 1000.0;

// Even x.5 stays and odd x.5 goes up: 2.5 gives 2 and 3.5 gives 4, while 2.6 gives 3. Negative
// halves also land on even: -2.5 floors to -3, which is odd, so it becomes -2.
long long RoundHalfToEven(double x) {
  const double floor = std::floor(x);
  const double fraction = x - floor;
  long long r = static_cast<long long>(floor);
  if (fraction > 0.5 || (fraction == 0.5 && r % 2 != 0)) ++r;
  return r;
}

// For example, 7 letters in 2000 ms give 7 * 1000 / 2000 = 3.5, rounded to 4. Zero elapsed time
// gives 0 rather than a division by zero.
long long Speed(int count, int64_t elapsedMs) {
  if (elapsedMs == 0) return 0;
  return RoundHalfToEven(count * kMsPerSecond / static_cast<double>(elapsedMs));
}

// In fixed format, to_chars always writes '.', whatever the locale, so the point is swapped
// afterwards: 1.5 with ',' becomes "1,50".
void AppendFixedTwoDecimals(std::string& out, double value, char separator) {
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  for (char* c = buffer; c != end.ptr; ++c)
    if (*c == '.') *c = separator;
  out.append(buffer, end.ptr);
}

void AppendNumber(std::string& out, long long value) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end.ptr);
}

}  // namespace

// Built in one buffer: the summary is rebuilt after every changed letter.
std::string FormatRunSummary(const TRunCounts& counts, bool collectMode, int64_t elapsedMs,
                             int64_t timeMs, char decimalSeparator) {
  std::string out;
  out.reserve(160);
  if (collectMode) {
    out += "Найдено новых Ё: ";
    AppendNumber(out, counts.NewZuvCount);
    out += "; время: ";
    AppendFixedTwoDecimals(out, timeMs / kMsPerSecond, decimalSeparator);
    out += " с; скорость: ";
    AppendNumber(out, Speed(counts.NewZuvCount, elapsedMs));
    out += " Ё/с";
    return out;
  }
  out += "Новых \"Ё/Е\": ";
  AppendNumber(out, counts.NewZuvCount);
  out += '/';
  AppendNumber(out, counts.NewYeCount);
  out += " (в т.ч. с запросом ";
  AppendNumber(out, counts.AskedZuvCount);
  out += '/';
  AppendNumber(out, counts.AskedYeCount);
  out += "); словосочетаний: ";
  AppendNumber(out, counts.CombiDecisionCount);
  out += "; время: ";
  AppendFixedTwoDecimals(out, timeMs / kMsPerSecond, decimalSeparator);
  out += " с; скорость: ";
  // The speed here counts replacements in both directions, ё and е together.
  AppendNumber(out, Speed(counts.NewZuvCount + counts.NewYeCount, elapsedMs));
  out += " замен/с";
  return out;
}

// The summary inserts a single char, so only a one-byte decimal point is taken; a missing or
// longer one falls back to '.'.
char SystemDecimalSeparator() {
  const std::lconv* conv = std::localeconv();
  if (conv && conv->decimal_point && std::strlen(conv->decimal_point) == 1)
    return conv->decimal_point[0];
  return '.';
}

}  // namespace zuv
