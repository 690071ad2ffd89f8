// Which events are the user's input (keys, mouse, touch, drag and drop, a close request).
#pragma once

#include <QEvent>

namespace zuv {

bool IsUserInput(QEvent::Type type);

}  // namespace zuv
