// Any zuv.ini, as the main window turns it into numbers: every integer comes out inside its
// range, and what the windows compute from them (the window's place on the screens, the
// dictionary editor's split) stays inside the integers and on a screen.
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/EditorPane.h"
#include "core/MyLists.h"
#include "dicedit/SplitSizes.h"
#include "editor/SettingsNumbers.h"
#include "editor/WindowPlacement.h"
#include "tests/fuzz/LoaderFile.h"

namespace {

bool In(int value, int min, int max) {
  return value >= min && value <= max;
}

// The default placement, or a size that fits a screen on which part of the window's top edge
// (its title bar) lies.
void CheckPlacement(const zuv::TGeometry& stored, const std::vector<QRect>& screens,
                    const zuv::TGeometry& defaults) {
  const zuv::TGeometry g = zuv::FitToScreens(stored, screens, defaults);
  if (g.Width == defaults.Width && g.Height == defaults.Height && g.Top == defaults.Top &&
      g.Left == defaults.Left)
    return;
  for (const QRect& screen : screens) {
    const long long left = std::max<long long>(g.Left, screen.left());
    const long long right =
        std::min<long long>(static_cast<long long>(g.Left) + g.Width,
                            static_cast<long long>(screen.left()) + screen.width());
    if (g.Width > 0 && g.Height > 0 && g.Width <= screen.width() && g.Height <= screen.height() &&
        g.Top >= screen.top() && g.Top <= screen.bottom() && right > left)
      return;
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zuv;
  static const TLoaderFile file("zuv.ini");
  const TIniFile ini(file.Write(std::string_view(reinterpret_cast<const char*>(data), size)));
  const TGeometry defaults{960, 768, 128, 160};
  const TSettingsNumbers n = ReadSettingsNumbers(ini, defaults);
  if (!In(n.FontCharset, 0, 255) || !In(n.FontSize, 1, kMaxFontPoints) ||
      !In(n.LinesBelow, 0, 20) || !In(n.ContextAddLetters, 20, 60) ||
      !In(n.WordsBufferLength, kMinWordsBufferLength, kMaxWordsBufferLength) ||
      !In(n.SplitSize, 0, kMaxSplitSize))
    std::abort();

  CheckPlacement(n.Window, {QRect(0, 0, 1280, 1024)}, defaults);
  CheckPlacement(n.Window, {QRect(0, 0, 1280, 1024), QRect(-1920, -1080, 1920, 1080)}, defaults);
  CheckPlacement(n.Window, {QRect(1280, 0, 3840, 2160), QRect(0, 0, 1280, 1024)}, defaults);

  // The split across the smallest and the largest pane a widget can be.
  constexpr int kSplitter = 3;
  for (const int across : {kSplitter + 1, 480, kMaxSplitSize}) {
    const TSplitSizes sizes = SplitSizes(across, kSplitter, n.SplitSize);
    if (sizes.Dictionary < 0 || sizes.Words != n.SplitSize ||
        (sizes.Dictionary > 0 && sizes.Dictionary + kSplitter + sizes.Words != across))
      std::abort();
  }
  return 0;
}
