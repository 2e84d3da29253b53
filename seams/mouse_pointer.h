#pragma once

namespace glyphmaze {

enum class Pointer { Default, Hourglass };

// The application-wide mouse pointer.
class MousePointer {
 public:
  virtual ~MousePointer() = default;
  virtual void Set(Pointer pointer) = 0;
};

}  // namespace glyphmaze
