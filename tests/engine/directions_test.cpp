// Directions per game: the placement keeps to the game's directions, and
// all eight draw exactly as every game did before directions were chosen.
#include "engine/directions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/puzzle.h"
#include "engine/word_placement.h"
#include "tests/support/boards.h"

namespace glyphmaze::engine {
namespace {

using testing::BoardFromRows;
using testing::RowsOf;

// The expected boards below hold for this list as it stands; changing a word would call for new
// boards.
const std::vector<std::string> kFruit{"APPLE", "BANANA", "CHERRY", "GRAPE", "LEMON", "MANGO",  "ORANGE", "PEACH",
                                      "PEAR",  "PLUM",   "KIWI",   "LIME",  "MELON", "PAPAYA", "GUAVA",  "APRICOT"};

// Three practice boards in a row of one generator (seed 2024, the clock's
// reading moved on by 7 before each), as the placement made them before a
// game could choose its directions.
const std::vector<testing::BoardRows> kBoardsOfAllEight{
    {{
        "ZZZZZZZZZZZZZZZ",
        "PZZZZZZZZZZZZZZ",
        "EZZZZZZZZPZZRZZ",
        "AZZZZZAZZLZZAGZ",
        "CZZZZPZMGUZZEUL",
        "HZZZPZERZMZZPAI",
        "YZZLZLAZZMZZZVM",
        "RIEZOPZTAZZZZAE",
        "RWZNEZANOZZZZBZ",
        "EIZNZZGPZCZZAZZ",
        "HKZZOOZZAZINZZZ",
        "CZZZZMZZZYARZZZ",
        "ZZZZZZEZZNAZPZZ",
        "ZZZZZZZLAZZZZAZ",
        "ZZZZORANGEZZZZZ",
    }},
    {{
        "ZZZZZZZZZGUAVAZ",
        "ZZZZPZZZZZZYZZZ",
        "ZZZZEZZZZZZRZZZ",
        "ZOGNAMZRZZZRZZZ",
        "ZZZZCZAZZZZEZZZ",
        "ZZZZHEZEZZZHZZZ",
        "TZLZPZZPLZZCZZZ",
        "ONZEZZAZZPZZZZI",
        "CZOZMPZBEZPZZZW",
        "IZZLAOAZMGZAZGI",
        "RZZYENNUZZNZRZK",
        "PZAZAMLZZZZAZZZ",
        "AZZNZPZZZZPZRZZ",
        "ZZAZZZZZZEZZZOZ",
        "ZZZZZZEMILZZZZZ",
    }},
    {{
        "ZEPARGZIWIKZZZZ",
        "ZZZZZZZCZZRZZZZ",
        "ZZZZZZHZZZZAZZZ",
        "ZZLZNEZZZAZZEZZ",
        "ZZZIROGZNEPZZPZ",
        "ZZZRMUMAZGZLZZZ",
        "ZZYZAENEZNZAUZZ",
        "ZPZVOAAZLAZPZMZ",
        "ZAAZBGZPZRZPZZZ",
        "ZPZZZHNZROZLZZZ",
        "ZAZZZCZAZIZEZZZ",
        "ZYZZZAZZMZCZZZZ",
        "ZAZZZEZZZZZOZZZ",
        "ZZZZZPZZZZZZTZZ",
        "ZZZMELONZZZZZZZ",
    }},
};

TEST(Directions, allEightPlacesDrawForDrawAsBefore) {
  for (const bool spelledOut : {false, true}) {
    std::uint64_t ticks = 1;
    // Each pass starts its own generator and clock from the same values, so both ways of calling
    // must give the same three boards. The generator is kept from board to board, so one draw too
    // many or too few on the first would shift the later ones too.
    Random random(2024, ticks);
    Board board;
    for (const testing::BoardRows& expected : kBoardsOfAllEight) {
      // The readings are 8, 15 and 22, since the clock starts at 1.
      ticks += 7;
      if (spelledOut) {
        BuildPuzzle(board, random, ticks, kFruit, true, Directions::AllEight);
      } else {
        BuildPuzzle(board, random, ticks, kFruit, true);
      }
      // The expected rows go through a board and back as well, so both sides are in the form that
      // RowsOf gives.
      EXPECT_EQ(RowsOf(board), RowsOf(BoardFromRows(expected))) << (spelledOut ? "AllEight" : "by default");
    }
  }
}

struct SetCase {
  const char* name;
  Directions directions;
  std::set<int> codes;
};

// GoogleTest finds this by the type of its argument and prints a failing case by name instead of
// as raw bytes.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class DirectionSets : public ::testing::TestWithParam<SetCase> {};

// Many words on many boards: each lies in an allowed direction, and every
// allowed direction comes up.
TEST_P(DirectionSets, wordsLieOnlyInTheAllowedDirectionsAndInEachOfThem) {
  const SetCase& c = GetParam();
  Random random(77, 1);
  std::set<int> used;
  for (std::uint64_t game = 0; game < 60; ++game) {
    Board board;
    random.TakeReading(game + 2);
    for (const std::string& word : kFruit) {
      const PlacementResult placed = PlaceWord(board, random, word, c.directions);
      // Stops the test when a word found no room, because the checks below read its path.
      ASSERT_TRUE(placed.Placed()) << word;
      EXPECT_TRUE(c.codes.count(placed.path.direction)) << word << " in direction " << placed.path.direction;
      EXPECT_TRUE(testing::ReadsAlong(board, word, placed.path));
      used.insert(placed.path.direction);
    }
  }
  // Sixty boards of sixteen words make 960 placements, enough for each allowed direction to turn
  // up. With forwards, a run that never used 4 would pass the check on each word and fail only
  // here.
  EXPECT_EQ(used, c.codes);
}

INSTANTIATE_TEST_SUITE_P(Engine, DirectionSets,
                         ::testing::Values(SetCase{"allEight", Directions::AllEight, {0, 1, 2, 3, 4, 5, 6, 7}},
                                           SetCase{"forwards", Directions::Forwards, {0, 2, 4, 6}},
                                           SetCase{"acrossAndDown", Directions::AcrossAndDown, {0, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The only room left reads right to left: the search, random and then
// exhaustive, finds it with all eight and leaves the word out otherwise.
TEST(Directions, aWordWhoseOnlyRoomIsInAnotherDirectionIsLeftOut) {
  // CAT fits only at row 7, counted from 0, from column 3 leftwards to column 1, over letters that
  // are already its own. A # is neither free nor a letter of the word, so it blocks the other
  // paths.
  const testing::BoardRows rows{
      "###############", "###############", "###############", "###############", "###############",
      "###############", "###############", "#TAC###########", "###############", "###############",
      "###############", "###############", "###############", "###############", "###############",
  };
  Random random(5, 1);
  for (const Directions d : {Directions::Forwards, Directions::AcrossAndDown}) {
    Board board = BoardFromRows(rows);
    EXPECT_FALSE(PlaceWord(board, random, "CAT", d).Placed());
    // A word that is left out must leave no letters behind from the paths that were tried.
    EXPECT_EQ(RowsOf(board), RowsOf(BoardFromRows(rows)));
  }
  Board board = BoardFromRows(rows);
  const PlacementResult placed = PlaceWord(board, random, "CAT", Directions::AllEight);
  ASSERT_TRUE(placed.Placed());
  // Direction 1 runs right to left, which is in neither {0, 2, 4, 6} nor {0, 2}.
  EXPECT_EQ(placed.path.direction, 1);
}

TEST(Directions, storedValuesAndWhatTheyPlayAs) {
  struct Case {
    std::string stored;
    std::optional<Directions> known;
  };
  // Capitals and blanks around a value are ignored, but the word itself must match: forward is
  // known and forwards is not. KnownDirections answers nullopt for an unknown or empty value,
  // where DirectionsOf plays all eight.
  for (const Case& c :
       {Case{"all", Directions::AllEight}, Case{"forward", Directions::Forwards},
        Case{" Across-Down ", Directions::AcrossAndDown}, Case{"FORWARD", Directions::Forwards}, Case{"", std::nullopt},
        Case{"backwards", std::nullopt}, Case{"forwards", std::nullopt}, Case{"1", std::nullopt}}) {
    EXPECT_EQ(KnownDirections(c.stored), c.known) << c.stored;
    EXPECT_EQ(DirectionsOf(c.stored), c.known.value_or(Directions::AllEight)) << c.stored;
  }
  // What is stored for a choice must be read back as the same choice.
  for (const Directions d : {Directions::AllEight, Directions::Forwards, Directions::AcrossAndDown}) {
    EXPECT_EQ(DirectionsOf(StoredDirections(d)), d);
  }
}

}  // namespace
}  // namespace glyphmaze::engine
