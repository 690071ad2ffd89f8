/*
 * Sorts Qt event types into user input (keys, shortcuts, input method, mouse, wheel, touch,
 * tablet, drag and drop, context menu, close request) and everything else.
 */
#include "platform/window/UserInput.h"

namespace zuv {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    // A close request counts as input alongside keys and pointers.
    case QEvent::Close:
      return true;
    // All other types, such as paint, timers or focus changes, are not input.
    default:
      return false;
  }
}

}  // namespace zuv
