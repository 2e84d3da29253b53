/*
 * Tests how presses on the board build up a selection. A press is mapped to a cell, draws a ring
 * and appends the cell's letter; the selection then completes a listed word, stays alive as the
 * beginning of one, or is rejected with a message. A completed word leaves the list and moves the
 * ring colour on, while a rejected one has its rings painted over in white. Rings are recorded in
 * the order drawn, so tests read them as a history of the drawing.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "play_fixture.h"

namespace glyphmaze::testing {
namespace {

class WordSelection : public PlayTest {
 protected:
  void SetUp() override {
    Start();
    StartGame(kAnimalsBoard, {"CAT", "CATS", "DOG"});
  }
  const std::vector<Ring>& Rings() const { return form.Picture1.Rings(); }
};

TEST_F(WordSelection, pressWithAnEmptyWordListDoesNothing) {
  form.List1.Clear();
  Press(0, 0);
  EXPECT_TRUE(Rings().empty());
  EXPECT_EQ(form.ClickCount, 0);
  EXPECT_EQ(form.Selection, "");
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// A press position, whether it selects a cell, and the ring centre expected if it does.
struct PressCase {
  float x, y;
  bool taken;
  float ringX, ringY;
};

// A cell is 500 wide and its ring centre lies 200 past its start: x = 7499 falls in column 14, and
// 200 + 14 * 500 = 7200. Positions below 100 or from 7500 on are refused. Converting NaN, an
// infinity or 1e30 to an int is undefined in C++, so these have to be refused before any
// conversion.
TEST_F(WordSelection, pressPositionsMapToCellsAndRingCentres) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const PressCase cases[] = {
      {99.9f, 250, false, 0, 0},     {250, 99.9f, false, 0, 0},  {100, 100, true, 200, 200},
      {499.9f, 100, true, 200, 200}, {500, 100, true, 700, 200}, {7499, 100, true, 7200, 200},
      {100, 7499, true, 200, 7200},  {7500, 250, false, 0, 0},   {250, 7500, false, 0, 0},
      {-600, 250, false, 0, 0},      {250, -1, false, 0, 0},     {inf, 250, false, 0, 0},
      {250, -inf, false, 0, 0},      {nan, 250, false, 0, 0},    {250, nan, false, 0, 0},
      {1e30f, 250, false, 0, 0},
  };
  BoardRows allQ;
  allQ.fill("QQQQQQQQQQQQQQQ");
  for (const PressCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "press at " << c.x << ", " << c.y);
    // A selection carries over from one game to the next, so the one left by the case before is
    // cleared by hand.
    form.Selection.clear();
    form.ClickCount = 0;
    StartGame(allQ, {"QQQQ"});  // every accepted press stays alive
    form.Picture1_MouseDown(1, 0, c.x, c.y);
    if (!c.taken) {
      EXPECT_TRUE(Rings().empty());
      EXPECT_EQ(form.ClickCount, 0);
      continue;
    }
    ASSERT_EQ(Rings().size(), 1u);
    EXPECT_EQ(Rings()[0], (Ring{c.ringX, c.ringY, 200, 0}));
    EXPECT_EQ(form.ClickCount, 1);
    EXPECT_EQ(form.ClickX[0], c.ringX);
    EXPECT_EQ(form.ClickY[0], c.ringY);
  }
}

TEST_F(WordSelection, anyButtonAndModifierSelects) {
  // 250, 250 lies in the cell at row 0, column 0, which holds the C of CAT.
  form.Picture1_MouseDown(2, 7, 250, 250);
  EXPECT_EQ(form.Selection, "C");
}

TEST_F(WordSelection, selectingACellIsAPressAtItsCentre) {
  form.SelectCell(2, 14);
  form.SelectCell(3, 14);
  form.SelectCell(4, 14);
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"CAT", "CATS"}));
  EXPECT_EQ(Rings(), (std::vector<Ring>{{7200, 1200, 200, 0}, {7200, 1700, 200, 0}, {7200, 2200, 200, 0}}));
  // The cells just outside each edge. The selection before them was completed, so the count starts
  // from zero.
  for (const auto& [row, col] : {std::pair{-1, 0}, {0, 15}, {15, 0}, {0, -1}}) form.SelectCell(row, col);
  EXPECT_EQ(form.ClickCount, 0) << "cells off the board are ignored";
}

TEST_F(WordSelection, wordIsFoundLeavesTheListBeepsAndKeepsItsRings) {
  Press(2, 14);
  Press(3, 14);
  EXPECT_EQ(form.Selection, "DO");
  EXPECT_EQ(fakes.beeper.beeps, 0);
  Press(4, 14);
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"CAT", "CATS"}));
  EXPECT_EQ(fakes.beeper.beeps, 1);
  // A found word moves the colour from 0 to 1 for the next selection.
  EXPECT_EQ(form.MarkColour, 1);
  EXPECT_EQ(form.ClickCount, 0);
  EXPECT_EQ(form.Selection, "");
  EXPECT_EQ(Rings(), (std::vector<Ring>{{7200, 1200, 200, 0}, {7200, 1700, 200, 0}, {7200, 2200, 200, 0}}));
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(WordSelection, mismatchShowsTheMessageWhileRingsAreColouredThenPaintsThemWhiteFromLastToFirst) {
  form.MarkColour = 4;
  Press(0, 0);
  Press(0, 1);
  std::vector<Ring> ringsWhileOpen;
  // Takes the rings while the box is open, which shows that the white ones are drawn after it
  // closes.
  fakes.messages.onShow = [&] { ringsWhileOpen = Rings(); };
  Press(0, 3);  // "CAS"
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "This does not match to any available word");
  EXPECT_EQ(fakes.messages.shown[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(fakes.messages.shown[0].icon, MsgIcon::Stop);
  EXPECT_EQ(ringsWhileOpen, (std::vector<Ring>{{200, 200, 200, 4}, {700, 200, 200, 4}, {1700, 200, 200, 4}}));
  // White rings are added on top of the coloured ones and none is removed, so three presses leave
  // six rings.
  EXPECT_EQ(Rings(), (std::vector<Ring>{{200, 200, 200, 4},
                                        {700, 200, 200, 4},
                                        {1700, 200, 200, 4},
                                        {1700, 200, 200, kWhite},
                                        {700, 200, 200, kWhite},
                                        {200, 200, 200, kWhite}}));
  EXPECT_EQ(form.ClickCount, 0);
  EXPECT_EQ(form.Selection, "");
  // A rejected selection does not use up its colour.
  EXPECT_EQ(form.MarkColour, 4);
  EXPECT_EQ(form.List1.ListCount(), 3);
}

TEST_F(WordSelection, singleLetterThatNoWordBeginsWithIsRejectedAtOnce) {
  Press(5, 5);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  // Row 5, column 5 has its centre at 200 + 5 * 500 = 2700. The ring is drawn before the letter is
  // judged, so even this press leaves a coloured ring and a white one.
  EXPECT_EQ(Rings(), (std::vector<Ring>{{2700, 2700, 200, 0}, {2700, 2700, 200, kWhite}}));
}

TEST_F(WordSelection, matchingIsCaseSensitive) {
  form.List1.Clear();
  form.List1.AddItem("cat");
  Press(0, 0);
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

TEST_F(WordSelection, shorterWordIsTakenFirstAndTheNextPressStartsAfreshSelection) {
  // The third press completes CAT, although CATS is listed too and begins with the same letters.
  PressCat();
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"CATS", "DOG"}));
  Press(0, 3);
  EXPECT_EQ(fakes.messages.shown.size(), 1u);  // "S" begins no word
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"CATS", "DOG"}));
}

TEST_F(WordSelection, sameCellTwiceAppendsItsLetterTwice) {
  // Keeps "CC" alive; without a word that begins so, the second press would be rejected.
  form.List1.AddItem("CCA");
  Press(0, 0);
  Press(0, 0);
  EXPECT_EQ(form.Selection, "CC");
  EXPECT_EQ(form.ClickCount, 2);
  EXPECT_EQ(Rings(), (std::vector<Ring>{{200, 200, 200, 0}, {200, 200, 200, 0}}));
}

TEST_F(WordSelection, wordListedTwiceIsRemovedOncePerSelection) {
  form.List1.AddItem("DOG");
  // The first removal leaves the other DOG in the list, so the same cells can be selected again.
  for (int row = 2; row <= 4; ++row) Press(row, 14);
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"CAT", "CATS", "DOG"}));
  for (int row = 2; row <= 4; ++row) Press(row, 14);
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"CAT", "CATS"}));
  EXPECT_EQ(fakes.beeper.beeps, 2);
}

TEST_F(WordSelection, cellsNeedNotTouchNorLieOnALine) {
  form.List1.AddItem("COG");
  // C lies in the top row, O and G in the last column.
  Press(0, 0);
  Press(3, 14);
  Press(4, 14);
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"CAT", "CATS", "DOG"}));
}

TEST_F(WordSelection, colourGoesBackToBlackAfterYellow) {
  form.MarkColour = 14;
  for (int row = 2; row <= 4; ++row) Press(row, 14);
  EXPECT_EQ(Rings().back().colour, 14);
  EXPECT_EQ(form.MarkColour, 0);
}

TEST_F(WordSelection, sixteenthWordIsRingedLikeTheFirst) {
  form.List1.Clear();
  for (int i = 0; i < 16; ++i) form.List1.AddItem("D");
  std::vector<int> colours;
  for (int i = 0; i < 16; ++i) {
    Press(2, 14);
    colours.push_back(Rings().back().colour);
  }
  // Fifteen colours, 0 to 14, are used in turn, so the sixteenth word gets the first one again.
  EXPECT_EQ(colours, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0}));
  EXPECT_EQ(form.List1.ListCount(), 0);
}

TEST_F(WordSelection, failedSelectionThroughAFoundWordsCellPaintsItsRingWhite) {
  form.List1.AddItem("TQQ");
  PressCat();   // its T ring in colour 0
  Press(0, 2);  // T: alive, begins TQQ
  Press(5, 5);  // Q
  Press(0, 0);  // C: "TQC" fails
  // The rings turn white from last to first, so the T pressed first comes last, at 200 + 2 * 500 =
  // 1200, over the ring that CAT left there.
  EXPECT_EQ(Rings().back(), (Ring{1200, 200, 200, kWhite}));
}

TEST_F(WordSelection, pressOnAnEmptyCellIsIgnored) {
  BoardRows rows = kAnimalsBoard;
  // The dot is an empty cell at row 0, column 1.
  rows[0] = "C.TSQQQQQQQQQQQ";
  StartGame(rows, {"CAT"});
  Press(0, 0);
  Press(0, 1);
  EXPECT_EQ(form.Selection, "C");
  EXPECT_EQ(form.ClickCount, 1);
  EXPECT_EQ(Rings().size(), 1u);
}

TEST_F(WordSelection, pressBeyondTheLastClickSlotIsIgnored) {
  // Longer than the number of slots, so the selection stays alive and is neither completed nor
  // rejected: 33 presses are taken and the last 7 ignored.
  const std::string longWord(40, 'Q');
  form.List1.Clear();
  form.List1.AddItem(longWord);
  for (int i = 0; i < 40; ++i) Press(5, 5);
  EXPECT_EQ(form.ClickCount, 33);
  EXPECT_EQ(form.Selection, std::string(33, 'Q'));
  EXPECT_EQ(Rings().size(), 33u);
}

TEST_F(WordSelection, selectionUnderWayCarriesOverToTheNextGame) {
  Press(0, 0);
  Press(0, 1);  // "CA", alive
  StartGame(kAnimalsBoard, {"CAT"});
  // Completes CAT with the two letters pressed before the new game began.
  Press(0, 2);
  EXPECT_EQ(form.List1.ListCount(), 0);
}

}  // namespace
}  // namespace glyphmaze::testing
