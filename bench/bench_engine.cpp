// The engine's costs: a whole new game, the games the placement bound is
// for, a placement that finds no room, and one idle-animation refill. Each
// game and the refill run twice: with a clock whose reading costs nothing,
// and with the game's own clock. The sixteen fruit run a third time, hidden
// across and down only, with the game's own clock. After the table come the
// medians of this run side by side, the ratio of the two clocks, that of
// across and down to all eight, and the targets of the figures that have one.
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

// The fifteen-letter word is refused by its length before any search, so
// this measures the fifteen fruit and that refusal.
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
void NewGame(benchmark::State& state, const std::vector<std::string>& words,
             engine::Directions directions = engine::Directions::AllEight) {
  ClockType clock;
  engine::Random random{42, clock.Ticks()};
  engine::Board board;
  std::size_t leftOut = 0;
  for (auto _ : state) {
    const engine::Puzzle puzzle = engine::BuildPuzzle(board, random, clock.Ticks(), words, false, directions);
    leftOut += puzzle.leftOut.size();
    benchmark::DoNotOptimize(board);
  }
  state.counters["leftOut"] = benchmark::Counter(static_cast<double>(leftOut), benchmark::Counter::kAvgIterations);
  if constexpr (requires { clock.Reads(); }) {
    state.counters["clockReads"] =
        benchmark::Counter(static_cast<double>(clock.Reads()), benchmark::Counter::kAvgIterations);
  }
}

template <class ClockType>
void BM_NewGameOfSixteenFruit(benchmark::State& state) { NewGame<ClockType>(state, kFruit); }
void BM_NewGameOfSixteenFruitAcrossAndDown(benchmark::State& state) {
  NewGame<SystemClock>(state, kFruit, engine::Directions::AcrossAndDown);
}
template <class ClockType>
void BM_NewGameWithAFifteenLetterWord(benchmark::State& state) { NewGame<ClockType>(state, WithFifteenLetterWord()); }
template <class ClockType>
void BM_NewGameOfSixteenThirteenLetterWords(benchmark::State& state) {
  NewGame<ClockType>(state, SixteenThirteenLetterWords());
}

template <class ClockType>
void BM_IdleRefillWithoutDrawing(benchmark::State& state) {
  ClockType clock;
  engine::Random random{42, clock.Ticks()};
  engine::Board board;
  for (auto _ : state) {
    engine::FillBoard(board, random, clock.Ticks(), engine::Fill::EveryCell);
    benchmark::DoNotOptimize(board);
  }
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

#define GLYPHMAZE_BOTH_CLOCKS(name)                                                                        \
  BENCHMARK(name<CheapClock>)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);                     \
  BENCHMARK(name<SystemClock>)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)

GLYPHMAZE_BOTH_CLOCKS(BM_NewGameOfSixteenFruit);
BENCHMARK(BM_NewGameOfSixteenFruitAcrossAndDown)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
GLYPHMAZE_BOTH_CLOCKS(BM_NewGameWithAFifteenLetterWord);
GLYPHMAZE_BOTH_CLOCKS(BM_NewGameOfSixteenThirteenLetterWords);
GLYPHMAZE_BOTH_CLOCKS(BM_IdleRefillWithoutDrawing);
BENCHMARK(BM_PlaceAWordWithNoRoom)->ArgName("board")->Arg(0)->Arg(1)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);


struct Figure {
  const char* benchmark;
  const char* what;
  const char* target;       // of the game's own clock's median; nullptr: none
  const char* ratioTarget;  // of own clock / free clock; nullptr: none
};

void PrintFigures(const std::map<std::string, double>& micros) {
  std::printf("\nmedians of this run (us): a clock that costs nothing, the game's own clock, their ratio\n");
  for (const Figure& f : {Figure{"BM_NewGameOfSixteenFruit", "new game, sixteen fruit", "<= 10 us", "<= 1.3x"},
                          Figure{"BM_NewGameWithAFifteenLetterWord", "new game, a fifteen-letter word", "< 1000 us",
                                 nullptr},
                          Figure{"BM_NewGameOfSixteenThirteenLetterWords", "new game, sixteen 13-letter words",
                                 "< 1000 us", nullptr},
                          Figure{"BM_IdleRefillWithoutDrawing", "one idle refill", "< 3 us", "<= 1.3x"}}) {
    const auto cheap = micros.find(std::string(f.benchmark) + "<CheapClock>");
    const auto own = micros.find(std::string(f.benchmark) + "<SystemClock>");
    if (cheap == micros.end() || own == micros.end()) continue;
    std::printf("%-34s %9.2f  %9.2f", f.what, cheap->second, own->second);
    if (f.target != nullptr) std::printf(" (target %s)", f.target);
    std::printf("  %5.2fx", own->second / cheap->second);
    if (f.ratioTarget != nullptr) std::printf(" (target %s)", f.ratioTarget);
    std::printf("\n");
  }
  const auto acrossAndDown = micros.find("BM_NewGameOfSixteenFruitAcrossAndDown");
  const auto allEight = micros.find("BM_NewGameOfSixteenFruit<SystemClock>");
  if (acrossAndDown != micros.end() && allEight != micros.end()) {
    std::printf("%-34s %9.2f us, the game's own clock  %5.2fx of all eight (target <= 1.2x)\n",
                "new game, sixteen fruit across and down", acrossAndDown->second,
                acrossAndDown->second / allEight->second);
  }
  for (const char* board : {"0", "1"}) {
    const auto noRoom = micros.find(std::string("BM_PlaceAWordWithNoRoom/board:") + board);
    if (noRoom != micros.end()) {
      std::printf("%-34s %9.2f us, the game's own clock\n",
                  board[0] == '0' ? "a word with no room, path fails at once" : "a word with no room, fails late",
                  noRoom->second);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  glyphmaze::bench::MedianReporter reporter;
  glyphmaze::bench::RunInterleaved(argc, argv, reporter);
  PrintFigures(reporter.micros);
  benchmark::Shutdown();
  return 0;
}
