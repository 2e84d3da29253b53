#include "engine/random.h"

namespace glyphmaze::engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

// SplitMix64 spreads any seed, 0 included, over a state that is not all zero.
Random::Random(std::uint64_t seed, std::uint64_t ticks) {
  for (auto& word : state_) word = SplitMix64(seed);
  TakeReading(ticks);
}

}  // namespace glyphmaze::engine
