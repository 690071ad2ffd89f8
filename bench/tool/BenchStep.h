// How long a step of a shown window holds it: the longest gap between two turns of the event
// loop while the step runs and, after it, until `done` holds (what the user waits for the
// window to answer), and the whole step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zuv {

struct TStepFigures {
  double Longest = 0;
  double Total = 0;
};

TStepFigures MeasureStep(const std::function<void()>& step, const std::function<bool()>& done);

// The process's resident memory now, in MB (10^6 bytes).
double RssMb();

class TRichEdit;

// `count` lines, each `line` and CR LF.
std::string RepeatedLines(int64_t count, const std::string& line);

// Shown as the main window's pane: 1000x700, unwrapped, Courier New of that size.
void ShowAsMainPane(TRichEdit& pane, int points);

}  // namespace zuv
