#pragma once

#include <cstdint>

namespace glyphmaze {

class Clock {
 public:
  virtual ~Clock() = default;
  // A date-time in days, to the whole second. It never goes back, so the
  // difference of two readings is a true duration even across a change of
  // the system clock or of daylight-saving time.
  virtual double Now() = 0;
  // A fine-grained reading (nanoseconds or so) that the random generator
  // mixes into its state when it is reseeded.
  virtual std::uint64_t Ticks() = 0;
};

}  // namespace glyphmaze
