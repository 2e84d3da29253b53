#include "engine/board.h"

#include <gtest/gtest.h>

namespace glyphmaze::engine {
namespace {

TEST(BoardTest, clearingEmptiesEveryCellAndDropsItsFormat) {
  Board board;
  for (int r = 0; r < board.Rows(); ++r)
    for (int c = 0; c < board.Cols(); ++c) {
      board.Write(r, c, 'Q');
      board.Format(r, c);
    }
  board.Clear();
  for (int r = 0; r < board.Rows(); ++r)
    for (int c = 0; c < board.Cols(); ++c) {
      EXPECT_TRUE(board.IsEmpty(r, c));
      EXPECT_EQ(board.Snapshot().At(r, c), PictureCell{});
    }
}

TEST(BoardTest, aCellIsWrittenAndFormattedAlone) {
  Board board;
  board.Write(3, 11, 'K');
  board.Format(3, 11);
  EXPECT_EQ(board.Read(3, 11), 'K');
  EXPECT_EQ(board.Snapshot().At(3, 11), (PictureCell{'K', true, true}));
  EXPECT_TRUE(board.IsEmpty(11, 3));
  EXPECT_EQ(board.Snapshot().At(11, 3), PictureCell{});
}

TEST(BoardTest, setUpPlacesTheGridAndThePictureOverIt) {
  Board grid;
  PictureBox picture;
  SetUpBoard(grid, picture);
  EXPECT_EQ(grid.Left(), 200);
  EXPECT_EQ(grid.Top(), 200);
  EXPECT_EQ(grid.Width(), 15 * 505);
  EXPECT_EQ(grid.Height(), 15 * 505);
  EXPECT_EQ(picture.Left(), 200);
  EXPECT_EQ(picture.Top(), 200);
  EXPECT_TRUE(picture.InFront());
}

TEST(BoardTest, showingTheBoardReplacesTheRingsWithAFreshSnapshot) {
  Board grid;
  PictureBox picture;
  SetUpBoard(grid, picture);
  picture.Circle(700, 700, 200, 3);
  grid.Write(1, 1, 'A');
  ShowBoard(grid, picture);
  EXPECT_FALSE(grid.Visible());
  EXPECT_TRUE(picture.Rings().empty());
  EXPECT_EQ(picture.Picture(), grid.Snapshot());
  picture.Circle(700, 700, 200, 4);
  grid.Write(2, 2, 'B');  // not shown until the next ShowBoard
  EXPECT_EQ(picture.Rings().size(), 1u);
  EXPECT_EQ(picture.Picture().At(2, 2).letter, '\0');
}

}  // namespace
}  // namespace glyphmaze::engine
