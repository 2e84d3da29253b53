/*
 * Checks that clearing a whole board leaves each cell empty and unformatted, and that writing and
 * formatting one cell leaves its mirror cell alone.
 */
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
  // Row and column are unequal, so a board that mixed them up would show its K here.
  EXPECT_TRUE(board.IsEmpty(11, 3));
  EXPECT_EQ(board.Snapshot().At(11, 3), PictureCell{});
}

}  // namespace
}  // namespace glyphmaze::engine
