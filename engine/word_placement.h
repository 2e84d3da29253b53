#pragma once

#include <array>
#include <string_view>

#include "engine/board.h"
#include "engine/directions.h"
#include "engine/random.h"

namespace glyphmaze::engine {

// A row step and a column step; rows count downwards, columns to the right.
struct Direction {
  int rowStep;
  int colStep;
};

// By code: 0 left to right, 1 right to left, 2 top to bottom, 3 bottom to top,
// 4 down and right, 5 up and left, 6 up and right, 7 down and left.
inline constexpr std::array<Direction, 8> kDirections{{
    {0, 1},
    {0, -1},
    {1, 0},
    {-1, 0},
    {1, 1},
    {-1, -1},
    {-1, 1},
    {1, -1},
}};

// Where a word lies. The first letter is one step from the anchor in the
// word's direction; the anchor itself is never examined or written.
struct WordPath {
  int direction = 0;  // a code of kDirections
  int startRow = 0;
  int startCol = 0;
  bool operator==(const WordPath&) const = default;
};

enum class PlacementOutcome { Placed, LeftOut };

struct PlacementResult {
  PlacementOutcome outcome = PlacementOutcome::LeftOut;
  WordPath path;  // where the word was written; only when placed
  bool Placed() const { return outcome == PlacementOutcome::Placed; }
};

// The random search: each direction drawn is tried with this many anchors,
// and this many directions are drawn before every allowed path is examined.
inline constexpr int kAnchorsPerDirection = 500;
inline constexpr int kDirectionRounds = 4;

// Words are UTF-8 text, placed one character a cell and compared character
// by character (text::Characters: a stray byte is a character of its own).

// Whether a word of this text can lie anywhere on an empty board: one to
// (side - 2) characters, none of them NUL, which a cell cannot show.
bool CanEverFit(const Board& board, std::string_view word);
bool CanEverFit(const Board& board, std::u32string_view word);

// Whether the rules let word lie on path: the bounds before the walk, the
// border test after each axis step, and every cell on the way empty or
// holding exactly the word's character there (letter case counts).
// A path whose anchor is off the board never fits.
bool Fits(const Board& board, std::string_view word, WordPath path);

// Hides word on the board in a straight line, in one of directions, crossing
// earlier words only where the letters agree. Random directions (of those
// allowed) and anchors are tried first,
// reseeding the generator before each direction and each anchor; when that
// search runs out, one of every path that fits is taken at random. A word
// that fits nowhere leaves the board unchanged and is reported left out.
// It does not read the clock: the reseeds mix in the generator's latest
// reading, which a new game takes before its first word.
PlacementResult PlaceWord(Board& board, Random& random, std::string_view word,
                          Directions directions = Directions::AllEight);
PlacementResult PlaceWord(Board& board, Random& random, std::u32string_view word,
                          Directions directions = Directions::AllEight);

}  // namespace glyphmaze::engine
