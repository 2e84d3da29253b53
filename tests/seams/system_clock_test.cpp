/*
 * Checks the real clock against the C library's local time, so its readings are compared within
 * tolerances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "seams/system_clock.h"

namespace glyphmaze {
namespace {

TEST(SystemClock, readsTheLocalDateTimeInDaysToTheWholeSecondAndNeverGoesBack) {
  SystemClock clock;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const double expected = 25569.0 + static_cast<double>(now + local.tm_gmtoff) / 86400.0;
  const double read = clock.Now();
  // Two seconds allow for the second turning over between the two readings.
  EXPECT_NEAR(read, expected, 2.0 / 86400);
  const double seconds = read * 86400;
  // Days are fractions, so whole seconds come back only approximately.
  EXPECT_NEAR(seconds, std::round(seconds), 1e-3);
  EXPECT_GE(clock.Now(), read);
  const auto ticks = clock.Ticks();
  EXPECT_GE(clock.Ticks(), ticks);
}

}  // namespace
}  // namespace glyphmaze
