// The sample games shipped in examples/wsearch.ini: every one is a game the
// player can import and play through.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/puzzle.h"
#include "tests/support/boards.h"
#include "tests/support/fakes.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"

namespace glyphmaze {
namespace {

using storage::GamesListEnd;

class SampleGames : public ::testing::Test {
 protected:
  storage::FileProfileStore store_;
  storage::Library samples_{store_, GLYPHMAZE_SOURCE_DIR "/examples/wsearch.ini"};
};

bool IsCapitalsOnly(const std::string& word) {
  return word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
}

TEST_F(SampleGames, aDozenOrMoreGamesOfEightToSixteenWordsOfThreeToThirteenCapitals) {
  const std::vector<std::string> games = samples_.GamesList(GamesListEnd::NoneOrGames);
  EXPECT_GE(games.size(), 12U);
  EXPECT_EQ(games, samples_.GamesList(GamesListEnd::NoneOnly));
  std::set<std::string> names;
  for (const std::string& game : games) {
    SCOPED_TRACE(game);
    EXPECT_TRUE(names.insert(game).second) << "listed twice";
    // As the designer would store it: upper case, up to 30 characters.
    EXPECT_LE(game.size(), 30U);
    EXPECT_EQ(game.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ "), std::string::npos);
    const std::vector<std::string> words = samples_.NewGameWords(game);
    EXPECT_GE(words.size(), 8U);
    EXPECT_LE(words.size(), 16U);
    EXPECT_EQ(samples_.DesignerWordCells(game), words) << "no empty or stray keys";
    for (const std::string& word : words) {
      EXPECT_TRUE(IsCapitalsOnly(word)) << word;
      EXPECT_GE(word.size(), 3U) << word;
      EXPECT_LE(word.size(), 13U) << word;
    }
  }
}

// The placement is random; many boards of each game show that its words
// always find room.
TEST_F(SampleGames, everyGameHidesAllItsWordsOnEveryBoardTried) {
  testing::FakeClock clock;
  for (const std::string& game : samples_.GamesList(GamesListEnd::NoneOrGames)) {
    SCOPED_TRACE(game);
    const std::vector<std::string> words = samples_.NewGameWords(game);
    engine::Random random(std::hash<std::string>{}(game), clock);
    for (int board = 0; board < 40; ++board) {
      ++clock.ticks;
      engine::Board grid;
      const engine::Puzzle puzzle = engine::BuildPuzzle(grid, random, words, false);
      ASSERT_EQ(puzzle.leftOut, std::vector<std::string>{}) << "board " << board;
      EXPECT_EQ(puzzle.inPlay, words);
      for (const std::string& word : words) EXPECT_TRUE(testing::BoardHolds(grid, word)) << word;
    }
  }
}

}  // namespace
}  // namespace glyphmaze
