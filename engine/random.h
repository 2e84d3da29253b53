#pragma once

#include <cstdint>

namespace glyphmaze::engine {

// The one generator behind every random draw of the game. Draws are uniform
// on [0, 1). Reseeding mixes a reading of a fine-grained clock (nanoseconds
// or so: Clock::Ticks) into the state instead of restarting from it, so draws
// differ however often it is reseeded with the same reading; with readings
// that repeat themselves (a test's) the sequence is fixed by the seed.
//
// The generator never reads a clock itself: whoever starts a run of draws (a
// new game, a refill) reads it once and hands the reading over (see
// TakeReading). Within a run the readings would mostly be equal anyway, and
// reading the clock before every draw cost more than the draws.
//
// The draws are defined here so that the placement's and the fill's loops,
// which reseed and draw for every anchor and every cell, inline them.
class Random {
 public:
  // ticks is the first reading of the clock.
  Random(std::uint64_t seed, std::uint64_t ticks);
  double Next() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }
  // A whole number 0 to size - 1, each equally likely: the whole part of r
  // times size for a fresh draw r, worked out exactly. 0 < size < 2048.
  int NextBelow(int size) {
    // r is (bits >> 11) / 2^53; integers spare the round trip through a double.
    return static_cast<int>(((NextBits() >> 11) * static_cast<std::uint64_t>(size)) >> 53);
  }
  // The reseeds that follow, until the next reading, mix the reading ticks
  // in. Taken once at the start of a new game and of a refill.
  void TakeReading(std::uint64_t ticks);
  // Mixes the latest reading of the clock into the state.
  void Reseed();

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t NextBits();  // xoshiro256**

  std::uint64_t state_[4];
  std::uint64_t spread_ = 0;  // the latest reading, spread over 64 bits
};

inline std::uint64_t Random::NextBits() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

inline void Random::TakeReading(std::uint64_t ticks) {
  const std::uint64_t spread = ticks * 0x9e3779b97f4a7c15ULL;
  spread_ = spread ^ (spread >> 29);
}

inline void Random::Reseed() {
  // The reading is xored into the word the next draw is made from, and the
  // state goes on from there: the same reading again and again still leads
  // somewhere new.
  state_[1] ^= spread_;
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

// The letter RandomLetter makes of the draw r, 0 <= r < 1: code 65 + 25r
// rounded half to even. Written without branches, as rounding up or down is
// a coin toss.
inline char LetterForDraw(double r) {
  const double v = 25.0 * r;
  const int whole = static_cast<int>(v);  // v >= 0, so truncation is the floor
  const double fraction = v - whole;
  const int up = static_cast<int>(fraction > 0.5) | (static_cast<int>(fraction == 0.5) & (whole & 1));
  return static_cast<char>('A' + whole + up);
}

// A capital letter: "A" and "Z" come up 1 in 50 and each other letter 1 in 25.
inline char RandomLetter(Random& random) { return LetterForDraw(random.Next()); }

}  // namespace glyphmaze::engine
