#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/word_placement.h"
#include "text/utf8.h"

namespace glyphmaze::testing {

// A board written as 15 rows of 15 characters (UTF-8); '.' is an empty cell.
using BoardRows = std::array<std::string_view, kBoardSize>;

inline engine::Board BoardFromRows(const BoardRows& rows) {
  engine::Board board;
  for (int r = 0; r < kBoardSize; ++r) {
    const std::u32string row = text::Characters(rows[static_cast<std::size_t>(r)]);
    for (int c = 0; c < kBoardSize; ++c) {
      const char32_t ch = row.at(static_cast<std::size_t>(c));
      board.Write(r, c, ch == U'.' ? 0 : ch);
    }
  }
  return board;
}

inline std::array<std::string, kBoardSize> RowsOf(const engine::Board& board) {
  std::array<std::string, kBoardSize> rows;
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c) {
      const char32_t ch = board.Read(r, c);
      rows[static_cast<std::size_t>(r)] += ch == 0 ? std::string(".") : text::Utf8(ch);
    }
  return rows;
}

// The cell of the word's j-th character (from 1) on path.
struct Cell {
  int row;
  int col;
};
inline Cell CellOf(engine::WordPath path, int j) {
  const engine::Direction d = engine::kDirections[static_cast<std::size_t>(path.direction)];
  return {path.startRow + j * d.rowStep, path.startCol + j * d.colStep};
}

// Whether the board spells word from path's first cell on, in its direction.
inline bool ReadsAlong(const engine::Board& board, std::string_view word, engine::WordPath path) {
  const std::u32string letters = text::Characters(word);
  for (int j = 1; j <= static_cast<int>(letters.size()); ++j) {
    const Cell cell = CellOf(path, j);
    if (cell.row < 0 || cell.row >= kBoardSize || cell.col < 0 || cell.col >= kBoardSize) return false;
    if (board.Read(cell.row, cell.col) != letters[static_cast<std::size_t>(j - 1)]) return false;
  }
  return true;
}

// Where word lies on the board in a straight line: the first of the engine's
// directions, and in it the first anchor, that spells it; nothing when the
// board holds it nowhere (or word is empty).
inline std::optional<engine::WordPath> PathOf(const engine::Board& board, std::string_view word) {
  if (word.empty()) return std::nullopt;
  for (std::size_t d = 0; d < engine::kDirections.size(); ++d)
    for (int r = 0; r < kBoardSize; ++r)
      for (int c = 0; c < kBoardSize; ++c) {
        const engine::Direction step = engine::kDirections[d];
        // The anchor lies one step before the first letter.
        const engine::WordPath path{static_cast<int>(d), r - step.rowStep, c - step.colStep};
        if (ReadsAlong(board, word, path)) return path;
      }
  return std::nullopt;
}

// The cells of PathOf, first letter first; empty when there is none.
inline std::vector<Cell> CellsOf(const engine::Board& board, std::string_view word) {
  const std::optional<engine::WordPath> path = PathOf(board, word);
  if (!path) return {};
  std::vector<Cell> cells;
  const int length = static_cast<int>(text::Characters(word).size());
  for (int j = 1; j <= length; ++j) cells.push_back(CellOf(*path, j));
  return cells;
}

inline bool BoardHolds(const engine::Board& board, std::string_view word) { return !CellsOf(board, word).empty(); }

}  // namespace glyphmaze::testing
