#include "editor/WindowPlacement.h"

#include <algorithm>

namespace zuv {

namespace {

// The part of the window's top edge that must lie on a screen for the user to reach the
// title bar and the menu: this high, and this wide (or the whole width of a narrower window).
constexpr int kReachableHeight = 40;
constexpr int kReachableWidth = 100;

bool Reachable(const TGeometry& g, const QRect& screen) {
  // In 64 bits: stored values may be anywhere in the integers' range.
  const long long left = std::max<long long>(g.Left, screen.left());
  const long long right =
      std::min<long long>(static_cast<long long>(g.Left) + g.Width,
                          static_cast<long long>(screen.left()) + screen.width());
  const int strip = std::min(g.Height, kReachableHeight);
  return g.Top >= screen.top() &&
         static_cast<long long>(g.Top) + strip <=
             static_cast<long long>(screen.top()) + screen.height() &&
         right - left >= std::min(g.Width, kReachableWidth);
}

}  // namespace

TGeometry DefaultGeometry(const QRect& screen) {
  return {screen.width() * 3 / 4, screen.height() * 3 / 4, screen.height() / 8, screen.width() / 8};
}

TGeometry FitToScreens(const TGeometry& stored, const std::vector<QRect>& screens,
                       const TGeometry& defaults) {
  if (stored.Width <= 0 || stored.Height <= 0) return defaults;
  for (const QRect& screen : screens) {
    TGeometry fitted = stored;
    fitted.Width = std::min(stored.Width, screen.width());
    fitted.Height = std::min(stored.Height, screen.height());
    if (Reachable(fitted, screen)) return fitted;
  }
  return defaults;
}

}  // namespace zuv
