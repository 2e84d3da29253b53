#pragma once

#include <string>

namespace glyphmaze {

// A duration in days as "hh:mm:ss": its time-of-day part rounded to the
// nearest second, so whole days drop out (25 h 10 min shows 01:10:00).
// Negative or non-finite durations show 00:00:00.
std::string FormatHhMmSs(double days);

}  // namespace glyphmaze
