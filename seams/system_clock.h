#pragma once

#include <chrono>
#include <cstdint>

#include "seams/clock.h"

namespace glyphmaze {

// The machine's clock. Now() is the local date-time in days (day 0 is
// 30 December 1899) to the whole second, read once at construction and then
// carried on by the monotonic clock, so it never goes back. Ticks() reads the
// coarse monotonic clock, which costs a few nanoseconds; the generator reads
// it once a new game or refill and mixes equal readings into different
// states.
class SystemClock final : public Clock {
 public:
  SystemClock();
  double Now() override;
  std::uint64_t Ticks() override;

 private:
  long long startSeconds_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace glyphmaze
