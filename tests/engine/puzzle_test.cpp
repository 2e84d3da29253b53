#include "engine/puzzle.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/word_placement.h"
#include "tests/support/boards.h"
#include "tests/support/fakes.h"

namespace glyphmaze::engine {
namespace {

using testing::BoardFromRows;
using testing::BoardHolds;
using testing::RowsOf;

const testing::BoardRows kCrossing{"...............", "...............", "...............", "...............",
                                   "...............", ".CATALOG.......", "..........D....", "..........O....",
                                   "..........G....", "...............", "...............", "...............",
                                   "...............", "...............", "..............."};

class FillTest : public ::testing::Test {
 protected:
  testing::FakeClock clock;
  Random random{77, clock};
};

TEST_F(FillTest, freeCellsAreFilledAndPlacedLettersKeptInEitherMode) {
  struct Case {
    Fill fill;
    bool zOnly;
  };
  for (const Case& c : {Case{Fill::FreeCellsZ, true}, Case{Fill::FreeCellsRandom, false}}) {
    Board board = BoardFromRows(kCrossing);
    FillBoard(board, random, c.fill);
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
    EXPECT_TRUE(c.zOnly || notZ > 150);
  }
}

TEST_F(FillTest, theIdleRefillReplacesEveryLetter) {
  Board board = BoardFromRows(kCrossing);
  FillBoard(board, random, Fill::EveryCell);
  const auto first = RowsOf(board);
  FillBoard(board, random, Fill::EveryCell);
  const auto second = RowsOf(board);
  int same = 0;
  for (std::size_t r = 0; r < first.size(); ++r)
    for (std::size_t col = 0; col < first[r].size(); ++col) same += first[r][col] == second[r][col];
  EXPECT_LT(same, 30);  // 1 in 25 or so agree by chance
  EXPECT_FALSE(BoardHolds(board, "CATALOG"));
}

TEST_F(FillTest, aNewBoardStartsClearWhateverTheOldOneHeld) {
  Board board =
      BoardFromRows({"###############", "###############", "###############", "###############", "###############",
                     "###############", "###############", "###############", "###############", "###############",
                     "###############", "###############", "###############", "###############", "###############"});
  const std::vector<std::string> words{"PEAR"};
  const Puzzle puzzle = BuildPuzzle(board, random, words, true);
  EXPECT_EQ(puzzle.inPlay, words);
  int letters = 0;
  for (const std::string& row : RowsOf(board))
    for (char ch : row) letters += ch != 'Z';
  EXPECT_EQ(letters, 4);
  EXPECT_TRUE(BoardHolds(board, "PEAR"));
}

TEST_F(FillTest, aNewGameAndARefillEachReadTheClockOnceAndAPlacementNever) {
  std::vector<std::string> crowded;
  for (int i = 0; i < 16; ++i) crowded.push_back(std::string("ABCDEFGHIJKLMNOPQRSTUVWXY").substr(i % 12, 13));
  const std::vector<std::string> fruit{"APPLE", "BANANA", "CHERRY", "GRAPE", "LEMON", "MANGO",  "ORANGE", "PEACH",
                                       "PEAR",  "PLUM",   "KIWI",   "LIME",  "MELON", "PAPAYA", "GUAVA",  "APRICOT"};
  struct Case {
    const char* name;
    std::function<void(Board&)> run;
    int reads;
  };
  for (const Case& c : {
           Case{"a new game of sixteen fruit", [&](Board& b) { BuildPuzzle(b, random, fruit, false); }, 1},
           Case{"a crowded new game that leaves words out", [&](Board& b) { BuildPuzzle(b, random, crowded, false); },
                1},
           Case{"a new game in practice mode", [&](Board& b) { BuildPuzzle(b, random, fruit, true); }, 1},
           Case{"a new game without words", [&](Board& b) { BuildPuzzle(b, random, {}, false); }, 1},
           Case{"a refill", [&](Board& b) { FillBoard(b, random, Fill::EveryCell); }, 1},
           Case{"a placement on its own", [&](Board& b) { PlaceWord(b, random, "APRICOT"); }, 0},
       }) {
    Board board;
    clock.ticksRead = 0;
    c.run(board);
    EXPECT_EQ(clock.ticksRead, c.reads) << c.name;
  }
}

// Each word given is the next of those in play or the next of those left out.
bool SplitInOrder(const std::vector<std::string>& words, const Puzzle& puzzle) {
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
      const Puzzle puzzle = BuildPuzzle(board, random, c.words, false);
      EXPECT_TRUE(SplitInOrder(c.words, puzzle)) << c.name;
      for (const std::string& word : puzzle.inPlay) EXPECT_TRUE(BoardHolds(board, word)) << c.name << " " << word;
      if (c.leftOut) {
        EXPECT_EQ(puzzle.leftOut, *c.leftOut) << c.name;
      } else {
        thirteenLeftOut += static_cast<int>(puzzle.leftOut.size());
      }
    }
  }
  EXPECT_GT(thirteenLeftOut, 0);  // the crowded game did leave words out
}

}  // namespace
}  // namespace glyphmaze::engine
