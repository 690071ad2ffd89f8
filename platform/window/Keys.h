// The Escape poll of the long loops. The state of the key is kept by an application-wide
// event filter, as the system's asynchronous key state: down now, or pressed since the last
// query while the poll was pumping, that is while the command that polls was running. A query costs
// a clock read; at most every kPumpInterval it also closes the panes' edit blocks and lets pending
// events through with all user input but Escape dropped, so that the window repaints during a long
// pass, the press is seen, and no command can start in the middle of the pass.
#pragma once

#include <chrono>

namespace zuv {

constexpr std::chrono::milliseconds kPumpInterval{50};
constexpr std::chrono::milliseconds kSlowFlush{4 * kPumpInterval};
constexpr std::chrono::milliseconds kMaxPumpWait{2000};

// Escape is down now, or was pressed since the previous call (a press delivered outside the
// poll, before the command began, does not count).
bool EscapePressed();
// Returns once Escape is up (and no press is left unreported).
void WaitEscapeReleased();
// Time spent pumping since the program started, for measurements.
double PumpSeconds();
// Before a long step that lets no event through (reading a big file): the windows show what
// they are to show, a status text just set, a window just shown, the part a closed dialog
// left uncovered. The window system's pending events and the repaints are delivered, every
// user input dropped, so that no command runs before the step.
void PaintWindowsNow();

}  // namespace zuv
