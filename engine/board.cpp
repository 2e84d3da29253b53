#include "engine/board.h"

namespace glyphmaze::engine {

namespace {
constexpr int kGridLeft = 200;
constexpr int kGridTop = 200;
constexpr int kGridCellTwips = 505;  // a cell with its share of the grid's lines
}  // namespace

void Board::SetUp() {
  top_ = kGridTop;
  left_ = kGridLeft;
  width_ = Cols() * kGridCellTwips;
  height_ = Rows() * kGridCellTwips;
}

void Board::Clear() { picture_ = GridPicture{}; }

// Start-up has hidden the grid already; showing the board hides it again.
void SetUpBoard(Board& grid, PictureBox& picture) {
  grid.SetUp();
  ShowBoard(grid, picture);
}

void ShowBoard(Board& grid, PictureBox& picture) {
  grid.Hide();
  picture.Move(grid.Left(), grid.Top());
  picture.SetPicture(grid.Snapshot());
  picture.ZOrderFront();
  picture.Refresh();
}

}  // namespace glyphmaze::engine
