// The windows of the program in view while a modal window is up: the program waits for that
// window, so neither it nor the windows it blocks may stay out of sight.
#pragma once

class QWidget;

namespace zuv {

// The window in view: out of its minimised state (a maximised one stays), shown, raised and
// active.
void BringIntoView(QWidget& window);

// From now on a modal window does not stay minimised, nor does any window of the program
// while one is up: a window manager may offer the minimise button whatever a window asks for
// (openbox does, and minimises the window a dialog belongs to with it), and a modal window
// out of sight blocks the program with nothing on the screen. They come back at once, the
// modal window on top; only a modal window with a minimise button of its own may stay
// minimised. For the whole application; a second call changes nothing.
void KeepModalWindowsInView();

}  // namespace zuv
