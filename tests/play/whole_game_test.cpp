/*
 * Plays complete games through the form's handlers: a click in List2 builds a board from the words
 * in the store, presses on the board take found words out of List1, and a tick of Timer1 with
 * List1 empty declares the win. The store is filled before Start, because the games list is loaded
 * there. Find looks up where the placement put a word, so the tests do not depend on one
 * particular board.
 */
#include <string>
#include <vector>

#include "play_fixture.h"

namespace glyphmaze::testing {
namespace {

using Names = std::vector<std::string>;

// Games started from the games list, as the player starts them, on boards
// the placement builds.
class WholeGame : public PlayTest {
 protected:
  void SetUp() override {
    store.Prepare("games", "1", "ANIMALS");
    store.Prepare("games", "2", "BIRDS");
    store.Prepare("ANIMALS", "1", "CAT");
    store.Prepare("ANIMALS", "2", "HORSE");
    store.Prepare("BIRDS", "1", "OWL");
    Start();
  }
  void Choose(int index) {
    form.List2.SetListIndex(index);
    // Runs after the index is set, because the handler has to find the new choice in the list.
    form.List2_Click();
  }
  // Presses the word's cells from its first letter on.
  void Find(const std::string& word) {
    const std::vector<Cell> cells = CellsOf(form.Grid1, word);
    ASSERT_FALSE(cells.empty()) << word;
    for (const Cell cell : cells) Press(cell.row, cell.col);
  }
};

TEST_F(WholeGame, findingEveryWordWinsAtTheNextTick) {
  EXPECT_EQ(form.List2.Items(), (Names{"ANIMALS", "BIRDS"}));
  Choose(0);
  ASSERT_EQ(form.List1.Items(), (Names{"CAT", "HORSE"}));
  Find("HORSE");
  EXPECT_EQ(form.List1.Items(), (Names{"CAT"}));
  EXPECT_EQ(fakes.beeper.beeps, 1);
  Find("CAT");
  EXPECT_EQ(form.List1.ListCount(), 0);
  // Emptying the list does not declare the win; that waits for the tick below.
  EXPECT_TRUE(fakes.messages.shown.empty());
  fakes.clock.AdvanceSeconds(187);
  form.Timer1_Timer();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "You have won - you took 00:03:07 to find 2 words from ANIMALS");
  // 187 / 86400 is 0.00216435185..., stored with fifteen significant digits.
  EXPECT_EQ(store.writes, (std::vector<RecordingProfileStore::WriteCall>{{"settings", "Time", "2.16435185185185E-03"},
                                                                         {"settings", "Title", "ANIMALS"}}));
}

TEST_F(WholeGame, gameKeptAfterClickingAnotherIsWonUnderItsOwnName) {
  Choose(0);
  // Queued before the click, since the second Choose asks its question while it runs.
  fakes.messages.answers = {MsgAnswer::No};  // do not resign ANIMALS
  Choose(1);
  ASSERT_EQ(form.List2.Text(), "BIRDS");
  Find("CAT");
  Find("HORSE");
  form.Timer1_Timer();
  EXPECT_EQ(fakes.messages.shown.back().text, "You have won - you took 00:00:00 to find 2 words from ANIMALS");
  EXPECT_EQ(form.BestTitle, "ANIMALS");
}

TEST_F(WholeGame, closingTheDesignerDuringAGameLeavesItPlayable) {
  Choose(0);
  // A copy from before the click, to compare with the picture after it.
  const GridPicture board = form.Picture1.Picture();
  form.Command2_Click();
  EXPECT_FALSE(form.Timer2.Enabled());
  EXPECT_EQ(form.Picture1.Picture(), board);
  EXPECT_EQ(form.List2.ListIndex(), -1);
  Find("CAT");
  Find("HORSE");
  form.Timer1_Timer();
  EXPECT_EQ(fakes.messages.shown.back().text, "You have won - you took 00:00:00 to find 2 words from ANIMALS");
}

TEST_F(WholeGame, practiceGameFillsWithZAndIsWonOnlyOncePracticeIsOff) {
  form.Check1.Click();
  Choose(1);
  int zCells = 0;
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c) zCells += form.Grid1.Read(r, c) == 'Z';
  // OWL has no Z, so its three letters are the cells left out of the count.
  EXPECT_EQ(zCells, kBoardSize * kBoardSize - 3);
  Find("OWL");
  form.Timer1_Timer();
  // The list is empty, yet practice mode holds the win back until Check1 is clicked again.
  EXPECT_TRUE(fakes.messages.shown.empty());
  form.Check1.Click();
  form.Timer1_Timer();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "You have won - you took 00:00:00 to find 1 words from BIRDS");
}

}  // namespace
}  // namespace glyphmaze::testing
