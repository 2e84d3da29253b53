#pragma once

#include <Qt>

namespace glyphmaze::platform {

// The shift keys held, as the forms' handlers take them: 1 Shift, 2 Ctrl,
// 4 Alt, added together.
inline int ShiftCode(Qt::KeyboardModifiers modifiers) {
  return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
         (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

// A mouse button, as the handlers take it: 1 left, 2 right, 4 middle, 0 any
// other.
inline int ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

}  // namespace glyphmaze::platform
