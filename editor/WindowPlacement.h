// Where the main window goes at start: the default placement on the screen, and a stored
// placement fitted to the screens there are now (the settings file may come from another
// machine or have been edited by hand).
#pragma once

#include <QRect>
#include <vector>

namespace zuv {

struct TGeometry {
  int Width, Height, Top, Left;
};

// Three quarters of the screen, an eighth from its top left corner.
TGeometry DefaultGeometry(const QRect& screen);

// The stored geometry with its size cut to the screen it lies on, when on that screen its
// top edge (title and menu bar) is within reach; otherwise the default placement. Screens
// are their available areas, the primary one first.
TGeometry FitToScreens(const TGeometry& stored, const std::vector<QRect>& screens,
                       const TGeometry& defaults);

}  // namespace zuv
