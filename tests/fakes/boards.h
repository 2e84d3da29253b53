#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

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

// Where word can be read on the board in a straight line, if anywhere.
inline std::optional<engine::WordPath> PathOf(const engine::Board& board, std::string_view word) {
  for (int d = 0; d < 8; ++d)
    for (int r = -1; r <= kBoardSize; ++r)
      for (int c = -1; c <= kBoardSize; ++c)
        if (ReadsAlong(board, word, {d, r, c})) return engine::WordPath{d, r, c};
  return std::nullopt;
}

// Whether word can be read anywhere on the board in a straight line.
inline bool BoardHolds(const engine::Board& board, std::string_view word) {
  for (int d = 0; d < 8; ++d)
    for (int r = -1; r <= kBoardSize; ++r)
      for (int c = -1; c <= kBoardSize; ++c)
        if (ReadsAlong(board, word, {d, r, c})) return true;
  return false;
}

}  // namespace glyphmaze::testing
