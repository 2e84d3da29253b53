#include "engine/random.h"

#include <cmath>

namespace glyphmaze::engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed, Clock& clock) : clock_(clock) {
  for (auto& word : state_) word = SplitMix64(seed);
}

// xoshiro256**: 53 random bits make the fraction.
double Random::Next() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return static_cast<double>(result >> 11) * 0x1.0p-53;
}

void Random::ReseedFromClock() {
  // The reading is hashed together with the evolving state, and the state is
  // stepped after it: equal readings in a row still lead somewhere new.
  std::uint64_t mix = clock_.Ticks() ^ state_[3];
  state_[0] ^= SplitMix64(mix);
  state_[1] ^= SplitMix64(mix);
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
  Next();
}

char RandomLetter(Random& random) { return LetterForDraw(random.Next()); }

char LetterForDraw(double r) {
  const double v = 25.0 * r;
  const double whole = std::floor(v);
  const double fraction = v - whole;
  int offset = static_cast<int>(whole);
  if (fraction > 0.5 || (fraction == 0.5 && offset % 2 != 0)) ++offset;
  return static_cast<char>('A' + offset);
}

}  // namespace glyphmaze::engine
