#pragma once

#include "engine/picture.h"

namespace glyphmaze::engine {

// The board's store (the grid Grid1): 15 x 15 cells, each the empty text or
// one character (a Unicode code point), addressed (row, column) from 0, row 0
// at the top. It is never shown; the board picture shows its snapshot.
class Board {
 public:
  int Rows() const { return kBoardSize; }
  int Cols() const { return kBoardSize; }

  // Every cell becomes empty and loses its alignment and bold setting.
  void Clear() { picture_ = GridPicture{}; }
  // 0 <= row < Rows(), 0 <= col < Cols(). 0 is the empty text.
  char32_t Read(int row, int col) const { return picture_.At(row, col).letter; }
  bool IsEmpty(int row, int col) const { return Read(row, col) == 0; }
  void Write(int row, int col, char32_t letter) { picture_.At(row, col).letter = letter; }
  // Centre-centre and bold.
  void Format(int row, int col) {
    picture_.At(row, col).centred = true;
    picture_.At(row, col).bold = true;
  }
  const GridPicture& Snapshot() const { return picture_; }

 private:
  GridPicture picture_;
};

}  // namespace glyphmaze::engine
