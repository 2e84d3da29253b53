/*
 * Checks how the cells of a board are filled and how a whole puzzle is built. The fill tests start
 * from a board drawn as rows and look at its rows after filling; the building tests start from
 * word lists and look for the words on the finished board. All draw from the fixture's generator,
 * which GoogleTest makes anew for each test, so one test's draws do not move another's.
 */
#include "engine/puzzle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/boards.h"

namespace glyphmaze::engine {
namespace {

using testing::BoardFromRows;
using testing::BoardHolds;
using testing::RowsOf;

// Ten cells hold letters, CATALOG and DOG, and the other 215, marked with dots, are free.
const testing::BoardRows kCrossing{"...............", "...............", "...............", "...............",
                                   "...............", ".CATALOG.......", "..........D....", "..........O....",
                                   "..........G....", "...............", "...............", "...............",
                                   "...............", "...............", "..............."};

class FillTest : public ::testing::Test {
 protected:
  // Seed and reading are both fixed, so the counts below that depend on chance come out the same
  // on each run.
  static constexpr std::uint64_t kTicks = 1;  // every reading the same
  Random random{77, kTicks};
};

TEST_F(FillTest, freeCellsAreFilledAndPlacedLettersKeptInEitherMode) {
  struct Case {
    Fill fill;
    bool zOnly;
  };
  for (const Case& c : {Case{Fill::FreeCellsZ, true}, Case{Fill::FreeCellsRandom, false}}) {
    Board board = BoardFromRows(kCrossing);
    FillBoard(board, random, kTicks, c.fill);
    const auto before = RowsOf(BoardFromRows(kCrossing));
    const auto after = RowsOf(board);
    int notZ = 0;
    for (std::size_t r = 0; r < before.size(); ++r)
      for (std::size_t col = 0; col < before[r].size(); ++col) {
        const char was = before[r][col];
        const char now = after[r][col];
        EXPECT_TRUE(was == '.' || now == was);
        EXPECT_TRUE(!c.zOnly || was != '.' || now == 'Z');
        EXPECT_TRUE(now >= 'A' && now <= 'Z');
        EXPECT_TRUE(board.Snapshot().At(static_cast<int>(r), static_cast<int>(col)).centred);
        EXPECT_TRUE(board.Snapshot().At(static_cast<int>(r), static_cast<int>(col)).bold);
        notZ += was == '.' && now != 'Z';
      }
    // Of the 215 free cells more than 150 must differ from Z, which a random fill passes with ease
    // and a fill of Z alone fails.
    EXPECT_TRUE(c.zOnly || notZ > 150);
  }
}

TEST_F(FillTest, theIdleRefillReplacesEveryLetter) {
  Board board = BoardFromRows(kCrossing);
  FillBoard(board, random, kTicks, Fill::EveryCell);
  const auto first = RowsOf(board);
  FillBoard(board, random, kTicks, Fill::EveryCell);
  const auto second = RowsOf(board);
  int same = 0;
  for (std::size_t r = 0; r < first.size(); ++r)
    for (std::size_t col = 0; col < first[r].size(); ++col) same += first[r][col] == second[r][col];
  // Of 225 cells about 9 are expected to match, so 30 leaves ample room.
  EXPECT_LT(same, 30);  // 1 in 25 or so agree by chance
  EXPECT_FALSE(BoardHolds(board, "CATALOG"));
}

TEST_F(FillTest, aNewBoardStartsClearWhateverTheOldOneHeld) {
  // No cell is free and # matches no letter, so PEAR can be placed only if the board is cleared
  // first.
  Board board =
      BoardFromRows({"###############", "###############", "###############", "###############", "###############",
                     "###############", "###############", "###############", "###############", "###############",
                     "###############", "###############", "###############", "###############", "###############"});
  const std::vector<std::string> words{"PEAR"};
  const Puzzle puzzle = BuildPuzzle(board, random, kTicks, words, true);
  EXPECT_EQ(puzzle.inPlay, words);
  int letters = 0;
  // PEAR has no Z and the practice fill is all Z, so only its four letters are counted; a # left
  // over would be counted too.
  for (const std::string& row : RowsOf(board))
    for (char ch : row) letters += ch != 'Z';
  EXPECT_EQ(letters, 4);
  EXPECT_TRUE(BoardHolds(board, "PEAR"));
}

// Each word given is the next of those in play or the next of those left out.
bool SplitInOrder(const std::vector<std::string>& words, const Puzzle& puzzle) {
  // These step through the two lists. For CAT, ABCDEFGHIJKLMNO, DOG, EMU with the long word left
  // out, i and o go to 1,0 then 1,1 then 2,1 then 3,1, and both lists are used up.
  std::size_t i = 0, o = 0;
  for (const std::string& word : words) {
    if (i < puzzle.inPlay.size() && puzzle.inPlay[i] == word)
      ++i;
    else if (o < puzzle.leftOut.size() && puzzle.leftOut[o] == word)
      ++o;
    else
      return false;
  }
  return i == puzzle.inPlay.size() && o == puzzle.leftOut.size();
}

TEST_F(FillTest, everyWordEndsOnTheBoardOrLeftOutInTheOrderGiven) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::optional<std::vector<std::string>> leftOut;  // nullopt: whichever found no room
  };
  std::vector<std::string> thirteen;
  // Twelve different words, ABCDEFGHIJKLM to LMNOPQRSTUVWX, and then the first four again: 208
  // letters for 225 cells, so the board is crowded.
  for (int i = 0; i < 16; ++i) thirteen.push_back(std::string("ABCDEFGHIJKLMNOPQRSTUVWXY").substr(i % 12, 13));
  const std::vector<std::string> fruit{"APPLE", "BANANA", "CHERRY", "GRAPE", "LEMON", "MANGO",  "ORANGE", "PEACH",
                                       "PEAR",  "PLUM",   "KIWI",   "LIME",  "MELON", "PAPAYA", "GUAVA",  "APRICOT"};
  int thirteenLeftOut = 0;
  for (const Case& c : {Case{"sixteen thirteen-letter words", thirteen, std::nullopt},
                        Case{"fifteen letters among short words",
                             {"CAT", "ABCDEFGHIJKLMNO", "DOG", "EMU"},
                             std::vector<std::string>{"ABCDEFGHIJKLMNO"}},
                        Case{"sixteen fruit", fruit, std::vector<std::string>{}}}) {
    for (int game = 0; game < 50; ++game) {
      Board board;
      const Puzzle puzzle = BuildPuzzle(board, random, kTicks, c.words, false);
      EXPECT_TRUE(SplitInOrder(c.words, puzzle)) << c.name;
      for (const std::string& word : puzzle.inPlay) EXPECT_TRUE(BoardHolds(board, word)) << c.name << " " << word;
      if (c.leftOut) {
        EXPECT_EQ(puzzle.leftOut, *c.leftOut) << c.name;
      } else {
        // Which words miss out depends on the draws, so only their number is added up over the
        // fifty games.
        thirteenLeftOut += static_cast<int>(puzzle.leftOut.size());
      }
    }
  }
  EXPECT_GT(thirteenLeftOut, 0);  // the crowded game did leave words out
}

}  // namespace
}  // namespace glyphmaze::engine
