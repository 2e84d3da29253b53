/*
 * Builds a board in two passes over one shared generator: the words go in first, then the cells
 * they left empty are filled. The order of the draws shapes the result, so a seeded board can be
 * rebuilt only while that order stays as it is.
 */
#include "engine/puzzle.h"

#include "engine/word_placement.h"
#include "text/utf8.h"

namespace glyphmaze::engine {

namespace {

void FillCells(Board& board, Random& random, Fill fill) {
  for (int col = 0; col < board.Cols(); ++col) {
    for (int row = 0; row < board.Rows(); ++row) {
      // Runs for occupied cells too, so a fill makes 225 reseeds (15 x 15) wherever the words lie;
      // moving it inside the test could change later letters.
      random.Reseed();
      if (fill == Fill::EveryCell || board.IsEmpty(row, col)) {
        board.Write(row, col, fill == Fill::FreeCellsZ ? 'Z' : RandomLetter(random));
      }
      board.Format(row, col);
    }
  }
}

}  // namespace

void FillBoard(Board& board, Random& random, std::uint64_t ticks, Fill fill) {
  random.TakeReading(ticks);
  FillCells(board, random, fill);
}

Puzzle BuildPuzzle(Board& board, Random& random, std::uint64_t ticks, std::span<const std::string> words, bool practice,
                   Directions directions) {
  // Letters left from an earlier game would count as occupied in the fill and stay on the board.
  board.Clear();
  // One reading for the whole game: the placements and the fill reseed with it.
  random.TakeReading(ticks);
  Puzzle puzzle = PlaceWords(board, random, words, directions);
  FillFreeCells(board, random, practice);
  return puzzle;
}

Puzzle PlaceWords(Board& board, Random& random, std::span<const std::string> words, Directions directions) {
  Puzzle puzzle;
  for (const std::string& word : words) {
    const std::u32string letters = text::Characters(word);
    if (const PlacementResult placed = PlaceWord(board, random, letters, directions); placed.Placed()) {
      // inPlay and paths grow together: fair_board.cpp uses one index for both.
      puzzle.inPlay.push_back(text::Utf8(letters));
      puzzle.paths.push_back(placed.path);
    } else {
      puzzle.leftOut.push_back(text::Utf8(letters));
    }
  }
  return puzzle;
}

void FillFreeCells(Board& board, Random& random, bool practice) {
  FillCells(board, random, practice ? Fill::FreeCellsZ : Fill::FreeCellsRandom);
}

}  // namespace glyphmaze::engine
