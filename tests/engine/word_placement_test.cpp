/*
 * Checks where a word may lie on the 15 by 15 board and which path PlaceWord picks for it. A path
 * is a direction and an anchor cell, and the first letter goes one step past the anchor. Rows 0
 * and 14 take only horizontal words, columns 0 and 14 only vertical ones. Some tests put paths
 * straight to Fits on a fixed board; others call PlaceWord with a seeded Random, then read the
 * word back through CellOf, ReadsAlong or RowsOf.
 */
#include "engine/word_placement.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/boards.h"

namespace glyphmaze::engine {
namespace {

using testing::BoardFromRows;
using testing::CellOf;
using testing::ReadsAlong;
using testing::RowsOf;

// Every path the rules allow for a word of this length on an empty board.
std::vector<WordPath> AllFittingPaths(int length) {
  const Board empty;
  // On an empty board the letter makes no difference, so the length and the edge rules alone
  // decide which paths come back.
  const std::string word(static_cast<std::size_t>(length), 'Q');
  std::vector<WordPath> paths;
  for (int d = 0; d < 8; ++d)
    for (int r = 0; r < kBoardSize; ++r)
      for (int c = 0; c < kBoardSize; ++c)
        if (Fits(empty, word, {d, r, c})) paths.push_back({d, r, c});
  return paths;
}

class PlacementTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one starts from this seed and reading
  // and gets the same draws whichever tests ran before it. Within a test the draws run on from
  // board to board.
  Random random{12345, 1};
};

TEST(PlacementRules, everyAllowedPathKeepsTheAnchorFreeAndTheEdgesToTheirDirections) {
  // Lengths 14 and 15 have no paths, so 13 is the longest length whose cells are really examined
  // here.
  for (int length = 1; length <= 15; ++length) {
    for (const WordPath& path : AllFittingPaths(length)) {
      // A diagonal sets neither flag, so all its letters must stay within rows and columns 1 to
      // 13. The loop starts at j = 1 because the anchor is not part of the word and may itself
      // stand on an edge.
      const bool horizontal = kDirections[static_cast<std::size_t>(path.direction)].rowStep == 0;
      const bool vertical = kDirections[static_cast<std::size_t>(path.direction)].colStep == 0;
      for (int j = 1; j <= length; ++j) {
        const testing::Cell cell = CellOf(path, j);
        SCOPED_TRACE(::testing::Message() << "length " << length << " direction " << path.direction << " anchor "
                                          << path.startRow << "," << path.startCol);
        ASSERT_TRUE(cell.row >= 0 && cell.row < kBoardSize && cell.col >= 0 && cell.col < kBoardSize);
        if (cell.row == 0 || cell.row == kBoardSize - 1) {
          EXPECT_TRUE(horizontal);
        }
        if (cell.col == 0 || cell.col == kBoardSize - 1) {
          EXPECT_TRUE(vertical);
        }
      }
    }
  }
}

// A horizontal word can start no earlier than column 1 and end no later than column 13, which
// leaves 13 cells; columns and diagonals have the same limit.
TEST(PlacementRules, wordsOfFourteenOrMoreLettersFitNowhere) {
  EXPECT_TRUE(AllFittingPaths(14).empty());
  EXPECT_TRUE(AllFittingPaths(15).empty());
  const Board empty;
  EXPECT_FALSE(CanEverFit(empty, "ABCDEFGHIJKLMN"));
  EXPECT_TRUE(CanEverFit(empty, "ABCDEFGHIJKLM"));
}

TEST(PlacementRules, aThirteenLetterWordHasOnlyItsEdgeAnchors) {
  // At 13 letters there is no slack: a straight word needs its anchor on the edge behind it, in
  // any of 15 lines, and a diagonal needs it in the corner. That makes 4 * 15 + 4 = 64 paths, and
  // comparing whole sets catches an extra path as well as a missing one.
  std::set<std::tuple<int, int, int>> expected;
  for (int i = 0; i < kBoardSize; ++i) {
    expected.insert({0, i, 0});   // left to right from column 0
    expected.insert({1, i, 14});  // right to left from column 14
    expected.insert({2, 0, i});
    expected.insert({3, 14, i});
  }
  expected.insert({4, 0, 0});
  expected.insert({5, 14, 14});
  expected.insert({6, 14, 0});
  expected.insert({7, 0, 14});
  std::set<std::tuple<int, int, int>> found;
  for (const WordPath& p : AllFittingPaths(13)) found.insert({p.direction, p.startRow, p.startCol});
  EXPECT_EQ(found, expected);
}

TEST(PlacementRules, theAnchorCellIsNeverExamined) {
  // The anchor (5, 0) holds a letter that matches no character of the word.
  Board board =
      BoardFromRows({"...............", "...............", "...............", "...............", "...............",
                     "#..............", "...............", "...............", "...............", "...............",
                     "...............", "...............", "...............", "...............", "..............."});
  // Only (5, 1), (5, 2) and (5, 3) are examined, and all three are empty.
  EXPECT_TRUE(Fits(board, "CAT", {0, 5, 0}));
}

TEST(PlacementRules, lettersAreComparedExactly) {
  // No cell is empty, so a word fits only where its letters already stand. Each fitting word below
  // has a single such path, so the expected path does not depend on the draws.
  const testing::BoardRows rows{"###############", "###############", "###############", "###############",
                                "###############", "#CATALOG#######", "###############", "###############",
                                "###############", "###############", "###############", "###############",
                                "###############", "###############", "###############"};
  struct Case {
    const char* word;
    bool fits;
    WordPath path;
  };
  // TAC runs right to left from anchor (5, 4) through columns 3, 2 and 1. CATS fails at its fourth
  // cell, column 4, which holds an A.
  for (const Case& c : {Case{"CAT", true, {0, 5, 0}}, Case{"CATALOG", true, {0, 5, 0}}, Case{"TAC", true, {1, 5, 4}},
                        Case{"cAT", false, {}}, Case{"CaT", false, {}}, Case{"CATS", false, {}}}) {
    Board board = BoardFromRows(rows);
    Random random{7, 1};
    const PlacementResult result = PlaceWord(board, random, c.word);
    EXPECT_EQ(result.Placed(), c.fits) << c.word;
    if (c.fits) {
      EXPECT_EQ(result.path, c.path) << c.word;
    }
    // Either way the board is unchanged: the word lies over CATALOG or nowhere.
    EXPECT_EQ(RowsOf(board), RowsOf(BoardFromRows(rows))) << c.word;
  }
}

TEST_F(PlacementTest, theAnchorIsNeverWrittenAndTheWordReadsFromTheNextCell) {
  for (int i = 0; i < 500; ++i) {
    Board board;
    const std::string word = i % 2 == 0 ? "CAT" : "ABCDEFGHIJKLM";
    const PlacementResult result = PlaceWord(board, random, word);
    ASSERT_TRUE(result.Placed());
    // Each board is new and holds one word, so this cell could be filled only by the placement
    // just made.
    EXPECT_TRUE(board.IsEmpty(result.path.startRow, result.path.startCol));
    EXPECT_TRUE(ReadsAlong(board, word, result.path));
  }
}

TEST_F(PlacementTest, laterWordsNeverOverwriteEarlierOnes) {
  const std::vector<std::string> words{"ABCDEFGHIJKLM", "MANGO", "ORANGE", "APRICOT", "PAPAYA",
                                       "KIWI",          "LEMON", "LIME",   "PEACH",   "GUAVA",
                                       "PEAR",          "PLUM",  "AB",     "BA",      "A",
                                       "ZZZZZZZZZZZZZ"};
  for (int game = 0; game < 200; ++game) {
    Board board;
    std::vector<std::pair<std::string, WordPath>> placed;
    for (const std::string& word : words) {
      const PlacementResult result = PlaceWord(board, random, word);
      // A word that finds no room is skipped, not failed, because 16 words, two of them 13 letters
      // long, can crowd the board. Reading back all earlier words after each attempt shows which
      // word did the damage. Crossings on an equal letter still pass.
      if (result.Placed()) placed.emplace_back(word, result.path);
      for (const auto& [w, path] : placed) ASSERT_TRUE(ReadsAlong(board, w, path)) << w << " in game " << game;
    }
  }
}

TEST_F(PlacementTest, aThirteenLetterWordReadLeftToRightTakesColumnsOneToThirteen) {
  int seen = 0;
  for (int i = 0; i < 400; ++i) {
    Board board;
    const PlacementResult result = PlaceWord(board, random, "ABCDEFGHIJKLM");
    ASSERT_TRUE(result.Placed());
    if (result.path.direction != 0) continue;
    ++seen;
    const std::string row = RowsOf(board)[static_cast<std::size_t>(result.path.startRow)];
    EXPECT_EQ(row, ".ABCDEFGHIJKLM.");
  }
  // The loop skips the other directions, so without this check the test could pass with no row
  // examined.
  EXPECT_GT(seen, 0);
}

TEST_F(PlacementTest, unplaceableWordsAreLeftOutAndLeaveTheBoardAlone) {
  const testing::BoardRows full{"X##############", "###############", "###############", "###############",
                                "###############", "###############", "###############", "###############",
                                "###############", "###############", "###############", "###############",
                                "###############", "###############", "###############"};
  struct Case {
    const char* name;
    testing::BoardRows rows;
    std::string word;
  };
  const testing::BoardRows empty{"...............", "...............", "...............", "...............",
                                 "...............", "...............", "...............", "...............",
                                 "...............", "...............", "...............", "...............",
                                 "...............", "...............", "..............."};
  // The length 3 keeps the NUL and the B in the string; without it the word would be a plain A,
  // which fits. A stored 0 is also how the board marks an empty cell. The X stands in a corner,
  // which lies on an edge row and an edge column at once, so a word there would have to be both
  // horizontal and vertical.
  for (const Case& c :
       {Case{"fifteen letters", empty, "ABCDEFGHIJKLMNO"}, Case{"fourteen letters", empty, "ABCDEFGHIJKLMN"},
        Case{"empty word", empty, ""}, Case{"a NUL character", empty, std::string("A\0B", 3)},
        Case{"no room left", full, "CAT"}, Case{"the matching letter only in a corner", full, "X"}}) {
    Board board = BoardFromRows(c.rows);
    EXPECT_FALSE(PlaceWord(board, random, c.word).Placed()) << c.name;
    EXPECT_EQ(RowsOf(board), RowsOf(BoardFromRows(c.rows))) << c.name;
  }
}

TEST(PlacementBound, aWordWithNoRoomIsTriedWithEveryAnchorOfEachRoundAndALongOneNotAtAll) {
  Board full =
      BoardFromRows({"###############", "###############", "###############", "###############", "###############",
                     "###############", "###############", "###############", "###############", "###############",
                     "###############", "###############", "###############", "###############", "###############"});
  Random random{3, 1};
  // The draws the search must have made: a reseed and a direction each
  // round, a reseed, a row and a column each anchor; none once no path fits.
  Random expected = random;
  // One draw or reseed more or fewer in PlaceWord would leave the two generators in different
  // states and their next draws unequal. The examination of every path that follows the random
  // rounds must therefore draw nothing.
  for (int round = 0; round < kDirectionRounds; ++round) {
    expected.Reseed();
    expected.NextBelow(8);
    for (int attempt = 0; attempt < kAnchorsPerDirection; ++attempt) {
      expected.Reseed();
      expected.NextBelow(kBoardSize);
      expected.NextBelow(kBoardSize);
    }
  }
  EXPECT_FALSE(PlaceWord(full, random, "CAT").Placed());
  EXPECT_EQ(random.Next(), expected.Next());
  // Copied only now, because the comparison above has already advanced random by one draw. The
  // board used next is empty, so the word's length alone is the reason for refusal.
  Random untouched = random;
  Board empty;
  EXPECT_FALSE(PlaceWord(empty, random, "ABCDEFGHIJKLMN").Placed());
  EXPECT_EQ(random.Next(), untouched.Next());
}

TEST_F(PlacementTest, theOnlyFreePathIsFoundAfterTheRandomSearch) {
  // One free diagonal, from anchor (0, 0) down and to the right: the random
  // search almost never meets it, the examination of every path always does.
  Board board =
      BoardFromRows({"###############", "#.#############", "##.############", "###.###########", "####.##########",
                     "#####.#########", "######.########", "#######.#######", "########.######", "#########.#####",
                     "##########.####", "###########.###", "############.##", "#############.#", "###############"});
  const PlacementResult result = PlaceWord(board, random, "ABCDEFGHIJKLM");
  ASSERT_TRUE(result.Placed());
  // The same 13 cells also read upwards from anchor (14, 14) in direction 5, so this also pins
  // down which of the two paths is returned: direction 4, not 5.
  EXPECT_EQ(result.path, (WordPath{4, 0, 0}));
  EXPECT_TRUE(ReadsAlong(board, "ABCDEFGHIJKLM", result.path));
}

TEST_F(PlacementTest, theEightDirectionsComeUpEquallyOften) {
  std::array<int, 8> counts{};
  const int placements = 16000;
  for (int i = 0; i < placements; ++i) {
    Board board;
    const PlacementResult result = PlaceWord(board, random, "CAT");
    ASSERT_TRUE(result.Placed());
    ++counts[static_cast<std::size_t>(result.path.direction)];
  }
  for (int d = 0; d < 8; ++d) {
    // Each direction is expected 16000 / 8 = 2000 times, so a count must lie strictly between 1800
    // and 2200.
    EXPECT_GT(counts[static_cast<std::size_t>(d)], placements / 8 * 0.9) << "direction " << d;
    EXPECT_LT(counts[static_cast<std::size_t>(d)], placements / 8 * 1.1) << "direction " << d;
  }
}

TEST_F(PlacementTest, aOneLetterWordReachesEveryCellButTheCorners) {
  std::set<std::pair<int, int>> reached;
  // There are 225 - 4 = 221 cells to reach. Edge cells come up least, since row 0, for example, is
  // open only to directions 0 and 1; with far fewer boards one of them could be missed by chance.
  for (int i = 0; i < 30000; ++i) {
    Board board;
    const PlacementResult result = PlaceWord(board, random, "Q");
    ASSERT_TRUE(result.Placed());
    const testing::Cell cell = CellOf(result.path, 1);
    reached.insert({cell.row, cell.col});
  }
  for (int r = 0; r < kBoardSize; ++r)
    for (int c = 0; c < kBoardSize; ++c) {
      const bool corner = (r == 0 || r == kBoardSize - 1) && (c == 0 || c == kBoardSize - 1);
      // The comparison works both ways: a cell that was not reached fails, and so does a corner
      // that was.
      EXPECT_EQ(reached.count({r, c}) == 1, !corner) << r << "," << c;
    }
}

}  // namespace
}  // namespace glyphmaze::engine
