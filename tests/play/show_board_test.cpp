/*
 * Checks that ShowBoard copies the grid to the picture and drops the rings, and that later writes
 * stay out of the picture until the next call.
 */
#include "play_fixture.h"

namespace glyphmaze::testing {
namespace {

class ShowBoardTest : public PlayTest {};

TEST_F(ShowBoardTest, showingTheBoardReplacesTheRingsWithAFreshSnapshot) {
  Start();
  form.Picture1.Circle(700, 700, 200, 3);
  form.Grid1.Write(1, 1, 'A');
  form.ShowBoard();
  EXPECT_TRUE(form.Picture1.Rings().empty());
  EXPECT_EQ(form.Picture1.Picture(), form.Grid1.Snapshot());
  form.Picture1.Circle(700, 700, 200, 4);
  form.Grid1.Write(2, 2, 'B');  // not shown until the next ShowBoard
  // The new ring stays too, since only ShowBoard clears.
  EXPECT_EQ(form.Picture1.Rings().size(), 1u);
  EXPECT_EQ(form.Picture1.Picture().At(2, 2).letter, '\0');
}

}  // namespace
}  // namespace glyphmaze::testing
