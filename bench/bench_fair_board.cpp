// The board of a new game with the fair checks beside the same game's board
// made the old way (as the first code format still makes it), and the
// hardest case for repeats, sixteen three-letter words, beside the fruit.
// Prints the medians of this run and their ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/median_reporter.h"
#include "engine/fair_board.h"
#include "engine/puzzle_code.h"

namespace {

using namespace glyphmaze;

constexpr int kRepetitions = 9;

const std::vector<std::string> kFruit{"APPLE", "BANANA", "CHERRY", "GRAPE", "LEMON", "MANGO",  "ORANGE", "PEACH",
                                      "PEAR",  "PLUM",   "KIWI",   "LIME",  "MELON", "PAPAYA", "GUAVA",  "APRICOT"};
const std::vector<std::string> kAnimals{"CAT", "DOG", "EMU", "GNU", "YAK", "ELK", "RAT", "BAT",
                                        "COW", "PIG", "HEN", "EEL", "APE", "OWL", "FOX", "ANT"};

// A new seed each time, spread as drawn seeds are.
std::uint32_t NextSeed(std::uint32_t& n) { return ++n * 2654435761u; }

void BM_OldFruitBoard(benchmark::State& state) {
  engine::Board board;
  std::uint32_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::BuildSeededPuzzle(board, NextSeed(n), kFruit, false));
    benchmark::DoNotOptimize(board);
  }
}

void FairBoard(benchmark::State& state, const std::vector<std::string>& words) {
  engine::Board board;
  std::uint32_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::BuildFairPuzzle(board, NextSeed(n), words, false, engine::Directions::AllEight));
    benchmark::DoNotOptimize(board);
  }
}

void BM_FairFruitBoard(benchmark::State& state) { FairBoard(state, kFruit); }
void BM_FairAnimalBoard(benchmark::State& state) { FairBoard(state, kAnimals); }

// Of the boards of 200 seeds drawn as a class set draws them, how many show
// a listed word twice or a blocked word through a filler letter, made the
// old way and made fair.
void PrintUnfairBoards(const char* name, const std::vector<std::string>& words) {
  constexpr int kBoards = 200;
  int repeated[2] = {0, 0};
  int blocked[2] = {0, 0};
  engine::Random random(2027, 1);
  random.TakeReading(1);
  for (int i = 0; i < kBoards; ++i) {
    const std::uint32_t seed = engine::DrawSeed(random);
    for (const std::uint32_t format : {engine::kCodeFormat, engine::kFairCodeFormat}) {
      const int at = format == engine::kCodeFormat ? 0 : 1;
      engine::Board board;
      const engine::Puzzle puzzle =
          engine::BuildCodePuzzle(board, engine::CodeOfBoard(format, words, engine::Directions::AllEight, seed), words,
                                  false);
      repeated[at] += puzzle.repeated.empty() ? 0 : 1;
      blocked[at] += engine::ShowsThroughFiller(board, puzzle, engine::ShippedBlockedSet()) ? 1 : 0;
    }
  }
  std::printf("%-28s %3d boards: a word twice %3d old, %3d fair; a blocked word %3d old, %3d fair\n", name, kBoards,
              repeated[0], repeated[1], blocked[0], blocked[1]);
}

BENCHMARK(BM_OldFruitBoard)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_FairFruitBoard)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_FairAnimalBoard)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  glyphmaze::bench::MedianReporter reporter;
  glyphmaze::bench::RunInterleaved(argc, argv, reporter);
  const auto& m = reporter.micros;
  if (m.size() == 3) {
    const double old = m.at("BM_OldFruitBoard");
    const double fair = m.at("BM_FairFruitBoard");
    const double animals = m.at("BM_FairAnimalBoard");
    std::printf("\nmedians of this run (us)\n");
    std::printf("sixteen fruit, the old way             %8.2f\n", old);
    std::printf("sixteen fruit, fair                    %8.2f  %5.2fx of the old way (target <= 1.5x)\n", fair,
                fair / old);
    std::printf("sixteen three-letter animals, fair     %8.2f  %5.2fx of the fair fruit (target < 10x)\n", animals,
                animals / fair);
  }
  std::printf("\n");
  PrintUnfairBoards("sixteen fruit", kFruit);
  PrintUnfairBoards("sixteen three-letter animals", kAnimals);
  PrintUnfairBoards("planets",
                    {"MERCURY", "VENUS", "EARTH", "MARS", "JUPITER", "SATURN", "URANUS", "NEPTUNE", "SUN", "MOON"});
  PrintUnfairBoards("words inside words", {"ICECREAM", "CREAM", "ICE", "SUNFLOWER", "FLOWER", "SUN", "CUPCAKE", "CAKE",
                                           "CUP", "PANCAKE", "PAN"});
  benchmark::Shutdown();
  return 0;
}
