#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/directions.h"
#include "engine/random.h"
#include "engine/word_placement.h"

namespace glyphmaze::engine {

enum class Fill {
  FreeCellsRandom,  // a new game: empty cells get a random letter
  FreeCellsZ,       // a new game in practice mode: empty cells get "Z"
  EveryCell,        // the idle animation: every cell gets a new random letter
};

// Takes the clock's reading ticks, then visits every cell column by column,
// top to bottom within a column, reseeding the generator with that reading
// before each cell, fills it as fill says and formats it (centred, bold),
// whether it was filled now or not.
void FillBoard(Board& board, Random& random, std::uint64_t ticks, Fill fill);

// The words of a new game, each in the order given, as well-formed UTF-8
// (text::WellFormed), so that the letters clicked on the board spell them.
struct Puzzle {
  std::vector<std::string> inPlay;   // on the board
  std::vector<WordPath> paths;       // where each word of inPlay lies
  std::vector<std::string> leftOut;  // found no room, so not on the board
  // Words of inPlay that can be read a second time outside the places of
  // the listed words, each once, in inPlay's order: empty on a fair board.
  std::vector<std::string> repeated;
};

// Builds a new game's board: clears it, takes the clock's reading ticks,
// places the words one after the other in the order given, then fills the
// free cells ("Z" in practice mode) as FillBoard does; every reseed on the
// way mixes in that one reading. Any list of words is accepted; a word that
// cannot be hidden in one of directions is left out.
Puzzle BuildPuzzle(Board& board, Random& random, std::uint64_t ticks, std::span<const std::string> words, bool practice,
                   Directions directions = Directions::AllEight);

// BuildPuzzle's two steps, after its reading of the clock: the words placed
// on the cleared board, then every cell filled and formatted.
Puzzle PlaceWords(Board& board, Random& random, std::span<const std::string> words, Directions directions);
void FillFreeCells(Board& board, Random& random, bool practice);

}  // namespace glyphmaze::engine
