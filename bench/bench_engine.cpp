// The engine's costs: a whole new game, the games the placement bound is
// for, a placement that finds no room, and one idle-animation refill, all on
// the game's own clock; the sixteen fruit again, hidden across and down
// only; and one reading of that clock, with what it is of a new game and of
// a refill (the counted readings of each, times the cost of one). After the
// table come the medians of this run, the ratio of across and down to all
// eight, and the targets of the figures that have one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/median_reporter.h"
#include "engine/puzzle.h"
#include "seams/system_clock.h"
#include "engine/word_placement.h"

namespace {

using namespace glyphmaze;

constexpr int kRepetitions = 9;

// The game's own clock, its readings counted.
class CountedClock final : public Clock {
 public:
  double Now() override {
    ++reads_;
    return clock_.Now();
  }
  std::uint64_t Ticks() override {
    ++reads_;
    return clock_.Ticks();
  }
  std::uint64_t Reads() const { return reads_; }

 private:
  SystemClock clock_;
  std::uint64_t reads_ = 0;
};

const std::vector<std::string> kFruit{"APPLE", "BANANA", "CHERRY", "GRAPE", "LEMON", "MANGO",  "ORANGE", "PEACH",
                                      "PEAR",  "PLUM",   "KIWI",   "LIME",  "MELON", "PAPAYA", "GUAVA",  "APRICOT"};

// The fifteen-letter word is refused by its length before any search, so
// this measures the fifteen fruit and that refusal.
std::vector<std::string> WithFifteenLetterWord() {
  std::vector<std::string> words(kFruit.begin(), kFruit.end() - 1);
  words.push_back("ABCDEFGHIJKLMNO");
  return words;
}

// Sixteen different words: thirteen letters of the alphabet from each of
// sixteen starting letters, going on from A after Z.
std::vector<std::string> SixteenThirteenLetterWords() {
  std::vector<std::string> words;
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZABC";
  for (std::size_t i = 0; i < 16; ++i) words.push_back(letters.substr(i, 13));
  return words;
}

void NewGame(benchmark::State& state, const std::vector<std::string>& words,
             engine::Directions directions = engine::Directions::AllEight) {
  CountedClock clock;
  engine::Random random{42, clock.Ticks()};
  engine::Board board;
  std::size_t leftOut = 0;
  for (auto _ : state) {
    const engine::Puzzle puzzle = engine::BuildPuzzle(board, random, clock.Ticks(), words, false, directions);
    leftOut += puzzle.leftOut.size();
    benchmark::DoNotOptimize(board);
  }
  state.counters["leftOut"] = benchmark::Counter(static_cast<double>(leftOut), benchmark::Counter::kAvgIterations);
  state.counters["clockReads"] =
      benchmark::Counter(static_cast<double>(clock.Reads()), benchmark::Counter::kAvgIterations);
}

void BM_NewGameOfSixteenFruit(benchmark::State& state) { NewGame(state, kFruit); }
void BM_NewGameOfSixteenFruitAcrossAndDown(benchmark::State& state) {
  NewGame(state, kFruit, engine::Directions::AcrossAndDown);
}
void BM_NewGameWithAFifteenLetterWord(benchmark::State& state) { NewGame(state, WithFifteenLetterWord()); }
void BM_NewGameOfSixteenThirteenLetterWords(benchmark::State& state) { NewGame(state, SixteenThirteenLetterWords()); }

void BM_IdleRefillWithoutDrawing(benchmark::State& state) {
  CountedClock clock;
  engine::Random random{42, clock.Ticks()};
  engine::Board board;
  for (auto _ : state) {
    engine::FillBoard(board, random, clock.Ticks(), engine::Fill::EveryCell);
    benchmark::DoNotOptimize(board);
  }
  state.counters["clockReads"] =
      benchmark::Counter(static_cast<double>(clock.Reads()), benchmark::Counter::kAvgIterations);
}

// One reading of the clock the generator reads, as the game makes it.
void BM_ClockReading(benchmark::State& state) {
  SystemClock clock;
  for (auto _ : state) benchmark::DoNotOptimize(clock.Ticks());
}

// A word that fits on an empty board but finds no room on this one: the
// random search runs out, then every path is examined and none fits.
// board:0 is full of a letter the word does not hold, so each path fails at
// its first cell; board:1 is full of "A" and the word is "AAAB", so each path
// fails only at its last letter.
void BM_PlaceAWordWithNoRoom(benchmark::State& state) {
  const bool nearly = state.range(0) == 1;
  engine::Board board;
  for (int r = 0; r < board.Rows(); ++r)
    for (int c = 0; c < board.Cols(); ++c) board.Write(r, c, nearly ? 'A' : '#');
  const std::string word = nearly ? "AAAB" : "CAT";
  SystemClock clock;
  engine::Random random{42, clock.Ticks()};
  int placed = 0;
  for (auto _ : state) {
    placed += engine::PlaceWord(board, random, word).Placed() ? 1 : 0;
    benchmark::DoNotOptimize(board);
  }
  if (placed != 0) state.SkipWithError("the word found room");
}

#define GLYPHMAZE_BENCH(name) BENCHMARK(name)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)
GLYPHMAZE_BENCH(BM_NewGameOfSixteenFruit);
GLYPHMAZE_BENCH(BM_NewGameOfSixteenFruitAcrossAndDown);
GLYPHMAZE_BENCH(BM_NewGameWithAFifteenLetterWord);
GLYPHMAZE_BENCH(BM_NewGameOfSixteenThirteenLetterWords);
GLYPHMAZE_BENCH(BM_IdleRefillWithoutDrawing);
GLYPHMAZE_BENCH(BM_ClockReading);
BENCHMARK(BM_PlaceAWordWithNoRoom)
    ->ArgName("board")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

struct Figure {
  const char* benchmark;
  const char* what;
  const char* target;  // nullptr: none
};

void PrintFigures(const glyphmaze::bench::MedianReporter& medians) {
  const auto reading = medians.micros.find("BM_ClockReading");
  if (reading == medians.micros.end()) return;
  std::printf("\nmedians of this run, on the game's own clock; one reading of the clock %.4f us\n", reading->second);
  std::printf("%-34s %9s  %s\n", "", "us", "clock readings, their share of the time");
  for (const Figure& f :
       {Figure{"BM_NewGameOfSixteenFruit", "new game, sixteen fruit", "<= 10 us"},
        Figure{"BM_NewGameWithAFifteenLetterWord", "new game, a fifteen-letter word", "< 1000 us"},
        Figure{"BM_NewGameOfSixteenThirteenLetterWords", "new game, sixteen 13-letter words", "< 1000 us"},
        Figure{"BM_IdleRefillWithoutDrawing", "one idle refill", "< 3 us"}}) {
    const auto time = medians.micros.find(f.benchmark);
    const auto counters = medians.counters.find(f.benchmark);
    if (time == medians.micros.end() || counters == medians.counters.end()) continue;
    const double reads = counters->second.count("clockReads") != 0 ? counters->second.at("clockReads") : 0.0;
    std::printf("%-34s %9.2f  %.1f, %.2f%%", f.what, time->second, reads, 100 * reads * reading->second / time->second);
    if (f.target != nullptr) std::printf(" (target %s)", f.target);
    std::printf("\n");
  }
  const auto acrossAndDown = medians.micros.find("BM_NewGameOfSixteenFruitAcrossAndDown");
  const auto allEight = medians.micros.find("BM_NewGameOfSixteenFruit");
  if (acrossAndDown != medians.micros.end() && allEight != medians.micros.end()) {
    std::printf("%-34s %9.2f  %5.2fx of all eight (target <= 1.2x)\n", "new game, sixteen fruit across and down",
                acrossAndDown->second, acrossAndDown->second / allEight->second);
  }
  for (const char* board : {"0", "1"}) {
    const auto noRoom = medians.micros.find(std::string("BM_PlaceAWordWithNoRoom/board:") + board);
    if (noRoom != medians.micros.end()) {
      std::printf("%-34s %9.2f\n",
                  board[0] == '0' ? "a word with no room, path fails at once" : "a word with no room, fails late",
                  noRoom->second);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  glyphmaze::bench::MedianReporter reporter;
  glyphmaze::bench::RunInterleaved(argc, argv, reporter);
  PrintFigures(reporter);
  benchmark::Shutdown();
  return 0;
}
