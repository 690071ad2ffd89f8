/*
 * Prints the first-paint time to stderr once per process, only when the environment variable is
 * set and the painted document holds text.
 */
#include "platform/pane/PaintMarker.h"

#include <QDateTime>
#include <QTextDocument>
#include <cstdio>
#include <cstdlib>

namespace zuv {

void MarkFirstPaint(const QTextDocument& document) {
  static const bool wanted = std::getenv("ZUV_PAINT_MARKER") != nullptr;
  static bool marked = false;
  // An empty document leaves the mark unset, so it waits for the first paint that shows text.
  if (!wanted || marked || document.isEmpty()) return;
  marked = true;
  std::fprintf(stderr, "first-paint %.6f\n",
               static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
  std::fflush(stderr);
}

}  // namespace zuv
