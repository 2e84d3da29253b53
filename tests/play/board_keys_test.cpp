// The board's reading keys, what a found word tells, and the hint and the
// pause over the fake clock.
#include <string>
#include <vector>

#include "play_fixture.h"

namespace glyphmaze::testing {
namespace {

// Every test here starts with a game in play whose words overlap: CAT is the beginning of CATS, so
// finding one leaves the other still to be found over the same cells.
class BoardKeys : public PlayTest {
 protected:
  void SetUp() override {
    Start();
    BoardRows rows = kAnimalsBoard;
    // The gap is at row 1, column 1, where both a row reading and the diagonal from the top left
    // corner cross it, so both must say "blank" for it.
    rows[1] = "Q.QQQQQQQQQQQQQ";  // one empty cell
    StartGame(rows, {"CAT", "CATS", "DOG"});
  }
  // Returns the text last spoken after the key is handled. That text alone cannot show that a key
  // stayed silent, so the test of silent keys compares SpokenCount() instead.
  std::string Read(int keyCode, int row, int col, int shift = 0) {
    form.Picture1_KeyDown(keyCode, shift, row, col);
    return form.Picture1.Spoken();
  }
};

// Spoken rows and columns count from 1, while the cursor counts from 0. A diagonal is read whole,
// whichever of its cells holds the cursor: from (2, 2) it starts at C in (0, 0), and the rising
// one through (4, 14) runs from (14, 4) over 11 cells to the G.
TEST_F(BoardKeys, theReadingKeysSayTheLinesThroughTheCursor) {
  const struct {
    int key, shift, row, col;
    const char* said;
  } cases[] = {
      {'R', 0, 0, 5, "Row 1: C A T S Q Q Q Q Q Q Q Q Q Q Q"},
      {'R', 1, 1, 0, "Row 2: Q blank Q Q Q Q Q Q Q Q Q Q Q Q Q"},
      {'C', 0, 9, 14, "Column 15: Q Q D O G Q Q Q Q Q Q Q Q Q Q"},
      {'D', 0, 2, 2, "Diagonal down to the right: C blank Q Q Q Q Q Q Q Q Q Q Q Q Q"},
      {'D', 0, 0, 13, "Diagonal down to the right: Q Q"},
      {'D', 1, 0, 0, "Diagonal up to the right: C"},
      {'D', 1, 4, 14, "Diagonal up to the right: Q Q Q Q Q Q Q Q Q Q G"},
      {'W', 0, 0, 0, "3 words left: CAT, CATS, DOG"},
      {'S', 0, 0, 0, "Nothing selected"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    EXPECT_EQ(Read(c.key, c.row, c.col, c.shift), c.said);
  }
}

TEST_F(BoardKeys, otherKeysSayNothingAndTheSameReadingIsToldAgain) {
  Read('R', 0, 0);
  const unsigned told = form.Picture1.SpokenCount();
  form.Picture1_KeyDown('Q', 0, 0, 0);
  form.Picture1_KeyDown('A', 0, 0, 0);
  EXPECT_EQ(form.Picture1.SpokenCount(), told);
  // The text is the same as before, so only the count can show that it was spoken a second time.
  Read('R', 0, 0);
  EXPECT_EQ(form.Picture1.SpokenCount(), told + 1);
}

TEST_F(BoardKeys, aFoundWordIsToldWithTheWordsLeft) {
  for (int row = 2; row <= 4; ++row) Press(row, 14);
  EXPECT_EQ(form.Picture1.Spoken(), "Found DOG. 2 words left.");
  PressCat();
  // CAT counts as found at its T although CATS goes on from there. The selection is then empty, so
  // CATS has to be pressed again from its C.
  EXPECT_EQ(form.Picture1.Spoken(), "Found CAT. 1 word left.");
  EXPECT_EQ(form.Picture1.FoundIn(0, 0), "CAT");
  EXPECT_EQ(form.Picture1.FoundIn(0, 3), "");
  EXPECT_EQ(Read('W', 0, 0), "1 word left: CATS");
  EXPECT_EQ(Read('S', 0, 0), "Nothing selected");
  for (int col = 0; col < 4; ++col) Press(0, col);
  EXPECT_EQ(form.Picture1.Spoken(), "Found CATS. No words left.");
  EXPECT_EQ(form.Picture1.FoundIn(0, 0), "CATS") << "the latest word";
  EXPECT_EQ(Read('W', 0, 0), "No words left");
}

TEST_F(BoardKeys, theSelectionAndTheTimeAreRead) {
  // No tick follows the advance, so the 75 seconds read as 00:01:15 come from the clock itself.
  // The small t in "taken" tells this reading from the label's caption, read once Timer1 is off.
  fakes.clock.AdvanceSeconds(75);
  Press(0, 0);
  Press(0, 1);
  EXPECT_EQ(Read('S', 0, 0), "Selected: C A");
  EXPECT_EQ(Read('T', 0, 0), "Time taken 00:01:15");
  form.Timer1.SetEnabled(false);
  form.Label1.SetCaption("Time Taken 00:01:09");
  EXPECT_EQ(Read('T', 0, 0), "Time Taken 00:01:09") << "with no clock running, the clock's label";
}

TEST_F(BoardKeys, aHintRingsTheFirstLetterOfAWordLeftForAWhile) {
  for (int row = 2; row <= 4; ++row) Press(row, 14);
  PressCat();
  const std::vector<Ring> rings = form.Picture1.Rings();
  form.Hint();  // CATS: its C
  // The first two numbers are 500 * column + 200 and 500 * row + 200, so the C in (0, 0) gives
  // 200, 200.
  EXPECT_EQ(form.Picture1.Marks(), (std::vector<Ring>{{200, 200, 200, 12}}));
  EXPECT_TRUE(form.Timer3.Enabled());
  EXPECT_EQ(form.Timer3.Interval(), 2000);
  form.Timer3.Tick();
  EXPECT_TRUE(form.Picture1.Marks().empty());
  EXPECT_FALSE(form.Timer3.Enabled());
  EXPECT_EQ(form.Picture1.Rings(), rings) << "a hint draws no ring of the selection";
  EXPECT_EQ(form.Selection, "");
}

TEST_F(BoardKeys, aWordTheBoardDoesNotShowGivesNoHintAndNoGameNone) {
  form.List1.Clear();
  // HORSE is nowhere on the board, so the hint passes on to DOG, whose D in (2, 14) gives 7200,
  // 1200.
  form.List1.AddItem("HORSE");
  form.List1.AddItem("DOG");
  form.Hint();
  EXPECT_EQ(form.Picture1.Marks(), (std::vector<Ring>{{7200, 1200, 200, 12}}));
  // The tick takes the first mark away, so the empty marks below belong to the hint asked for with
  // no words left.
  form.Timer3.Tick();
  form.List1.Clear();
  form.Hint();
  EXPECT_TRUE(form.Picture1.Marks().empty());
}

// Ten seconds of play, a hundred paused, five more: the clock says fifteen,
// and so does the record of the game won.
TEST_F(BoardKeys, thePausedTimeDoesNotCountAndAGameWonAfterItKeepsItsRecord) {
  fakes.clock.AdvanceSeconds(10);
  form.Pause();
  EXPECT_TRUE(form.Paused());
  EXPECT_FALSE(form.Timer1.Enabled());
  EXPECT_TRUE(form.Picture1.LettersHidden());
  EXPECT_TRUE(form.MenuBar.Item(MenuCommand::Pause).Checked());
  fakes.clock.AdvanceSeconds(100);
  EXPECT_EQ(Read('R', 0, 0), "Paused");
  EXPECT_EQ(Read('T', 0, 0), "Paused");
  // A D that would begin a selection if the game were running.
  Press(2, 14);
  form.Hint();
  EXPECT_EQ(form.Selection, "") << "the board takes no press while paused";
  EXPECT_TRUE(form.Picture1.Marks().empty());
  form.Pause();
  EXPECT_FALSE(form.Paused());
  EXPECT_TRUE(form.Timer1.Enabled());
  EXPECT_FALSE(form.Picture1.LettersHidden());
  EXPECT_FALSE(form.MenuBar.Item(MenuCommand::Pause).Checked());
  fakes.clock.AdvanceSeconds(5);
  form.Timer1.Tick();
  EXPECT_EQ(form.Label1.Caption(), "Time Taken 00:00:15");
  for (int row = 2; row <= 4; ++row) Press(row, 14);
  PressCat();
  for (int col = 0; col < 4; ++col) Press(0, col);
  // The win comes with the tick, not with the last press. The clock has stood still since the
  // fifteenth second, and BestTime counts in days.
  form.Timer1.Tick();
  ASSERT_EQ(form.GameWon, 1);
  EXPECT_DOUBLE_EQ(form.BestTime, 15.0 / 86400);
}

TEST_F(BoardKeys, thereIsNoPauseWithoutAClockAndANewBoardEndsOne) {
  form.Timer1.SetEnabled(false);
  form.Pause();
  EXPECT_FALSE(form.Paused());
  form.Timer1.SetEnabled(true);
  form.Pause();
  // Showing a board ends the pause and uncovers the letters without a second call of Pause().
  form.ShowBoard();
  EXPECT_FALSE(form.Paused());
  EXPECT_FALSE(form.Picture1.LettersHidden());
}

}  // namespace
}  // namespace glyphmaze::testing
