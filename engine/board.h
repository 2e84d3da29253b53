#pragma once

#include "controls/controls.h"
#include "controls/picture.h"

namespace glyphmaze::engine {

// The board's store (the grid Grid1): 15 x 15 cells, each the empty text or
// one character, addressed (row, column) from 0, row 0 at the top. It is never
// shown; ShowBoard copies its snapshot into the board picture.
class Board {
 public:
  int Rows() const { return kBoardSize; }
  int Cols() const { return kBoardSize; }

  // Start-up: every row 500 twips high and every column 500 wide, the grid
  // at (200, 200) and 505 twips a cell in size.
  void SetUp();
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Visible() const { return visible_; }
  void Hide() { visible_ = false; }

  // Every cell becomes empty and loses its alignment and bold setting.
  void Clear();
  // 0 <= row < Rows(), 0 <= col < Cols(). '\0' is the empty text.
  char Read(int row, int col) const { return picture_.At(row, col).letter; }
  bool IsEmpty(int row, int col) const { return Read(row, col) == '\0'; }
  void Write(int row, int col, char letter) { picture_.At(row, col).letter = letter; }
  // Centre-centre and bold.
  void Format(int row, int col) {
    picture_.At(row, col).centred = true;
    picture_.At(row, col).bold = true;
  }
  const GridPicture& Snapshot() const { return picture_; }

 private:
  GridPicture picture_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
};

// Start-up's set-up of the grid and of the picture box over it.
void SetUpBoard(Board& grid, PictureBox& picture);

// Makes the board's current letters visible: the grid stays hidden, the
// picture moves over it and takes a fresh snapshot, which replaces every ring.
void ShowBoard(Board& grid, PictureBox& picture);

}  // namespace glyphmaze::engine
