// A board made from its puzzle code beside a new board: a new game as it was
// before codes (the generator reseeded by the clock), a new game now (a seed
// drawn, its fair board and its code), and a board played from a code (the
// code read and checked against the words, then its board). Prints the medians
// of this run and their ratios to the new game's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "bench/median_reporter.h"
#include "engine/fair_board.h"
#include "engine/puzzle.h"
#include "engine/puzzle_code.h"
#include "seams/system_clock.h"

namespace {

using namespace glyphmaze;

constexpr int kRepetitions = 9;

const std::vector<std::string> kFruit{"APPLE", "BANANA", "CHERRY", "GRAPE", "LEMON", "MANGO",  "ORANGE", "PEACH",
                                      "PEAR",  "PLUM",   "KIWI",   "LIME",  "MELON", "PAPAYA", "GUAVA",  "APRICOT"};

void BM_NewBoardReseededByTheClock(benchmark::State& state) {
  SystemClock clock;
  engine::Random random{42, clock.Ticks()};
  engine::Board board;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::BuildPuzzle(board, random, clock.Ticks(), kFruit, false));
    benchmark::DoNotOptimize(board);
  }
}

void BM_NewBoardWithItsCode(benchmark::State& state) {
  SystemClock clock;
  engine::Random random{42, clock.Ticks()};
  engine::Board board;
  for (auto _ : state) {
    random.TakeReading(clock.Ticks());
    const std::uint32_t seed = engine::DrawSeed(random);
    benchmark::DoNotOptimize(engine::BuildFairPuzzle(board, seed, kFruit, false, engine::Directions::AllEight));
    benchmark::DoNotOptimize(
        engine::EncodeCode(engine::CodeOfBoard(engine::kFairCodeFormat, kFruit, engine::Directions::AllEight, seed)));
    benchmark::DoNotOptimize(board);
  }
}

// A different code each time, so that no board is the last one again.
void BM_BoardFromACode(benchmark::State& state) {
  std::vector<std::string> codes;
  for (std::uint32_t seed = 1; seed <= 64; ++seed) {
    codes.push_back(engine::EncodeCode(
        engine::CodeOfBoard(engine::kFairCodeFormat, kFruit, engine::Directions::AllEight, seed * 2654435761u)));
  }
  engine::Board board;
  std::size_t next = 0;
  for (auto _ : state) {
    const auto code = engine::CodeForWords(codes[next++ % codes.size()], kFruit);
    if (!std::holds_alternative<engine::PuzzleCode>(code)) state.SkipWithError("a code was refused");
    benchmark::DoNotOptimize(engine::BuildCodePuzzle(board, std::get<engine::PuzzleCode>(code), kFruit, false));
    benchmark::DoNotOptimize(board);
  }
}

BENCHMARK(BM_NewBoardReseededByTheClock)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_NewBoardWithItsCode)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_BoardFromACode)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  glyphmaze::bench::MedianReporter reporter;
  glyphmaze::bench::RunInterleaved(argc, argv, reporter);
  const auto& m = reporter.micros;
  if (m.size() == 3) {
    const double now = m.at("BM_NewBoardWithItsCode");
    std::printf("\nmedians of this run (us), sixteen fruit\n");
    std::printf("new board, reseeded by the clock  %8.2f  %5.2fx of a new board with its code\n",
                m.at("BM_NewBoardReseededByTheClock"), m.at("BM_NewBoardReseededByTheClock") / now);
    std::printf("new board with its code           %8.2f\n", now);
    std::printf("board from a code                 %8.2f  %5.2fx of a new board with its code (target <= 1.2x)\n",
                m.at("BM_BoardFromACode"), m.at("BM_BoardFromACode") / now);
  }
  benchmark::Shutdown();
  return 0;
}
