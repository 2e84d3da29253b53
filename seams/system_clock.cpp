/*
 * Takes the wall clock once, at construction, and derives later date-times by adding the steady
 * time elapsed since; the tick reading is independent of both.
 */
#include "seams/system_clock.h"

#include <ctime>
#include <time.h>

namespace glyphmaze {

namespace {

constexpr long long kSecondsPerDay = 86400;
constexpr long long kDaysFrom1899To1970 = 25569;

long long LocalSecondsSince1899() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is the seconds east of UTC, so the sum counts local time: at UTC+1, now = 0 gives
  // 3600 + 25569 * 86400 = 2209165200, one o'clock on day 25569.
  return static_cast<long long>(now) + local.tm_gmtoff + kDaysFrom1899To1970 * kSecondsPerDay;
}

}  // namespace

SystemClock::SystemClock() : startSeconds_(LocalSecondsSince1899()), start_(std::chrono::steady_clock::now()) {}

double SystemClock::Now() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start_);
  return static_cast<double>(startSeconds_ + elapsed.count()) / static_cast<double>(kSecondsPerDay);
}

std::uint64_t SystemClock::Ticks() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(now.tv_nsec);
}

}  // namespace glyphmaze
