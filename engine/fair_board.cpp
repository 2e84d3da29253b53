#include "engine/fair_board.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <vector>

#include "engine/word_placement.h"
#include "text/utf8.h"

namespace glyphmaze::engine {

namespace {

constexpr std::size_t kCellCount = kBoardSize * kBoardSize;
using Cells = std::bitset<kCellCount>;

std::size_t At(int row, int col) { return static_cast<std::size_t>(row * kBoardSize + col); }

// The cells of each placed word, and of them all.
struct Places {
  std::vector<Cells> words;
  Cells any;
  bool Within(const Cells& cells) const {
    return std::any_of(words.begin(), words.end(), [&](const Cells& word) { return (cells & ~word).none(); });
  }
};

Places PlacesOf(const Puzzle& puzzle) {
  Places places;
  for (std::size_t i = 0; i < puzzle.paths.size(); ++i) {
    const WordPath& path = puzzle.paths[i];
    const Direction d = kDirections[static_cast<std::size_t>(path.direction)];
    Cells cells;
    const auto length = static_cast<int>(text::Characters(puzzle.inPlay[i]).size());
    for (int j = 1; j <= length; ++j) cells.set(At(path.startRow + j * d.rowStep, path.startCol + j * d.colStep));
    places.any |= cells;
    places.words.push_back(cells);
  }
  return places;
}

Cells CellsOf(const Reading& reading) {
  const Direction d = kDirections[static_cast<std::size_t>(reading.direction)];
  Cells cells;
  for (int j = 0; j < reading.cells; ++j) cells.set(At(reading.row + j * d.rowStep, reading.col + j * d.colStep));
  return cells;
}

WordSet ListedSet(const Puzzle& puzzle) {
  WordSet set;
  for (std::size_t i = 0; i < puzzle.inPlay.size(); ++i) {
    set.Add(text::Characters(puzzle.inPlay[i]), static_cast<int>(i));
  }
  return set;
}

// What is wrong with a board: the words read outside the listed places (by
// their index in inPlay), those read so in placed letters alone, and the
// filler cells to draw again.
struct Faults {
  std::vector<bool> repeated;
  int placedOnly = 0;
  Cells redraw;
};

Faults FaultsOf(const Board& board, const Puzzle& puzzle, const Places& places, const WordSet& listed,
                const WordSet* blocked) {
  Faults faults;
  faults.repeated.assign(puzzle.inPlay.size(), false);
  for (const Reading& reading : listed.ReadingsOn(board)) {
    const Cells cells = CellsOf(reading);
    if (places.Within(cells)) continue;
    faults.repeated[static_cast<std::size_t>(reading.id)] = true;
    const Cells filler = cells & ~places.any;
    if (filler.none()) ++faults.placedOnly;
    faults.redraw |= filler;
  }
  if (blocked != nullptr) {
    for (const Reading& reading : blocked->ReadingsOn(board)) faults.redraw |= CellsOf(reading) & ~places.any;
  }
  return faults;
}

std::vector<std::string> RepeatedOf(const Puzzle& puzzle, const Faults& faults) {
  std::vector<std::string> repeated;
  for (std::size_t i = 0; i < puzzle.inPlay.size(); ++i) {
    if (faults.repeated[i]) repeated.push_back(puzzle.inPlay[i]);
  }
  return repeated;
}

// The placement with the fewest copies of a word made of placed letters.
Puzzle PlaceFairly(Board& board, Random& random, std::span<const std::string> words, Directions directions) {
  Board best;
  Puzzle bestPuzzle;
  int fewest = std::numeric_limits<int>::max();
  for (int attempt = 0; attempt < kFairPlacements; ++attempt) {
    if (attempt > 0) {
      const auto next = static_cast<std::uint32_t>(random.Next() * 4294967296.0);
      random = Random(next, next);
      random.TakeReading(next);
    }
    board.Clear();
    Puzzle puzzle = PlaceWords(board, random, words, directions);
    const int copies = FaultsOf(board, puzzle, PlacesOf(puzzle), ListedSet(puzzle), nullptr).placedOnly;
    if (copies < fewest) {
      fewest = copies;
      best = board;
      bestPuzzle = std::move(puzzle);
    }
    if (copies == 0) break;
  }
  board = best;
  return bestPuzzle;
}

}  // namespace

Puzzle BuildFairPuzzle(Board& board, std::uint32_t seed, std::span<const std::string> words, bool practice,
                       Directions directions, const WordSet& blocked) {
  Random random(seed, seed);
  random.TakeReading(seed);
  Puzzle puzzle = PlaceFairly(board, random, words, directions);
  FillFreeCells(board, random, practice);
  const Places places = PlacesOf(puzzle);
  const WordSet listed = ListedSet(puzzle);
  Faults faults = FaultsOf(board, puzzle, places, listed, practice ? nullptr : &blocked);
  for (int round = 0; round < kFairRedraws && !practice && faults.redraw.any(); ++round) {
    for (int col = 0; col < kBoardSize; ++col) {
      for (int row = 0; row < kBoardSize; ++row) {
        if (!faults.redraw.test(At(row, col))) continue;
        random.Reseed();
        board.Write(row, col, RandomLetter(random));
      }
    }
    faults = FaultsOf(board, puzzle, places, listed, &blocked);
  }
  puzzle.repeated = RepeatedOf(puzzle, faults);
  return puzzle;
}

bool ShowsThroughFiller(const Board& board, const Puzzle& puzzle, const WordSet& blocked) {
  const Places places = PlacesOf(puzzle);
  const auto readings = blocked.ReadingsOn(board);
  return std::any_of(readings.begin(), readings.end(),
                     [&](const Reading& reading) { return (CellsOf(reading) & ~places.any).any(); });
}

std::vector<std::string> RepeatedWords(const Board& board, const Puzzle& puzzle) {
  return RepeatedOf(puzzle, FaultsOf(board, puzzle, PlacesOf(puzzle), ListedSet(puzzle), nullptr));
}

}  // namespace glyphmaze::engine
