// Selecting along a drag, Backspace and Escape, and the straight-lines-only
// choice.
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "play_fixture.h"

namespace glyphmaze::testing {
namespace {

// X alone in the middle of Qs: every line from it spells the beginning of
// the one word, so a line is never refused and its rings show its cells.
constexpr BoardRows kCrossBoard{
    "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ",
    "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQXQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ",
    "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ",
};

// Lets the tests speak of rows and columns, which the helpers turn into the mouse coordinates the
// form's handlers take. A whole number is a cell's edge and a half its middle, so (7.5, 7.5) is
// the middle of the cell in row 7, column 7.
class WordDrag : public PlayTest {
 protected:
  void SetUp() override { Start(); }
  // A position (row, col) in cells from the top-left corner, fractions allowed.
  static std::pair<float, float> At(double row, double col) {
    // A cell is 500 units wide and high. The column gives x and the row gives y, so the order
    // turns round: row 7.5, column 10.5 becomes x 5250, y 3750.
    return {static_cast<float>(col * 500), static_cast<float>(row * 500)};
  }
  void Down(double row, double col) {
    const auto [x, y] = At(row, col);
    form.Picture1_MouseDown(1, 0, x, y);
  }
  void MoveTo(double row, double col) {
    const auto [x, y] = At(row, col);
    form.Picture1_MouseMove(1, 0, x, y);
  }
  void Up(double row, double col) {
    const auto [x, y] = At(row, col);
    form.Picture1_MouseUp(1, 0, x, y);
  }
  // The cells of the rings drawn, in order.
  std::vector<std::pair<int, int>> RingedCells() const {
    std::vector<std::pair<int, int>> cells;
    for (const Ring& ring : form.Picture1.Rings()) {
      // Undoes the placing of a ring, which lies 200 units into its cell: x 4200, y 3700 gives
      // column (4200 - 200) / 500 = 8 and row 7.
      cells.emplace_back((static_cast<int>(ring.y) - 200) / 500, (static_cast<int>(ring.x) - 200) / 500);
    }
    return cells;
  }
};

TEST_F(WordDrag, aLineSnapsToTheNearestDirectionAndStopsAtTheEdge) {
  // The slanted cases lie on either side of 22.5 degrees, halfway between a row and a diagonal.
  // From (7.5, 7.5), aLittleOffRight goes 0.6 down and 3 across, about 11 degrees, and stays on
  // the row; nearerTheDiagonal goes 1.7 down and 3 across, about 30 degrees, and takes the
  // diagonal.
  const struct {
    const char* name;
    double row, col;  // where the drag from the middle of (7, 7) ends
    std::vector<std::pair<int, int>> added;
  } cases[] = {
      {"right", 7.5, 10.5, {{7, 8}, {7, 9}, {7, 10}}},
      {"left", 7.5, 5.5, {{7, 6}, {7, 5}}},
      {"up", 5.5, 7.5, {{6, 7}, {5, 7}}},
      {"down", 8.5, 7.5, {{8, 7}}},
      {"downRight", 9.5, 9.5, {{8, 8}, {9, 9}}},
      {"downLeft", 9.5, 5.5, {{8, 6}, {9, 5}}},
      {"upRight", 5.5, 9.5, {{6, 8}, {5, 9}}},
      {"upLeft", 5.5, 5.5, {{6, 6}, {5, 5}}},
      {"aLittleOffRight", 8.1, 10.5, {{7, 8}, {7, 9}, {7, 10}}},
      {"nearerTheDiagonal", 9.2, 10.5, {{8, 8}, {9, 9}}},
      {"offTheBoardRight", 7.5, 40, {{7, 8}, {7, 9}, {7, 10}, {7, 11}, {7, 12}, {7, 13}, {7, 14}}},
      {"offTheBoardUpLeft", -9, -9, {{6, 6}, {5, 5}, {4, 4}, {3, 3}, {2, 2}, {1, 1}, {0, 0}}},
      {"backToItsFirstCell", 7.2, 7.9, {}},
      {"notANumber", std::numeric_limits<double>::quiet_NaN(), 9, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The word has fifteen letters, while at most eight cells fit between the middle and an edge,
    // so no line here completes it and ends the selection.
    StartGame(kCrossBoard, {"XQQQQQQQQQQQQQQ"});
    form.ClickCount = 0;
    form.Selection.clear();
    Down(7.5, 7.5);
    MoveTo(c.row, c.col);
    Up(c.row, c.col);
    // The press itself rings the first cell; the drag adds only the cells after it.
    std::vector<std::pair<int, int>> expected{{7, 7}};
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    EXPECT_EQ(RingedCells(), expected);
    EXPECT_EQ(form.Selection, std::string("X") + std::string(c.added.size(), 'Q'));
    EXPECT_TRUE(form.Picture1.Marks().empty());
    EXPECT_TRUE(fakes.messages.shown.empty());
  }
}

// Only where it is let go counts, and the line shows as marks meanwhile.
TEST_F(WordDrag, aBentDragTakesTheLineToWhereItEndsRingedAsItMoves) {
  StartGame(kCrossBoard, {"XQQQQQQQQQQQQQQ"});
  form.MarkColour = 3;
  Down(7.5, 7.5);
  MoveTo(7.5, 9.5);
  // Columns 8 and 9 of row 7, at 8 * 500 + 200 = 4200 and 9 * 500 + 200 = 4700. The pressed cell
  // has no mark, as it already has its ring.
  EXPECT_EQ(form.Picture1.Marks(), (std::vector<Ring>{{4200, 3700, 200, 3}, {4700, 3700, 200, 3}}));
  MoveTo(9.5, 9.5);
  // The new line replaces the marks of the old one; the cells along row 7 are no longer among
  // them.
  EXPECT_EQ(form.Picture1.Marks(), (std::vector<Ring>{{4200, 4200, 200, 3}, {4700, 4700, 200, 3}}));
  EXPECT_EQ(form.Picture1.Rings().size(), 1u) << "nothing is selected before the release";
  Up(9.5, 9.5);
  EXPECT_EQ(RingedCells(), (std::vector<std::pair<int, int>>{{7, 7}, {8, 8}, {9, 9}}));
}

TEST_F(WordDrag, aDragAlongAWordFindsItOnceAndAWrongLineIsToldOnce) {
  StartGame(kAnimalsBoard, {"CAT", "DOG"});
  Down(0.5, 0.5);
  // No move comes between press and release: the place of the release alone is enough to take the
  // whole line.
  Up(0.5, 2.5);
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"DOG"}));
  EXPECT_EQ(fakes.beeper.beeps, 1);
  Down(2.5, 14.5);
  Up(6.5, 14.5);  // D O G Q Q
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
  // The last ring is at column 14, row 2, where the drag began: the white goes on from the last
  // cell back to the first.
  EXPECT_EQ(form.Picture1.Rings().back(), (Ring{7200, 1200, 200, kWhite})) << "all five painted white";
  EXPECT_EQ(form.Selection, "");
  // DOG stays listed although the line ran over it, because the letters count as one whole, DOGQQ.
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"DOG"}));
}

// A press that was refused, or that found a word, starts no drag.
TEST_F(WordDrag, aPressThatEndsTheSelectionStartsNoDrag) {
  // The one-letter word C is complete at the press, so the selection has ended before the mouse
  // moves.
  StartGame(kAnimalsBoard, {"C", "DOG"});
  Down(0.5, 0.5);  // C found
  MoveTo(0.5, 3.5);
  Up(0.5, 3.5);
  EXPECT_TRUE(form.Picture1.Marks().empty());
  Down(5.5, 5.5);  // Q refused
  Up(5.5, 8.5);
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(form.Picture1.Rings().size(), 3u);  // C, Q and Q painted white
}

TEST_F(WordDrag, backspaceOrEscapeDropsTheSelectionWithoutABox) {
  for (const int key : {kKeyBackspace, kKeyEscape}) {
    SCOPED_TRACE(key);
    StartGame(kAnimalsBoard, {"CAT"});
    form.MarkColour = 5;
    Press(0, 0);
    Press(0, 1);
    form.Picture1_KeyDown(key, 0, 9, 9);
    // Rings are added and not taken away: a dropped cell gets a white ring over its coloured one,
    // the last pressed first.
    EXPECT_EQ(form.Picture1.Rings(), (std::vector<Ring>{{200, 200, 200, 5},
                                                        {700, 200, 200, 5},
                                                        {700, 200, 200, kWhite},
                                                        {200, 200, 200, kWhite}}));
    EXPECT_EQ(form.Selection, "");
    EXPECT_EQ(form.ClickCount, 0);
    EXPECT_EQ(form.MarkColour, 5);
    form.Picture1_KeyDown(key, 0, 9, 9);
    EXPECT_EQ(form.Picture1.Rings().size(), 4u) << "nothing more to drop";
    // Had the dropped C and A been kept, these presses would spell CACAT and find nothing.
    PressCat();
    EXPECT_TRUE(form.List1.Items().empty()) << "the word is found afresh";
  }
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(WordDrag, straightLinesOnlyRefusesCellsThatDoNotFollowOnALine) {
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> presses;
    bool refusedWhenOn;
  } cases[] = {
      {"alongARow", {{0, 0}, {0, 1}, {0, 2}}, false},
      {"downAColumn", {{2, 14}, {3, 14}, {4, 14}}, false},
      {"aGap", {{0, 0}, {0, 2}}, true},
      {"theSameCellTwice", {{0, 0}, {0, 0}}, true},
      {"apartCells", {{0, 0}, {3, 14}}, true},
      {"aTurn", {{2, 14}, {3, 14}, {4, 13}}, true},
  };
  for (const bool on : {false, true}) {
    form.ChooseStraightLinesOnly(on);
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << (on ? " on" : " off"));
      // The extra words make the letters of each case spell a word or the beginning of one: aGap
      // gives CT, theSameCellTwice CC, apartCells the CO of COG, and aTurn DOQ. With the choice
      // off nothing is refused, so a refusal with it on can come only from where the cells lie.
      StartGame(kAnimalsBoard, {"CAT", "DOG", "CT", "CC", "COG", "DOQ"});
      // A case may end with letters still selected, such as the CO of apartCells, which must not
      // run into the next one.
      form.DropSelection();
      fakes.messages.shown.clear();
      for (const auto& [row, col] : c.presses) Press(row, col);
      EXPECT_EQ(fakes.messages.shown.size(), on && c.refusedWhenOn ? 1u : 0u);
    }
  }
}

TEST_F(WordDrag, straightLinesOnlyIsKeptInTheSettingsAndOffAtFirst) {
  EXPECT_FALSE(form.StraightLinesOnly());
  form.ChooseStraightLinesOnly(true);
  EXPECT_TRUE(form.StraightLinesOnly());
  EXPECT_TRUE(form.MenuBar.Item(MenuCommand::StraightLinesOnly).Checked());
  // Choosing what is already chosen writes nothing, which is why three calls leave only two writes
  // below.
  form.ChooseStraightLinesOnly(true);
  form.ChooseStraightLinesOnly(false);
  EXPECT_EQ(store.writes, (std::vector<RecordingProfileStore::WriteCall>{
                              {"Settings", "StraightLines", "1"},
                              {"Settings", "StraightLines", "0"},
                          }));
  EXPECT_FALSE(form.MenuBar.Item(MenuCommand::StraightLinesOnly).Checked());
}

}  // namespace
}  // namespace glyphmaze::testing
