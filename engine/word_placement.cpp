#include "engine/word_placement.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace glyphmaze::engine {

namespace {

int Length(std::u32string_view word) { return static_cast<int>(word.size()); }

// The tests made before the walk, column first where both axes move.
bool RejectedBeforeWalk(const Board& board, Direction d, int startRow, int startCol, int length) {
  if (d.colStep > 0 && startCol > board.Cols() - length - 1) return true;
  if (d.colStep < 0 && startCol < length + 1) return true;
  if (d.rowStep > 0 && startRow > board.Rows() - length - 1) return true;
  if (d.rowStep < 0 && startRow < length + 1) return true;
  return false;
}

// One step of the checking walk: the row moves and is tested against the
// border it runs towards, then the column likewise. False when a test hits.
bool StepClearOfBorder(const Board& board, Direction d, int& row, int& col) {
  if (d.rowStep != 0) {
    row += d.rowStep;
    if (row == (d.rowStep > 0 ? board.Rows() - 1 : 0)) return false;
  }
  if (d.colStep != 0) {
    col += d.colStep;
    if (col == (d.colStep > 0 ? board.Cols() - 1 : 0)) return false;
  }
  return true;
}

bool CellAccepts(const Board& board, int row, int col, char32_t letter) {
  return board.IsEmpty(row, col) || board.Read(row, col) == letter;
}

// Fits without its checks of the path: the anchor is on the board and the
// word no longer than a side.
inline bool PathFits(const Board& board, std::u32string_view word, Direction d, int startRow, int startCol) {
  // The bounds keep every step of a word on the board.
  if (RejectedBeforeWalk(board, d, startRow, startCol, Length(word))) return false;
  int row = startRow;
  int col = startCol;
  for (const char32_t letter : word) {
    if (!StepClearOfBorder(board, d, row, col)) return false;
    if (!CellAccepts(board, row, col, letter)) return false;
  }
  return true;
}

// Fits has accepted path, so every cell on it is empty or holds its letter.
void WriteWord(Board& board, std::u32string_view word, WordPath path) {
  const Direction d = kDirections[static_cast<std::size_t>(path.direction)];
  int row = path.startRow;
  int col = path.startCol;
  for (const char32_t letter : word) {
    row += d.rowStep;
    col += d.colStep;
    board.Write(row, col, letter);
  }
}

// A direction is drawn from the allowed codes as one of all eight is: the
// whole part of r times their number.
std::optional<WordPath> RandomSearch(const Board& board, Random& random, std::u32string_view word,
                                     std::span<const int> codes) {
  for (int round = 0; round < kDirectionRounds; ++round) {
    random.Reseed();
    const int direction = codes[static_cast<std::size_t>(random.NextBelow(static_cast<int>(codes.size())))];
    for (int attempt = 1; attempt <= kAnchorsPerDirection; ++attempt) {
      random.Reseed();
      // The row is drawn before the column.
      const int startRow = random.NextBelow(board.Rows());
      const int startCol = random.NextBelow(board.Cols());
      if (PathFits(board, word, kDirections[static_cast<std::size_t>(direction)], startRow, startCol)) {
        return WordPath{direction, startRow, startCol};
      }
    }
  }
  return std::nullopt;
}

// Every (direction, anchor) pair is examined; one that fits is taken at random.
std::optional<WordPath> ExhaustiveSearch(const Board& board, Random& random, std::u32string_view word,
                                         std::span<const int> codes) {
  std::vector<WordPath> fitting;
  for (const int direction : codes) {
    for (int row = 0; row < board.Rows(); ++row) {
      for (int col = 0; col < board.Cols(); ++col) {
        if (PathFits(board, word, kDirections[static_cast<std::size_t>(direction)], row, col)) {
          fitting.push_back({direction, row, col});
        }
      }
    }
  }
  if (fitting.empty()) return std::nullopt;
  random.Reseed();
  return fitting[static_cast<std::size_t>(random.NextBelow(static_cast<int>(fitting.size())))];
}

}  // namespace

bool CanEverFit(const Board& board, std::string_view word) { return CanEverFit(board, text::Characters(word)); }

bool CanEverFit(const Board& board, std::u32string_view word) {
  const int longest = std::max(board.Rows(), board.Cols()) - 2;
  return !word.empty() && Length(word) <= longest && word.find(U'\0') == std::u32string_view::npos;
}

bool Fits(const Board& board, std::string_view word, WordPath path) {
  if (path.direction < 0 || path.direction >= static_cast<int>(kDirections.size())) return false;
  if (path.startRow < 0 || path.startRow >= board.Rows() || path.startCol < 0 || path.startCol >= board.Cols()) {
    return false;
  }
  const std::u32string letters = text::Characters(word);
  if (letters.size() > static_cast<std::size_t>(std::max(board.Rows(), board.Cols()))) return false;
  return PathFits(board, letters, kDirections[static_cast<std::size_t>(path.direction)], path.startRow, path.startCol);
}

PlacementResult PlaceWord(Board& board, Random& random, std::string_view word, Directions directions) {
  return PlaceWord(board, random, text::Characters(word), directions);
}

PlacementResult PlaceWord(Board& board, Random& random, std::u32string_view word, Directions directions) {
  if (!CanEverFit(board, word)) return {};
  const std::span<const int> codes = DirectionCodes(directions);
  std::optional<WordPath> path = RandomSearch(board, random, word, codes);
  if (!path) path = ExhaustiveSearch(board, random, word, codes);
  if (!path) return {};
  WriteWord(board, word, *path);
  return {PlacementOutcome::Placed, *path};
}

}  // namespace glyphmaze::engine
