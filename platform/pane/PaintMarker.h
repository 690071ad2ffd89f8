// For measuring how soon a text is shown: with ZUV_PAINT_MARKER set in the environment, the
// first picture of a pane holding text prints one line to stderr,
//   first-paint EPOCH_SECONDS
// (the wall clock, so that a script can compare it with the moment it started the program).
// bench/first-screen.sh reads it from zuv, zuvmini and the bare QTextEdit program alike.
#pragma once

class QTextDocument;

namespace zuv {

// Called after a pane's viewport has painted; prints at most once per process.
void MarkFirstPaint(const QTextDocument& document);

}  // namespace zuv
