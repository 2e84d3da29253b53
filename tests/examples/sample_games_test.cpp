// The sample games shipped in examples/wsearch.ini: every one is a game the
// player can import and play through.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/directions.h"
#include "engine/puzzle.h"
#include "engine/word_placement.h"
#include "tests/support/boards.h"
#include "tests/support/fakes.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "games/game.h"
#include "games/word_list.h"

namespace glyphmaze {
namespace {

using storage::GamesListEnd;

// Members are built in the order they are declared, and samples_ is constructed from store_, so
// store_ must stay first.
class SampleGames : public ::testing::Test {
 protected:
  storage::FileProfileStore store_;
  storage::Library samples_{store_, GLYPHMAZE_SOURCE_DIR "/examples/wsearch.ini"};
};

// True for an empty string as well, so the caller checks the length separately. An accented letter
// fails, since none of its UTF-8 bytes is in the list.
bool IsCapitalsOnly(const std::string& word) {
  return word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
}

TEST_F(SampleGames, aDozenOrMoreGamesOfEightToSixteenWordsOfThreeToThirteenCapitals) {
  const std::vector<std::string> games = samples_.GamesList(GamesListEnd::NoneOrGames);
  EXPECT_GE(games.size(), 12U);
  // The list must not depend on which end rule the caller picks.
  EXPECT_EQ(games, samples_.GamesList(GamesListEnd::NoneOnly));
  std::set<std::string> names;
  for (const std::string& game : games) {
    SCOPED_TRACE(game);
    EXPECT_TRUE(names.insert(game).second) << "listed twice";
    // As the designer would store it: upper case, up to 30 characters.
    EXPECT_LE(game.size(), 30U);
    // A game's name may hold blanks, unlike its words.
    EXPECT_EQ(game.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ "), std::string::npos);
    const std::vector<std::string> words = samples_.NewGameWords(game);
    EXPECT_GE(words.size(), 8U);
    EXPECT_LE(words.size(), 16U);
    EXPECT_EQ(samples_.DesignerWordCells(game), words) << "no empty or stray keys";
    for (const std::string& word : words) {
      EXPECT_TRUE(IsCapitalsOnly(word)) << word;
      EXPECT_GE(word.size(), 3U) << word;
      // On a board 15 cells wide, a word of 13 letters still has three starting columns in a row.
      EXPECT_LE(word.size(), 13U) << word;
    }
  }
}

// The placement is random; many boards of each game show that its words
// always find room.
TEST_F(SampleGames, everyGameHidesAllItsWordsOnEveryBoardTried) {
  // The count runs on across games, so no two boards share a reading: the first game's boards take
  // 2 to 41, the second's start at 42.
  std::uint64_t ticks = 1;
  for (const std::string& game : samples_.GamesList(GamesListEnd::NoneOrGames)) {
    SCOPED_TRACE(game);
    const std::vector<std::string> words = samples_.NewGameWords(game);
    // Seeding by name gives each game its own sequence. The standard fixes std::hash only within
    // one run of the program, so another library may try other boards.
    engine::Random random(std::hash<std::string>{}(game), ticks);
    for (int board = 0; board < 40; ++board) {
      engine::Board grid;
      const engine::Puzzle puzzle = engine::BuildPuzzle(grid, random, ++ticks, words, false);
      // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
      // words that found no room.
      ASSERT_EQ(puzzle.leftOut, std::vector<std::string>{}) << "board " << board;
      EXPECT_EQ(puzzle.inPlay, words);
      // Searches the finished letters themselves, independently of what the puzzle reports about
      // its words.
      for (const std::string& word : words) EXPECT_TRUE(testing::BoardHolds(grid, word)) << word;
    }
  }
}

struct Setting {
  const char* name;
  std::optional<engine::Directions> directions;  // nothing: the game's own
};

// Each game under each setting, its own included: every word finds room on
// every board tried, only in the setting's directions; all eight use every
// one of them.
TEST_F(SampleGames, everyGameHidesAllItsWordsOnlyInTheDirectionsOfEachSetting) {
  std::uint64_t ticks = 1;
  for (const Setting& setting :
       {Setting{"the game's own", std::nullopt}, Setting{"all eight", engine::Directions::AllEight},
        Setting{"forwards", engine::Directions::Forwards},
        Setting{"across and down", engine::Directions::AcrossAndDown}}) {
    SCOPED_TRACE(setting.name);
    // Collected over all games and boards of one setting, because a single board need not use
    // every direction.
    std::set<int> usedByAllEight;
    for (const std::string& game : samples_.GamesList(GamesListEnd::NoneOrGames)) {
      SCOPED_TRACE(game);
      const std::vector<std::string> words = samples_.NewGameWords(game);
      // An empty setting falls back to the directions stored with the game. value_or evaluates its
      // argument first, so the game is read under every setting.
      const engine::Directions directions =
          setting.directions.value_or(engine::DirectionsOf(games::ReadGame(samples_, game).directions));
      const std::span<const int> allowed = engine::DirectionCodes(directions);
      engine::Random random(std::hash<std::string>{}(game), ticks);
      for (int board = 0; board < 30; ++board) {
        engine::Board grid;
        // One reading serves the whole board. The words are placed directly instead of through
        // BuildPuzzle, as PlaceWord returns each word's direction, and they share one grid, so
        // later words must fit around earlier ones.
        random.TakeReading(++ticks);
        for (const std::string& word : words) {
          const engine::PlacementResult placed = engine::PlaceWord(grid, random, word, directions);
          // Must stop the test here, because the path below is only looked at for a word that was
          // placed.
          ASSERT_TRUE(placed.Placed()) << word << " on board " << board;
          EXPECT_NE(std::find(allowed.begin(), allowed.end(), placed.path.direction), allowed.end()) << word;
          // Tests the resolved directions, so a game that is all eight by its own choice also adds
          // to the set, but the count is checked only under the explicit setting.
          if (directions == engine::Directions::AllEight) usedByAllEight.insert(placed.path.direction);
        }
      }
    }
    // An empty optional compares unequal to any value, so the games' own setting skips this check.
    if (setting.directions == engine::Directions::AllEight) {
      EXPECT_EQ(usedByAllEight.size(), 8U);
    }
  }
}

// The easy games say so in a value every reader knows.
TEST_F(SampleGames, directionsAreKnownValuesAndSomeGamesAreEasy) {
  std::set<engine::Directions> easy;
  for (const std::string& game : samples_.GamesList(GamesListEnd::NoneOrGames)) {
    const std::string stored = games::ReadGame(samples_, game).directions;
    // A game may store no directions at all. That is allowed and does not count as an easy game.
    if (stored.empty()) continue;
    // Asserted rather than expected, since the next line dereferences the result.
    ASSERT_TRUE(engine::KnownDirections(stored)) << game << ": " << stored;
    easy.insert(*engine::KnownDirections(stored));
  }
  EXPECT_TRUE(easy.count(engine::Directions::Forwards));
  EXPECT_TRUE(easy.count(engine::Directions::AcrossAndDown));
}

// Binary mode keeps line ends and accented bytes exactly as stored, so the size passed on to
// ReadWordList is the file's own. A file that cannot be opened gives an empty string.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The example word list makes one game of all its words, folded.
TEST(SampleWordList, makesOneGameOfAllItsWordsWithTheirAccentsFolded) {
  const std::string bytes = ReadWholeFile(GLYPHMAZE_SOURCE_DIR "/examples/word-list.txt");
  // The text must first be told apart from a games library, which is a different kind of import.
  ASSERT_FALSE(games::IsLibraryText(bytes));
  const games::WordList list = games::ReadWordList(bytes, "word-list.txt", bytes.size());
  ASSERT_FALSE(list.refusal);
  ASSERT_EQ(list.games.size(), 1U);
  // The game's name keeps its accent, while the words are folded to plain capitals: CAFÉ in the
  // name, CAFE in the list.
  EXPECT_EQ(list.games[0].name, "CAFÉ WORDS");
  EXPECT_EQ(list.games[0].words,
            (std::vector<std::string>{"CAFE", "CREME", "CROISSANT", "BAGUETTE", "ECLAIR", "BRIOCHE", "THE", "CHOCOLAT",
                                      "CREPE", "SOUFFLE", "STRASSE", "NAIVE", "PINATA", "SMORGASBORD", "OEUF"}));
  // Together with the exact list above, this shows that no entry was dropped on the way.
  EXPECT_TRUE(list.leftOut.empty());
}

}  // namespace
}  // namespace glyphmaze
