/*
 * Drives the game window through fake services to check that a puzzle code brings back its board
 * and word list, and that a code which cannot be played leaves the running game alone. The fixture
 * stores two games in the library and lists them by name, and Start picks one from that list.
 * Several tests take the code of one game, start the other so that nothing of the first is still
 * on show, and then hand the code to PlayPuzzleCode. Its result, the recorded boxes and the form's
 * own state tell whether the game was replaced.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/boards.h"
#include "tests/support/fakes.h"
#include "tests/support/worksheet_text.h"
#include "glyphmaze_version.h"
#include "play/form1.h"
#include "storage/library.h"
#include "storage/profile_store.h"
#include "tests/support/memory_profile_store.h"

namespace glyphmaze {
namespace {

class PuzzleCodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddGame("FRUIT", {"PEAR", "APPLE", "MANGO", "FIG"});
    AddGame("BIRDS", {"OWL", "CROW", "WREN"});
  }
  void AddGame(const std::string& name, const std::vector<std::string>& words) {
    // Words are kept under the keys "1", "2" and so on, counted from 1, so FIG, the fourth word of
    // FRUIT, is under "4".
    for (std::size_t i = 0; i < words.size(); ++i) fakes.library.Write(name, std::to_string(i + 1), words[i]);
    form.List2.AddItem(name);
  }
  // Chooses the game in the games list, answering Yes to the resign question.
  void Start(const std::string& name) {
    ++fakes.clock.ticks;  // another moment, another board
    for (int i = 0; i < form.List2.ListCount(); ++i) {
      if (form.List2.List(i) == name) form.List2.Choose(i);
    }
    // Drops the boxes shown while starting, so that Shown() holds only those the test causes
    // afterwards.
    fakes.messages.shown.clear();
  }
  const std::vector<testing::FakeMessageBox::Shown>& Shown() { return fakes.messages.shown; }

  // The order of these three matters: the fakes are built from the store and the form from the
  // fakes, so each must exist before the next.
  storage::MemoryProfileStore store;
  testing::FakeServices fakes{store};
  Form1 form{fakes.services()};
};

TEST_F(PuzzleCodeTest, theTitleNamesTheGameAndItsCodeOnceAGameStarts) {
  EXPECT_EQ(form.Caption(), kVersionText);
  EXPECT_EQ(form.PuzzleCode(), "");
  Start("FRUIT");
  EXPECT_TRUE(testing::LooksLikeCode(form.PuzzleCode())) << form.PuzzleCode();
  EXPECT_EQ(form.Caption(), kVersionText + std::string(" - FRUIT - ") + form.PuzzleCode());
}

TEST_F(PuzzleCodeTest, aCodePlaysItsBoardAgainWithTheRulesOfANewGame) {
  Start("FRUIT");
  const std::string code = form.PuzzleCode();
  const GridPicture board = form.Grid1.Snapshot();
  const std::vector<std::string> list = form.List1.Items();
  Start("BIRDS");
  // A time of its own, so that StartTime below can match only if the replayed game starts its
  // clock anew.
  fakes.clock.now = 45200.25;
  fakes.messages.answers = {MsgAnswer::Yes};
  ASSERT_TRUE(form.PlayPuzzleCode(code));
  ASSERT_EQ(Shown().size(), 1U);
  EXPECT_EQ(Shown()[0].text, "Do you want to resign this game?");
  EXPECT_EQ(form.Grid1.Snapshot(), board);
  EXPECT_EQ(form.List1.Items(), list);
  EXPECT_EQ(form.List2.Text(), "FRUIT");
  EXPECT_EQ(form.PlayingTitle, "FRUIT");
  EXPECT_EQ(form.PuzzleCode(), code);
  EXPECT_TRUE(form.Timer1.Enabled());
  EXPECT_EQ(form.StartTime, 45200.25);
  EXPECT_EQ(form.GameWon, 0);
}

TEST_F(PuzzleCodeTest, aGameKeptAtTheResignQuestionGoesOnUntouched) {
  Start("FRUIT");
  const std::string code = form.PuzzleCode();
  Start("BIRDS");
  const GridPicture board = form.Grid1.Snapshot();
  fakes.messages.answers = {MsgAnswer::No};
  EXPECT_FALSE(form.PlayPuzzleCode(code));
  EXPECT_EQ(form.Grid1.Snapshot(), board);
  EXPECT_EQ(form.List2.Text(), "BIRDS");
  EXPECT_EQ(form.Caption(), kVersionText + std::string(" - BIRDS - ") + form.PuzzleCode());
}

// A refused code costs the running game nothing: no resign question is asked.
TEST_F(PuzzleCodeTest, aRefusedCodeIsToldAndTheGameGoesOn) {
  Start("FRUIT");
  // Taken while the library still has the words it was made from; the edit below turns it into a
  // well-formed code that fits no game.
  const std::string fruit = form.PuzzleCode();
  Start("BIRDS");
  const std::string birds = form.PuzzleCode();
  // FRUIT's words change in the designer: its old code names no listed game.
  fakes.library.Write("FRUIT", "4", "KIWI");
  const struct {
    std::string code;
    std::string told;
  } cases[] = {
      {"K7P2-MQX9",
       "This is not a puzzle code. A puzzle code has sixteen letters and digits (twelve in older codes), such as "
       "JUHD-V78L-GVEM-LB7C."},
      {fruit, "No game in the list of available games has the words this puzzle code was made from."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    fakes.messages.shown.clear();
    EXPECT_FALSE(form.PlayPuzzleCode(c.code));
    ASSERT_EQ(Shown().size(), 1U);
    EXPECT_EQ(Shown()[0].text, c.told);
    EXPECT_EQ(Shown()[0].icon, MsgIcon::Stop);
    EXPECT_EQ(form.PuzzleCode(), birds);
    EXPECT_TRUE(form.Timer1.Enabled());
  }
}

// A copy of a game under another name has the same words, so its codes fit
// both: the player picks the game, or plays none.
TEST_F(PuzzleCodeTest, aCodeThatFitsTwoListedGamesAsksWhichAndClosingTheQuestionPlaysNone) {
  AddGame("FRUIT COPY", {"PEAR", "APPLE", "MANGO", "FIG"});
  Start("FRUIT");
  const std::string code = form.PuzzleCode();
  const GridPicture board = form.Grid1.Snapshot();
  Start("BIRDS");
  const GridPicture birds = form.Grid1.Snapshot();
  // One entry for each call below: the first closes the question, the second picks index 1,
  // counted from 0, which is FRUIT COPY.
  fakes.messages.choices = {std::nullopt, 1};
  EXPECT_FALSE(form.PlayPuzzleCode(code));
  EXPECT_EQ(form.Grid1.Snapshot(), birds);
  EXPECT_TRUE(Shown().empty()) << "no resign question when nothing was chosen";
  ASSERT_TRUE(form.PlayPuzzleCode(code));
  ASSERT_EQ(fakes.messages.asked.size(), 2U);
  EXPECT_EQ(fakes.messages.asked[1].text,
            "This puzzle code fits more than one game in the list. Which game do you want to play?");
  EXPECT_EQ(fakes.messages.asked[1].items, (std::vector<std::string>{"FRUIT", "FRUIT COPY"}));
  EXPECT_EQ(form.List2.Text(), "FRUIT COPY");
  EXPECT_EQ(form.PlayingTitle, "FRUIT COPY");
  // The board is the one first seen under FRUIT, although the copy is now the game being played.
  EXPECT_EQ(form.Grid1.Snapshot(), board);
}

TEST_F(PuzzleCodeTest, aCodeNeedsNoGameChosenAndStopsTheIdleAnimation) {
  form.Form_Load();
  AddGame("FRUIT", {"PEAR", "APPLE", "MANGO", "FIG"});
  // Made without starting a game in this form, so the board can come only from the code and the
  // listed words.
  const std::string code = games::MakeWorksheet({{"FRUIT", {"PEAR", "APPLE", "MANGO", "FIG"}}, 1234, false}).code;
  // On a refusal the failure message quotes the box; the check for an empty list keeps [0] from
  // reading past its end.
  ASSERT_TRUE(form.PlayPuzzleCode(code)) << (Shown().empty() ? "" : Shown()[0].text);
  EXPECT_FALSE(form.Timer2.Enabled());
  EXPECT_EQ(form.PuzzleCode(), code);
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace glyphmaze
