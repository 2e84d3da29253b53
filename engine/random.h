#pragma once

#include <cstdint>

#include "seams/clock.h"

namespace glyphmaze::engine {

// The one generator behind every random draw of the game. Draws are uniform
// on [0, 1). Reseeding mixes a reading of the clock into the state instead of
// restarting from it, so draws differ however often it is reseeded within one
// tick of the clock; with a clock that repeats itself (a test's) the sequence
// is fixed by the seed.
class Random {
 public:
  Random(std::uint64_t seed, Clock& clock);
  double Next();
  void ReseedFromClock();

 private:
  std::uint64_t state_[4];
  Clock& clock_;
};

// A capital letter: code 65 + 25r rounded half to even, so "A" and "Z" come
// up 1 in 50 and each other letter 1 in 25.
char RandomLetter(Random& random);
// The letter RandomLetter makes of the draw r, 0 <= r < 1.
char LetterForDraw(double r);

}  // namespace glyphmaze::engine
