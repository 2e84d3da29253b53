#include "engine/fair_board.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <vector>

#include "engine/word_placement.h"
#include "text/utf8.h"

namespace glyphmaze::engine {

namespace {

using Cells = CellSet;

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
    const auto length = static_cast<int>(text::CharacterCount(puzzle.inPlay[i]));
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
  std::size_t characters = 0;
  for (const std::string& word : puzzle.inPlay) characters += word.size();
  set.Reserve(characters);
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

// Whether a reading lies exactly on a placed word's path, either way: the
// common case, told without the cells.
bool OnItsPath(const Reading& reading, const Puzzle& puzzle) {
  const Direction d = kDirections[static_cast<std::size_t>(reading.direction)];
  const WordPath& path = puzzle.paths[static_cast<std::size_t>(reading.id)];
  const Direction p = kDirections[static_cast<std::size_t>(path.direction)];
  const int firstRow = path.startRow + p.rowStep;
  const int firstCol = path.startCol + p.colStep;
  if (reading.direction == path.direction) return reading.row == firstRow && reading.col == firstCol;
  // The same cells read backwards: the reading starts at the path's last cell.
  const int last = reading.cells - 1;
  return d.rowStep == -p.rowStep && d.colStep == -p.colStep && reading.row == firstRow + last * p.rowStep &&
         reading.col == firstCol + last * p.colStep;
}

// The readings of the listed words and, unless blocked is null, of the
// blocked ones; with through, only those over one of its cells.
using Found = std::vector<std::vector<Reading>>;

Found ReadingsOf(const Board& board, const WordSet& listed, const WordSet* blocked, const Cells* through = nullptr) {
  const WordSet* const sets[] = {&listed, blocked};
  Found found = WordSet::ReadingsOn(board, std::span(sets, blocked == nullptr ? 1 : 2), through);
  if (through == nullptr) return found;
  for (auto& readings : found) {
    std::erase_if(readings, [&](const Reading& reading) { return (CellsOf(reading) & *through).none(); });
  }
  return found;
}

// The readings after the cells changed were drawn again: those over them
// read anew, the others as they were.
void ReadAgain(Found& found, const Board& board, const WordSet& listed, const WordSet* blocked, const Cells& changed) {
  Found fresh = ReadingsOf(board, listed, blocked, &changed);
  for (std::size_t i = 0; i < found.size(); ++i) {
    std::erase_if(found[i], [&](const Reading& reading) { return (CellsOf(reading) & changed).any(); });
    found[i].insert(found[i].end(), fresh[i].begin(), fresh[i].end());
  }
}

Faults FaultsOf(const Found& found, const Puzzle& puzzle, const Places& places) {
  Faults faults;
  faults.repeated.assign(puzzle.inPlay.size(), false);
  for (const Reading& reading : found[0]) {
    if (OnItsPath(reading, puzzle)) continue;
    const Cells cells = CellsOf(reading);
    if (places.Within(cells)) continue;
    faults.repeated[static_cast<std::size_t>(reading.id)] = true;
    const Cells filler = cells & ~places.any;
    if (filler.none()) ++faults.placedOnly;
    faults.redraw |= filler;
  }
  if (found.size() > 1) {
    for (const Reading& reading : found[1]) faults.redraw |= CellsOf(reading) & ~places.any;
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

// A board as it stands after a placement and its fill, or a redraw.
struct Attempt {
  Board board;
  Puzzle puzzle;
  Places places;
  WordSet listed;
  Found found;
  Faults faults;
  Random random;
};

// The words placed and the free cells filled from random; the faults read
// with the blocked words unless in practice mode.
Attempt PlaceAndFill(Random random, std::span<const std::string> words, Directions directions, bool practice,
                     const WordSet& blocked) {
  Attempt attempt{Board{}, Puzzle{}, Places{}, WordSet{}, Found{}, Faults{}, random};
  attempt.puzzle = PlaceWords(attempt.board, attempt.random, words, directions);
  FillFreeCells(attempt.board, attempt.random, practice);
  attempt.places = PlacesOf(attempt.puzzle);
  attempt.listed = ListedSet(attempt.puzzle);
  attempt.found = ReadingsOf(attempt.board, attempt.listed, practice ? nullptr : &blocked);
  attempt.faults = FaultsOf(attempt.found, attempt.puzzle, attempt.places);
  return attempt;
}

// The placement with the fewest copies of a word made of placed letters
// alone, which no new filler letter can mend.
Attempt PlaceFairly(std::uint32_t seed, std::span<const std::string> words, Directions directions, bool practice,
                    const WordSet& blocked) {
  Random random(seed, seed);
  random.TakeReading(seed);
  Attempt best = PlaceAndFill(random, words, directions, practice, blocked);
  for (int tried = 1; tried < kFairPlacements && best.faults.placedOnly > 0; ++tried) {
    const auto next = static_cast<std::uint32_t>(best.random.Next() * 4294967296.0);
    Random again(next, next);
    again.TakeReading(next);
    Attempt attempt = PlaceAndFill(again, words, directions, practice, blocked);
    if (attempt.faults.placedOnly < best.faults.placedOnly) best = std::move(attempt);
  }
  return best;
}

}  // namespace

Puzzle BuildFairPuzzle(Board& board, std::uint32_t seed, std::span<const std::string> words, bool practice,
                       Directions directions, const WordSet& blocked) {
  Attempt made = PlaceFairly(seed, words, directions, practice, blocked);
  for (int round = 0; round < kFairRedraws && !practice && made.faults.redraw.any(); ++round) {
    const Cells changed = made.faults.redraw;
    for (int col = 0; col < kBoardSize; ++col) {
      for (int row = 0; row < kBoardSize; ++row) {
        if (!changed.test(At(row, col))) continue;
        made.random.Reseed();
        made.board.Write(row, col, RandomLetter(made.random));
      }
    }
    ReadAgain(made.found, made.board, made.listed, &blocked, changed);
    made.faults = FaultsOf(made.found, made.puzzle, made.places);
  }
  made.puzzle.repeated = RepeatedOf(made.puzzle, made.faults);
  board = made.board;
  return std::move(made.puzzle);
}

bool ShowsThroughFiller(const Board& board, const Puzzle& puzzle, const WordSet& blocked) {
  const Places places = PlacesOf(puzzle);
  const auto readings = blocked.ReadingsOn(board);
  return std::any_of(readings.begin(), readings.end(),
                     [&](const Reading& reading) { return (CellsOf(reading) & ~places.any).any(); });
}

std::vector<std::string> RepeatedWords(const Board& board, const Puzzle& puzzle) {
  return RepeatedOf(puzzle, FaultsOf(ReadingsOf(board, ListedSet(puzzle), nullptr), puzzle, PlacesOf(puzzle)));
}

}  // namespace glyphmaze::engine
