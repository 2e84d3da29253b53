/*
 * Opens the designer through Command2_Click() and checks what the main window looks like once it
 * has closed. ShowDesigner is a callback that stands in for the designer: it runs inside the
 * click, so whatever it writes to the library is there when the list of games is read again.
 * Whether the idle animation on Timer2 resumes afterwards depends on whether a game is still
 * running, and a practice game counts as running even with its words all found.
 */
#include <string>
#include <vector>

#include "glyphmaze_version.h"
#include "play_fixture.h"
#include "storage/library.h"

namespace glyphmaze::testing {
namespace {

using Names = std::vector<std::string>;

class DesignerButton : public PlayTest {
 protected:
  void SetUp() override {
    // Must come before Start(), so that the first game is already in the library when the form
    // loads.
    store.Prepare("games", "1", "ANIMALS");
    Start();
    // The designer saves a game of its own and leaves a "games" value behind,
    // which ends the main window's list once the designer has closed.
    form.ShowDesigner = [this] {
      timer2WhileOpen = form.Timer2.Enabled();
      fakes.library.Write("games", "2", "BIRDS");
      fakes.library.Write("games", "3", "games");
      fakes.library.Write("games", "4", "FISH");
    };
  }
  // Starts as true so that a callback that never ran would fail the check for a stopped animation.
  bool timer2WhileOpen = true;
};

TEST_F(DesignerButton, withNoGameTheAnimationStopsWhileOpenAndRunsAgainAfter) {
  form.List2.SetListIndex(0);
  form.Command2_Click();
  EXPECT_FALSE(timer2WhileOpen);
  EXPECT_TRUE(form.Timer2.Enabled());
  // The value "games" in third place ends the list, so FISH in fourth place is not reached.
  EXPECT_EQ(form.List2.Items(), (Names{"ANIMALS", "BIRDS"}));
  EXPECT_EQ(form.List2.ListIndex(), -1);
}

TEST_F(DesignerButton, runningGameKeepsItsBoardWordsAndClockAndTheAnimationStaysOff) {
  StartGame(kAnimalsBoard, {"CAT", "DOG"});
  // Leaves a selection under way, so that there is a ring for the designer to disturb.
  Press(0, 0);
  const GridPicture board = form.Picture1.Picture();
  const std::vector<Ring> rings = form.Picture1.Rings();
  form.Command2_Click();
  EXPECT_FALSE(form.Timer2.Enabled());
  EXPECT_TRUE(form.Timer1.Enabled());
  EXPECT_EQ(form.Picture1.Picture(), board);
  EXPECT_EQ(form.Picture1.Rings(), rings);
  EXPECT_EQ(form.List1.Items(), (Names{"CAT", "DOG"}));
  EXPECT_EQ(form.List2.Items(), (Names{"ANIMALS", "BIRDS"}));
}

// The title names a puzzle code only while its board is on show.
TEST_F(DesignerButton, theTitleKeepsTheCodeOfARunningGameAndDropsAWonGames) {
  store.Prepare("ANIMALS", "1", "CAT");
  form.List2.Choose(0);
  const std::string titled = form.Caption();
  ASSERT_NE(titled.find(form.PuzzleCode()), std::string::npos);
  form.Command2_Click();
  EXPECT_EQ(form.Caption(), titled);
  form.List2.Choose(0);
  // An emptied word list followed by a tick is a win, which takes the code out of the title at the
  // next refill.
  form.List1.Clear();
  form.Timer1_Timer();
  ASSERT_EQ(form.GameWon, 1);
  form.Command2_Click();
  EXPECT_EQ(form.Caption(), kVersionText);
}

TEST_F(DesignerButton, wonGameLetsTheAnimationRunAgain) {
  StartGame(kAnimalsBoard, {"CAT"});
  PressCat();
  form.Timer1_Timer();
  ASSERT_EQ(form.GameWon, 1);
  form.Command2_Click();
  EXPECT_TRUE(form.Timer2.Enabled());
}

TEST_F(DesignerButton, practiceGameWithEveryWordFoundStillRunsSoTheAnimationStaysOff) {
  // Switches practice on; the second click below switches it off, and only then does a tick win
  // the game.
  form.Check1.Click();
  StartGame(kAnimalsBoard, {"CAT"});
  PressCat();
  form.Timer1_Timer();
  ASSERT_EQ(form.GameWon, 0);
  form.Command2_Click();
  EXPECT_FALSE(form.Timer2.Enabled());
  form.Check1.Click();
  form.Timer1_Timer();
  EXPECT_EQ(form.GameWon, 1);
}

TEST_F(DesignerButton, clockTicksWhileTheDesignerIsOpen) {
  StartGame(kAnimalsBoard, {"CAT"});
  form.ShowDesigner = [this] {
    fakes.clock.AdvanceSeconds(5);
    // A tick in the middle of Command2_Click(), as a timer would deliver it while the designer is
    // open.
    form.Timer1_Timer();
  };
  form.Command2_Click();
  EXPECT_EQ(form.Label1.Caption(), "Time Taken 00:00:05");
}

TEST_F(DesignerButton, withoutADesignerTheGamesListIsStillReadAgain) {
  // With no callback set the click must skip the call, yet still read the list and leave the
  // animation running.
  form.ShowDesigner = nullptr;
  store.Prepare("games", "2", "BIRDS");
  form.Command2_Click();
  EXPECT_EQ(form.List2.Items(), (Names{"ANIMALS", "BIRDS"}));
  EXPECT_TRUE(form.Timer2.Enabled());
}

}  // namespace
}  // namespace glyphmaze::testing
