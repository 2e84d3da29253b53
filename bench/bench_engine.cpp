// The engine's costs: a whole new game, the games the placement bound is
// for, and one idle-animation refill. Each runs twice: with a clock whose
// reading costs next to nothing, and with the game's own clock, since every
// reseed reads it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/puzzle.h"
#include "engine/system_clock.h"

namespace {

using namespace glyphmaze;

class CheapClock final : public Clock {
 public:
  double Now() override { return 45000.0; }
  std::uint64_t Ticks() override { return ++ticks_; }
  std::uint64_t Reads() const { return ticks_; }

 private:
  std::uint64_t ticks_ = 0;
};


const std::vector<std::string> kFruit{"APPLE", "BANANA", "CHERRY", "GRAPE", "LEMON", "MANGO", "ORANGE", "PEACH",
                                      "PEAR",  "PLUM",   "KIWI",   "LIME",  "MELON", "PAPAYA", "GUAVA", "APRICOT"};

std::vector<std::string> WithFifteenLetterWord() {
  std::vector<std::string> words(kFruit.begin(), kFruit.end() - 1);
  words.push_back("ABCDEFGHIJKLMNO");
  return words;
}

std::vector<std::string> SixteenThirteenLetterWords() {
  std::vector<std::string> words;
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  for (std::size_t i = 0; i < 16; ++i) words.push_back(letters.substr(i % 12, 13));
  return words;
}

template <class ClockType>
void NewGame(benchmark::State& state, const std::vector<std::string>& words) {
  ClockType clock;
  engine::Random random{42, clock};
  engine::Board board;
  std::size_t leftOut = 0;
  for (auto _ : state) {
    const engine::Puzzle puzzle = engine::BuildPuzzle(board, random, words, false);
    leftOut += puzzle.leftOut.size();
    benchmark::DoNotOptimize(board);
  }
  state.counters["leftOut"] = benchmark::Counter(static_cast<double>(leftOut), benchmark::Counter::kAvgIterations);
  if constexpr (requires { clock.Reads(); })
    state.counters["reseeds"] = benchmark::Counter(static_cast<double>(clock.Reads()), benchmark::Counter::kAvgIterations);
}

template <class ClockType>
void BM_NewGameOfSixteenFruit(benchmark::State& state) { NewGame<ClockType>(state, kFruit); }
template <class ClockType>
void BM_NewGameWithAFifteenLetterWord(benchmark::State& state) { NewGame<ClockType>(state, WithFifteenLetterWord()); }
template <class ClockType>
void BM_NewGameOfSixteenThirteenLetterWords(benchmark::State& state) {
  NewGame<ClockType>(state, SixteenThirteenLetterWords());
}

template <class ClockType>
void BM_IdleRefillWithoutDrawing(benchmark::State& state) {
  ClockType clock;
  engine::Random random{42, clock};
  engine::Board board;
  for (auto _ : state) {
    engine::FillBoard(board, random, engine::Fill::EveryCell);
    benchmark::DoNotOptimize(board);
  }
}

BENCHMARK(BM_NewGameOfSixteenFruit<CheapClock>);
BENCHMARK(BM_NewGameOfSixteenFruit<engine::SystemClock>);
BENCHMARK(BM_NewGameWithAFifteenLetterWord<CheapClock>);
BENCHMARK(BM_NewGameWithAFifteenLetterWord<engine::SystemClock>);
BENCHMARK(BM_NewGameOfSixteenThirteenLetterWords<CheapClock>);
BENCHMARK(BM_NewGameOfSixteenThirteenLetterWords<engine::SystemClock>);
BENCHMARK(BM_IdleRefillWithoutDrawing<CheapClock>);
BENCHMARK(BM_IdleRefillWithoutDrawing<engine::SystemClock>);

}  // namespace

BENCHMARK_MAIN();
