/*
 * Drives Form1 through the start of a game, with fake platform services and a profile store held
 * in memory. A test writes words to the fake library, selects the game's name in List2 and raises
 * the click; it then reads the result from the form's controls and fields and from the histories
 * the fakes keep. A name has to be in List2 before it can be selected, and answers to message
 * boxes have to be set before the click that raises them. The fixtures further down build on the
 * first to click words cell by cell and to collect the directions in which words are hidden.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/boards.h"
#include "tests/support/fakes.h"
#include "play/form1.h"
#include "storage/library.h"
#include "tests/support/memory_profile_store.h"
#include "text/utf8.h"

namespace glyphmaze {
namespace {

using testing::BoardHolds;

class NewGameTest : public ::testing::Test {
 protected:
  // Writes a game's words to keys "1", "2", ... and lists it in the games list.
  void AddGame(const std::string& name, const std::vector<std::string>& words) {
    // Keys count from 1 and the vector from 0, so words[0] goes to key "1". An empty word still
    // takes its key, which lets a test put a blank in the middle of a game.
    for (std::size_t i = 0; i < words.size(); ++i) fakes.library.Write(name, std::to_string(i + 1), words[i]);
    form.List2.AddItem(name);
  }
  // Compares the name with each entry and selects the match. A name that is not listed leaves the
  // selection as it was, and of two equal names the later one ends up selected. The click is left
  // to the caller, so a test can act between the two steps.
  void Choose(const std::string& name) {
    for (int i = 0; i < form.List2.ListCount(); ++i)
      if (form.List2.List(i) == name) form.List2.SetListIndex(i);
  }
  void Start(const std::string& name) {
    Choose(name);
    form.List2_Click();
  }
  const std::vector<testing::FakeMessageBox::Shown>& Shown() { return fakes.messages.shown; }

  // Members are built in this order and destroyed in reverse: the fakes take the store and the
  // form takes the services of the fakes, so neither may be declared before what it uses.
  storage::MemoryProfileStore store;
  testing::FakeServices fakes{store};
  Form1 form{fakes.services()};
};

// The generator is handed one reading of the clock for a whole run of draws:
// reading it before every draw would cost more than the draws.
TEST_F(NewGameTest, aNewGameARefillAndAClassSetEachReadTheClocksTicksOnce) {
  AddGame("FRUIT", {"PEAR", "APPLE", "MANGO"});
  Choose("FRUIT");
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  // The cases share one form and run in this order, so the refill and the class set come after
  // FRUIT has been started. A read for each sheet would make the class set count 5 and not 1.
  for (const Case& c : {Case{"a new game", [&] { form.List2_Click(); }}, Case{"a refill", [&] { form.Timer2_Timer(); }},
                        Case{"a class set of five", [&] { form.Worksheets(5); }}}) {
    fakes.clock.ticksRead = 0;
    c.run();
    EXPECT_EQ(fakes.clock.ticksRead, 1) << c.name;
  }
}

TEST_F(NewGameTest, aNewGameListsItsWordsSortedAndStartsTheClock) {
  AddGame("FRUIT", {"PEAR", "APPLE", "MANGO"});
  // The idle timer, the colour and the won flag are set to values a new game has to change; left
  // alone, the checks below could pass without a reset.
  form.Timer2.SetEnabled(true);
  form.MarkColour = 7;
  form.GameWon = 1;
  // The clock counts in days, so the .5 is half a day. The number has an exact double, which is
  // why the start time can be compared with EXPECT_EQ.
  fakes.clock.now = 45123.5;
  Start("FRUIT");
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"APPLE", "MANGO", "PEAR"}));
  EXPECT_EQ(form.WordCount, 3);
  EXPECT_EQ(form.MarkColour, 0);
  EXPECT_EQ(form.GameWon, 0);
  EXPECT_EQ(form.StartTime, 45123.5);
  EXPECT_TRUE(form.Timer1.Enabled());
  EXPECT_FALSE(form.Timer2.Enabled());
  EXPECT_EQ(form.PlayingTitle, "FRUIT");
  EXPECT_TRUE(Shown().empty());
  // The whole history is compared: a pointer left as the hourglass fails here, and so does a
  // second switch to it.
  EXPECT_EQ(fakes.pointer.history, (std::vector<Pointer>{Pointer::Hourglass, Pointer::Default}));
}

TEST_F(NewGameTest, theBoardShownHoldsEveryWordAndEveryCellFilledAndFormatted) {
  AddGame("FRUIT", {"PEAR", "APPLE", "MANGO"});
  // A ring left from earlier, so that the check for no rings at the end has something to be
  // removed.
  form.Picture1.Circle(200, 200, 200, 3);
  Start("FRUIT");
  for (const char* word : {"PEAR", "APPLE", "MANGO"}) EXPECT_TRUE(BoardHolds(form.Grid1, word)) << word;
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c) {
      const PictureCell& cell = form.Grid1.Snapshot().At(r, c);
      EXPECT_TRUE(cell.letter != '\0' && cell.centred && cell.bold) << r << "," << c;
    }
  // The picture has to be taken after the last letter is written and formatted; one taken earlier
  // would differ from the grid as it stands now.
  EXPECT_EQ(form.Picture1.Picture(), form.Grid1.Snapshot());
  EXPECT_TRUE(form.Picture1.Rings().empty());
}

TEST_F(NewGameTest, practiceModeFillsEveryFreeCellWithZ) {
  AddGame("FRUIT", {"PEAR", "APPLE"});
  form.PracticeMode = 1;
  Start("FRUIT");
  int letters = 0;
  // Neither word holds a Z, so a cell with another letter belongs to a word and the sum is the
  // number of cells the words cover.
  for (const std::string& row : testing::RowsOf(form.Grid1))
    for (char ch : row) letters += ch != 'Z';
  EXPECT_TRUE(BoardHolds(form.Grid1, "PEAR"));
  EXPECT_TRUE(BoardHolds(form.Grid1, "APPLE"));
  EXPECT_GE(letters, 5);  // PEAR and APPLE can share at most their A, P or E
  // Words that do not cross cover 4 + 5 = 9 cells. The lower bound of 5 is APPLE alone.
  EXPECT_LE(letters, 9);
}

TEST_F(NewGameTest, theWordsReadStopAtTheFirstMissingEmptyOrNoneKey) {
  struct Case {
    const char* name;
    std::vector<std::string> stored;
    std::vector<std::string> played;
  };
  std::vector<std::string> seventeen;
  // Makes AX, BX and so on up to QX: 17 different words, of which the last must not be played.
  for (int i = 0; i < 17; ++i) seventeen.push_back(std::string(1, static_cast<char>('A' + i)) + "X");
  const std::vector<std::string> sixteen(seventeen.begin(), seventeen.end() - 1);
  // The expected lists are in alphabetical order because List1 sorts its entries and is compared
  // whole. In GAP the empty fifth key ends the reading, so EEL at key 6 is not reached. Only
  // "none" in small letters ends it; "NONE" is played as a word. A word stored twice is listed and
  // counted twice.
  for (const Case& c :
       {Case{"SEVENTEEN", seventeen, sixteen},
        Case{"GAP", {"ANT", "BEE", "COW", "DOG", "", "EEL"}, {"ANT", "BEE", "COW", "DOG"}},
        Case{"LOWERNONE", {"ANT", "none", "BEE"}, {"ANT"}}, Case{"UPPERNONE", {"ANT", "NONE"}, {"ANT", "NONE"}},
        Case{"TWICE", {"ANT", "ANT"}, {"ANT", "ANT"}}}) {
    AddGame(c.name, c.stored);
    Start(c.name);
    EXPECT_EQ(form.List1.Items(), c.played) << c.name;
    EXPECT_EQ(form.WordCount, static_cast<int>(c.played.size())) << c.name;
    form.List1.Clear();  // the next game starts without the question
  }
  EXPECT_TRUE(Shown().empty());
}

TEST_F(NewGameTest, answeringNoToTheResignQuestionKeepsTheRunningGame) {
  AddGame("FRUIT", {"PEAR", "APPLE"});
  AddGame("TREES", {"OAK", "ELM"});
  Start("FRUIT");
  const GridPicture board = form.Grid1.Snapshot();
  const double started = form.StartTime;
  form.MarkColour = 4;
  form.Timer2.SetEnabled(true);
  // Moves the clock on so that a restart would give another StartTime; without this the comparison
  // with started would prove nothing.
  fakes.clock.AdvanceSeconds(30);
  // Drops the pointer changes made by the first game, so that an empty history at the end speaks
  // for the refused start alone.
  fakes.pointer.history.clear();
  fakes.messages.answers = {MsgAnswer::No};
  Start("TREES");
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Do you want to resign this game?");
  EXPECT_EQ(Shown()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(Shown()[0].icon, MsgIcon::Question);
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"APPLE", "PEAR"}));
  EXPECT_EQ(form.Grid1.Snapshot(), board);
  EXPECT_EQ(form.StartTime, started);
  EXPECT_EQ(form.MarkColour, 4);
  EXPECT_EQ(form.PlayingTitle, "FRUIT");
  // The selection has moved to TREES while the board still belongs to FRUIT, so PlayingTitle, and
  // not List2, tells which game is in play.
  EXPECT_EQ(form.List2.Text(), "TREES");
  EXPECT_TRUE(form.Timer1.Enabled());
  // Turned on above and off here: the click stops the idle animation even when the player keeps
  // the running game.
  EXPECT_FALSE(form.Timer2.Enabled());
  EXPECT_TRUE(fakes.pointer.history.empty());
}

TEST_F(NewGameTest, answeringYesStartsTheNewGame) {
  AddGame("FRUIT", {"PEAR", "APPLE"});
  AddGame("TREES", {"OAK", "ELM"});
  Start("FRUIT");
  // One answer is enough: the first Start found List1 empty and asked nothing.
  fakes.messages.answers = {MsgAnswer::Yes};
  Start("TREES");
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"ELM", "OAK"}));
  EXPECT_EQ(form.PlayingTitle, "TREES");
}

// The question needs words in List1 and GameWon at 0 together. The second Start breaks the one
// condition and the third Start the other, and either is enough to keep it from being asked.
TEST_F(NewGameTest, noQuestionIsAskedWhenNoGameIsBeingPlayed) {
  AddGame("FRUIT", {"PEAR", "APPLE"});
  Start("FRUIT");
  form.GameWon = 1;  // won, though its words are still listed
  Start("FRUIT");
  form.GameWon = 0;
  form.List1.Clear();  // every word found
  Start("FRUIT");
  EXPECT_TRUE(Shown().empty());
}

TEST_F(NewGameTest, aNewGameLeavesTheSelectionUnderWayAsItWas) {
  AddGame("FRUIT", {"PEAR"});
  // Two clicks into PEAR. Form_Load clears the selection and the click count, but the start of a
  // game has to leave them alone.
  form.Selection = "PE";
  form.ClickCount = 2;
  form.ClickX[1] = 700;
  form.ClickY[1] = 1200;
  Start("FRUIT");
  EXPECT_EQ(form.Selection, "PE");
  EXPECT_EQ(form.ClickCount, 2);
  EXPECT_EQ(form.ClickX[1], 700);
  EXPECT_EQ(form.ClickY[1], 1200);
}

TEST_F(NewGameTest, wordsWithNoRoomAreLeftOutOfTheListAndNamedOnceTheBoardIsShown) {
  // The long words have 15 and 14 letters. They stand at keys 2 and 4, so DOG at key 3 shows that
  // a word without room is passed over and does not end the reading.
  AddGame("LONG", {"CAT", "ABCDEFGHIJKLMNO", "DOG", "ABCDEFGHIJKLMN"});
  fakes.clock.now = 45000.0;
  // Runs while the message is being shown, so these checks see the form at that moment; checks
  // after Start see it only once the message has been answered.
  fakes.messages.onShow = [&] {
    EXPECT_EQ(form.Picture1.Picture(), form.Grid1.Snapshot());
    EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"CAT", "DOG"}));
    EXPECT_FALSE(form.Timer1.Enabled());
    EXPECT_EQ(fakes.pointer.history.back(), Pointer::Default);
    fakes.clock.AdvanceSeconds(5);  // the player reads the message
  };
  Start("LONG");
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text,
            "These words could not be hidden on the board and are not in the word list: ABCDEFGHIJKLMNO, "
            "ABCDEFGHIJKLMN.");
  EXPECT_EQ(Shown()[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(Shown()[0].icon, MsgIcon::Information);
  EXPECT_EQ(form.WordCount, 2);
  EXPECT_TRUE(form.Timer1.Enabled());
  // The clock starts after the message is closed, so the 5 seconds that onShow adds are not
  // charged to the player. A day has 86400 seconds, which makes 5 / 86400.0 five seconds in days;
  // a start before the message would give 45000.0.
  EXPECT_EQ(form.StartTime, 45000.0 + 5 / 86400.0);
  EXPECT_EQ(fakes.pointer.history.back(), Pointer::Default);
}

TEST_F(NewGameTest, aGameWithNoWordInPlayTellsThePlayerAndStartsNoClock) {
  struct Case {
    const char* game;  // "" selects no game
    std::vector<std::string> words;
    std::string notice;
  };
  // Four ways to end up with nothing to find: no game selected, a game without keys, an empty
  // first key that ends the reading before CAT, and a game whose single word has no room. The last
  // gets the usual message about words left out, with a sentence on the clock added.
  for (const Case& c :
       {Case{"", {}, "Click on a game in the list of available games to start it."},
        Case{"EMPTY", {}, "The game EMPTY has no words to find."},
        Case{"BLANKFIRST", {"", "CAT"}, "The game BLANKFIRST has no words to find."},
        Case{"TOOLONG",
             {"ABCDEFGHIJKLMNO"},
             "These words could not be hidden on the board and are not in the word list: ABCDEFGHIJKLMNO. "
             "No word is left to find, so the clock does not start."}}) {
    // Built anew for each case, so that messages, list entries and a running timer do not carry
    // over to the next one.
    storage::MemoryProfileStore fresh;
    testing::FakeServices platform{fresh};
    Form1 window{platform.services()};
    for (std::size_t i = 0; i < c.words.size(); ++i) platform.library.Write(c.game, std::to_string(i + 1), c.words[i]);
    // A game is running; the player gives it up for this one.
    platform.library.Write("RUNNING", "1", "OWL");
    window.List2.AddItem("RUNNING");
    window.List2.SetListIndex(0);
    window.List2_Click();
    if (*c.game != '\0') window.List2.AddItem(c.game);
    // RUNNING is entry 0, so the game of the case, added after it, is entry 1. An index of -1
    // takes the selection away.
    window.List2.SetListIndex(*c.game != '\0' ? 1 : -1);
    window.List2_Click();
    // The first message is the question about resigning RUNNING, whose OWL is still listed; the
    // second is the notice of the case.
    ASSERT_EQ(platform.messages.shown.size(), 2u) << c.game;
    EXPECT_EQ(platform.messages.shown[1].text, c.notice);
    EXPECT_EQ(platform.messages.shown[1].icon, MsgIcon::Information);
    // The running game is given up although nothing takes its place: its word must not stay in the
    // list, nor its clock go on.
    EXPECT_TRUE(window.List1.Items().empty()) << c.game;
    EXPECT_EQ(window.WordCount, 0) << c.game;
    EXPECT_FALSE(window.Timer1.Enabled()) << c.game;
    EXPECT_EQ(window.Picture1.Picture(), window.Grid1.Snapshot()) << c.game;
    EXPECT_EQ(platform.pointer.history.back(), Pointer::Default) << c.game;
  }
}

TEST_F(NewGameTest, theNewGameButtonPlaysTheSelectedGameLikeAClickInTheList) {
  AddGame("FRUIT", {"PEAR"});
  Choose("FRUIT");
  form.Command1_Click();
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"PEAR"}));
  EXPECT_TRUE(form.Timer1.Enabled());
}

}  // namespace
}  // namespace glyphmaze

namespace glyphmaze {
namespace {

class LettersAndDirections : public NewGameTest {
 protected:
  // Clicks the cells of word as the board holds it, first letter first.
  void ClickWord(const std::string& word) {
    // An ASSERT leaves only the function it stands in. If the word is not on the board, ClickWord
    // returns without a click and the calling test goes on with a failure recorded.
    const auto path = testing::PathOf(form.Grid1, word);
    ASSERT_TRUE(path) << word;
    // Counts characters and not bytes, from 1: CAFé has 5 bytes in UTF-8 but 4 characters, so it
    // gets 4 clicks.
    for (int j = 1; j <= static_cast<int>(text::CharacterCount(word)); ++j) {
      const testing::Cell cell = testing::CellOf(*path, j);
      form.SelectCell(cell.row, cell.col);
    }
  }
};

// A word written by hand, or by the designer's Exit, may hold letters
// outside A to Z, in UTF-8 or as a stray Latin-1 byte: each is one cell and
// one click.
TEST_F(LettersAndDirections, accentedWordsTakeOneCellAndOneClickALetter) {
  // The second word holds its last letter as the single byte C9; the list below shows it as É in
  // UTF-8, so the stored form and the listed form differ.
  AddGame("CAFÉ", {"CAFé", "OL\xC9", "ÖLÇÜ"});
  Start("CAFÉ");
  // Sorted by their letters, accents aside.
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"CAFé", "ÖLÇÜ", "OLÉ"}));
  for (const std::string word : {"CAFé", "OLÉ", "ÖLÇÜ"}) {
    const auto path = testing::PathOf(form.Grid1, word);
    ASSERT_TRUE(path) << word;
    const int clicks = form.ClickCount;
    ClickWord(word);
    // The count goes back to 0 when the last letter completes a word; a letter spread over two
    // cells would leave clicks behind.
    EXPECT_EQ(form.ClickCount, 0) << word << " found after " << clicks << " clicks";
  }
  EXPECT_EQ(form.List1.ListCount(), 0);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(LettersAndDirections, wordsLeftOutAreNamedWithTheirControlCharactersEscaped) {
  // The literal is split because a hex escape takes in all the hex digits that follow it: written
  // in one piece, \x01 would swallow B, C, D, E and F.
  AddGame("ODD", {"CAT",
                  "A\x01"
                  "BCDEFGHIJKLMNOP"});
  Start("ODD");
  ASSERT_EQ(Shown().size(), 1U);
  EXPECT_EQ(Shown()[0].text,
            "These words could not be hidden on the board and are not in the word list: A\\x01BCDEFGHIJKLMNOP.");
}

// An empty stored text means that no Directions key is written. The allowed set is both a limit
// and a demand: the games must use all of its directions and no others.
struct DirectionsCase {
  const char* name;
  std::string stored;
  std::set<int> allowed;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of DirectionsCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const DirectionsCase& c, std::ostream* os) { *os << c.name; }

// Takes the parameter through WithParamInterface, since the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class GameDirections : public LettersAndDirections, public ::testing::WithParamInterface<DirectionsCase> {};

TEST_P(GameDirections, theNewGameHidesTheWordsOnlyInTheGamesDirections) {
  const std::vector<std::string> words{"APPLE", "BANANA", "CHERRY", "GRAPE", "LEMON", "MANGO", "ORANGE", "PEACH"};
  AddGame("FRUIT", words);
  if (!GetParam().stored.empty()) fakes.library.Write("FRUIT", "Directions", GetParam().stored);
  std::set<int> used;
  // Twenty games of eight words give 160 placements, so that each allowed direction has many
  // chances to turn up.
  for (int game = 0; game < 20; ++game) {
    // Another tick count for each game; with the ticks unchanged, the draws would not differ from
    // one game to the next.
    ++fakes.clock.ticks;
    // The words of the last game are still listed, and the won flag keeps the resign question from
    // being asked.
    form.GameWon = 1;
    Start("FRUIT");
    ASSERT_EQ(form.List1.ListCount(), 8);
    for (const std::string& word : words) {
      const auto path = testing::PathOf(form.Grid1, word);
      ASSERT_TRUE(path) << word;
      used.insert(path->direction);
    }
  }
  for (const int d : used) EXPECT_TRUE(GetParam().allowed.count(d)) << d;
  // The loop above shows that used lies within allowed; equal sizes then make the two sets the
  // same.
  EXPECT_EQ(used.size(), GetParam().allowed.size());
}

// An unknown text gives the same eight directions as a missing key. The last argument turns the
// case's name into part of the test's name, so names must be unique and keep to letters and
// digits.
INSTANTIATE_TEST_SUITE_P(NewGame, GameDirections,
                         ::testing::Values(DirectionsCase{"noKey", "", {0, 1, 2, 3, 4, 5, 6, 7}},
                                           DirectionsCase{"forward", "forward", {0, 2, 4, 6}},
                                           DirectionsCase{"acrossAndDown", "across-down", {0, 2}},
                                           DirectionsCase{"unknownPlaysAllEight", "zigzag", {0, 1, 2, 3, 4, 5, 6, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glyphmaze
