/*
 * Runs Form_Load over prepared stores and checks what it reads and in what order, what it writes
 * back and how it leaves the window. An option that is read sets its check box, and a box that
 * changes runs its reaction, which writes the option again. The boxes start at 0, so a stored
 * value that checks one leads to a write and a value that leaves it at 0 does not. Stores have to
 * be prepared before Form_Load is called.
 */
#include <string>
#include <vector>

#include "play_fixture.h"

namespace glyphmaze::testing {
namespace {

using Writes = std::vector<RecordingProfileStore::WriteCall>;
using Names = std::vector<std::string>;

class StartUp : public PlayTest {};

TEST_F(StartUp, firstRunWithNoFileLeavesOnlySettingsVisibleOne) {
  form.Form_Load();
  EXPECT_EQ(form.Check1.Value(), 0);
  EXPECT_EQ(form.Check2.Value(), 1);
  EXPECT_EQ(form.PracticeMode, 0);
  EXPECT_TRUE(form.List1.Visible());
  EXPECT_TRUE(form.Label3.Visible());
  EXPECT_EQ(form.List2.ListCount(), 0);
  EXPECT_EQ(form.BestTime, 0);
  EXPECT_EQ(form.BestTitle, "0");
  // A missing Visible counts as 1 and checks its box, which causes this write; a missing Practice
  // leaves its box at 0 and writes nothing.
  EXPECT_EQ(store.writes, (Writes{{"Settings", "Visible", "1"}}));
  EXPECT_EQ(store.memory.Text("wsearch.ini"), "[Settings]\nVisible=1\n");
}

TEST_F(StartUp, readsTheOptionsEachFollowedByItsReactionThenTheRecordThenTheGames) {
  store.Prepare("settings", "Practice", "1");
  store.Prepare("games", "1", "A");
  form.Form_Load();
  // Practice is written before Visible is read, so a reaction runs as soon as its own option is
  // known. Reads name the section "settings" and writes "Settings", so the store has to treat the
  // two as one for an option to be found again.
  EXPECT_EQ(store.events, (std::vector<std::string>{
                              "read settings Practice",
                              "write Settings Practice=1",
                              "read settings Visible",
                              "write Settings Visible=1",
                              "read settings Time",
                              "read settings Title",
                              "read section games",
                          }));
}

TEST_F(StartUp, leavesTheClockOffTheAnimationOnAndTheBoardInFront) {
  // Values that loading has to clear; left at their defaults, the checks below could pass without
  // a reset.
  form.ClickCount = 3;
  form.MarkColour = 7;
  form.Selection = "AB";
  form.Form_Load();
  EXPECT_FALSE(form.Timer1.Enabled());
  EXPECT_TRUE(form.Timer2.Enabled());
  EXPECT_EQ(form.Picture1.Left(), 200);
  EXPECT_EQ(form.Picture1.Top(), 200);
  EXPECT_TRUE(form.Picture1.InFront());
  // The animation is switched on but has not ticked yet, so the picture is still empty.
  EXPECT_EQ(form.Picture1.Picture(), GridPicture{});
  EXPECT_EQ(form.ClickCount, 0);
  EXPECT_EQ(form.MarkColour, 0);
  EXPECT_EQ(form.Selection, "");
  EXPECT_EQ(form.Label1.Caption(), "");
  EXPECT_EQ(form.List2.ListIndex(), -1);
}

TEST_F(StartUp, storedPracticeOneChecksTheBoxAndWritesItAgain) {
  store.Prepare("settings", "Practice", "1");
  store.Prepare("settings", "Visible", "1");
  form.Form_Load();
  EXPECT_EQ(form.Check1.Value(), 1);
  EXPECT_EQ(form.PracticeMode, 1);
  EXPECT_EQ(store.writes, (Writes{{"Settings", "Practice", "1"}, {"Settings", "Visible", "1"}}));
}

TEST_F(StartUp, storedVisibleZeroWritesNothingAndHidesTheWordList) {
  store.Prepare("settings", "Visible", "0");
  form.Form_Load();
  EXPECT_EQ(form.Check2.Value(), 0);
  // The box is at 0 already, so nothing changes and its reaction does not write.
  EXPECT_TRUE(store.writes.empty());
  EXPECT_FALSE(form.List1.Visible());
  EXPECT_FALSE(form.Label3.Visible());
}

TEST_F(StartUp, anyNonZeroStoredOptionChecksItsBox) {
  // Text counts as checked when it reads as a number other than 0: "0.3" is not rounded down, "-1"
  // counts and a leading space does no harm. "abc" is no number and gives 0, and "0x1" is not
  // taken as hexadecimal.
  const struct {
    const char* stored;
    int state;
  } cases[] = {{"0", 0},   {"1", 1},   {"2", 1}, {"0.7", 1}, {"0.3", 1}, {"-1", 1},
               {"1.5", 1}, {"abc", 0}, {"", 0},  {" 1", 1},  {"0x1", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    RecordingProfileStore file;
    file.Prepare("settings", "Practice", c.stored);
    file.Prepare("settings", "Visible", c.stored);
    FakeServices platform{file};
    Form1 window{platform.services()};
    window.Form_Load();
    EXPECT_EQ(window.Check1.Value(), c.state);
    EXPECT_EQ(window.Check2.Value(), c.state);
    EXPECT_EQ(window.PracticeMode, c.state);
    EXPECT_EQ(window.List1.Visible(), c.state == 1);
  }
}

TEST_F(StartUp, readsTheRecordBack) {
  store.Prepare("settings", "Time", "1.53935185185185E-03");
  store.Prepare("settings", "Title", "ANIMALS");
  form.Form_Load();
  // The time is stored in days, and 133 / 86400 is 133 seconds. The text has 15 digits and is
  // about 2e-18 short of the exact fraction, which the tolerance allows for.
  EXPECT_NEAR(form.BestTime, 133.0 / 86400, 1e-17);
  EXPECT_EQ(form.BestTitle, "ANIMALS");
}

TEST_F(StartUp, negativeStoredRecordCountsAsNone) {
  store.Prepare("settings", "Time", "-0.5");
  form.Form_Load();
  EXPECT_EQ(form.BestTime, 0);
}

TEST_F(StartUp, gamesListEndsAtNoneOrTheFirstMissingKeyAndListsGamesLikeAName) {
  // An empty value is passed over and the list goes on, unlike the words of a game, where an empty
  // value ends the reading. "none" ends the list only in small letters, so "None" is a game like
  // any other. The names keep their stored order, as List2 does not sort them.
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> keys;
    Names listed;
  } cases[] = {
      {"games is a name here", {{"1", "A"}, {"2", "games"}, {"3", "B"}}, {"A", "games", "B"}},
      {"empty values are skipped", {{"1", "A"}, {"2", ""}, {"3", "B"}}, {"A", "B"}},
      {"none ends the list", {{"1", "A"}, {"2", "none"}, {"3", "B"}}, {"A"}},
      {"a gap ends the list", {{"1", "A"}, {"3", "B"}}, {"A"}},
      {"None is a name", {{"1", "None"}}, {"None"}},
      {"kept in stored order", {{"1", "ZOO"}, {"2", "ANT"}}, {"ZOO", "ANT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingProfileStore file;
    for (const auto& [key, value] : c.keys) file.Prepare("games", key, value);
    FakeServices platform{file};
    Form1 window{platform.services()};
    window.Form_Load();
    EXPECT_EQ(window.List2.Items(), c.listed);
    EXPECT_EQ(window.List2.ListIndex(), -1);
  }
}

TEST_F(StartUp, switchingPracticeWritesItsStateAndFlipsPracticeMode) {
  Start();
  form.Check1.Click();
  EXPECT_EQ(form.PracticeMode, 1);
  form.Check1.Click();
  EXPECT_EQ(form.PracticeMode, 0);
  // Start has dropped the writes made while loading, so these two come from the clicks alone.
  EXPECT_EQ(store.writes, (Writes{{"Settings", "Practice", "1"}, {"Settings", "Practice", "0"}}));
}

TEST_F(StartUp, hidingTheWordListDuringAGameKeepsItsWordsAndPlayGoesOn) {
  // Loading has to come before the game is set up, since it stops the clock and clears the click
  // state.
  Start();
  StartGame(kAnimalsBoard, {"CAT", "DOG"});
  form.Check2.Click();
  EXPECT_FALSE(form.List1.Visible());
  EXPECT_FALSE(form.Label3.Visible());
  PressCat();
  // The list is hidden but still in use: a found word is looked up in it and removed as before.
  EXPECT_EQ(form.List1.Items(), (Names{"DOG"}));
  form.Check2.Click();
  EXPECT_TRUE(form.List1.Visible());
  EXPECT_TRUE(form.Label3.Visible());
  EXPECT_EQ(store.writes, (Writes{{"Settings", "Visible", "0"}, {"Settings", "Visible", "1"}}));
}

}  // namespace
}  // namespace glyphmaze::testing
