#include "play/time_text.h"

#include <cmath>
#include <cstdio>

namespace glyphmaze {

std::string FormatHhMmSs(double days) {
  constexpr long long kSecondsPerDay = 86400;
  long long seconds = 0;
  if (std::isfinite(days) && days > 0) {
    // The fraction first: a huge day count must not overflow the rounding.
    seconds = std::llround(std::fmod(days, 1.0) * kSecondsPerDay) % kSecondsPerDay;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

}  // namespace glyphmaze
