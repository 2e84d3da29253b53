// Names a save refuses or tidies, and where a game's name is written.
#include "designer_fixture.h"

namespace glyphmaze::testing {
namespace {

constexpr const char* kTwoGames = "[games]\n1=ANIMALS\n2=FRUIT\n[ANIMALS]\n1=LION\n[FRUIT]\n1=APPLE\n";

// One way of leaving an edit saved. Save and Exit must treat names alike, so the tests below run
// once with each.
struct Saver {
  const char* name;
  std::function<void(Form2&)> save;
};

void PrintTo(const Saver& c, std::ostream* os) { *os << c.name; }

const auto kSavers = ::testing::Values(Saver{"save", [](Form2& f) { f.Command3.Click(); }},
                                       Saver{"exit", [](Form2& f) { f.Command4.Click(); }});
// Fits suites whose parameter is a Saver alone; NameRefused has a tuple and joins two names
// instead.
const auto kSaverName = [](const auto& info) { return std::string(info.param.name); };

struct RefusedName {
  const char* name;
  std::string typed;
  std::string message;
};

void PrintTo(const RefusedName& c, std::ostream* os) { *os << c.name; }

// Combine pairs each of the seven names with both savers, which makes 14 tests.
class NameRefused : public DesignerTest, public ::testing::WithParamInterface<std::tuple<RefusedName, Saver>> {};

// The words of a game called "games" would land on the games list.
TEST_P(NameRefused, isToldWithTheCriticalIconAndNothingIsWrittenOrClosed) {
  const auto& [refused, saver] = GetParam();
  Library(kTwoGames);
  Open();
  form->Text1.KeyDown(kKeyLeft, 0);
  // The name arrives in one Edit, not byte by byte as TypeName would send it, so the box never
  // holds half of the two-byte ſ.
  form->Text1.Edit(refused.typed);
  saver.save(*form);
  // Must be an ASSERT: shown[0] is read next and would not exist if no box had opened. The exact
  // list also proves that the save question was not asked.
  ASSERT_EQ(Asked(), (Texts{refused.message}));
  EXPECT_EQ(fakes.messages.shown[0].icon, MsgIcon::Stop);
  EXPECT_EQ(fakes.messages.shown[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(WritesSinceOpen(), 0);
  // The edit still counts as unsaved, so the player can correct the name and save again.
  EXPECT_EQ(form->Changed, 1);
  EXPECT_FALSE(form->Unloaded());
}

const std::string kNotGames =
    ": the library file keeps its list of games under that name. Please give your game another name.";

// The name is trimmed before it is checked and quoted, but keeps its typed letters: "  Games " is
// reported as Games. The capital of ſ is S, so gameſ would become GAMES. Blanks alone trim to
// nothing and get the message for a missing name.
INSTANTIATE_TEST_SUITE_P(
    Names, NameRefused,
    ::testing::Combine(
        ::testing::Values(RefusedName{"gamesInSmallLetters", "games", "A game cannot be called games" + kNotGames},
                          RefusedName{"gamesInCapitals", "GAMES", "A game cannot be called GAMES" + kNotGames},
                          RefusedName{"gamesMixedAndPadded", "  Games ", "A game cannot be called Games" + kNotGames},
                          RefusedName{"longSInCapitalsIsGames", "gameſ", "A game cannot be called gameſ" + kNotGames},
                          RefusedName{"settings", " Settings",
                                      "A game cannot be called Settings: the library file keeps its options under "
                                      "that name. Please give your game another name."},
                          RefusedName{"lineBreak", "TWO\nLINES",
                                      "A game's name cannot hold a line break. Please give your game another name."},
                          RefusedName{"blanksOnlyWithAWord", "   ", kGiveName}),
        kSavers),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

class NameUsed : public DesignerTest, public ::testing::WithParamInterface<Saver> {};

TEST_P(NameUsed, blanksAroundTheNameAreTrimmedBeforeItIsUsed) {
  Library(kTwoGames);
  Open();
  // Opening shows ANIMALS, the game at key 1, so this renames it: key 1 becomes PETS and its word
  // LION goes along. No listed game has the new name, so only the save question is asked.
  TypeName("  Pets\t ");
  GetParam().save(*form);
  EXPECT_EQ(Asked(), (Texts{kSaveChanges}));
  EXPECT_EQ(Games(3), "PETS|FRUIT|-");
  EXPECT_EQ(Keys("Pets", 1), "LION");
}

TEST_P(NameUsed, trimmedNameOfAListedGameIsAskedAbout) {
  Library(kTwoGames);
  Open();
  TypeName(" fruit ");
  Answer({MsgAnswer::No});
  GetParam().save(*form);
  // The match with FRUIT ignores case, while the question quotes the name as typed, without its
  // blanks.
  EXPECT_EQ(Asked(), (Texts{Overwrite("fruit")}));
  EXPECT_EQ(WritesSinceOpen(), 0);
}

TEST_P(NameUsed, gameNamedAfterAMarkerInCapitalsIsAnOrdinaryGame) {
  Library(kTwoGames);
  Open();
  // In small letters "none" marks the end of the games list. The name is stored as NONE, so
  // reading the list again must not stop there.
  TypeName("none");
  GetParam().save(*form);
  EXPECT_EQ(Games(3), "NONE|FRUIT|-");
  Reopen();
  EXPECT_EQ(form->List1.Items(), (Texts{"NONE", "FRUIT"}));
  EXPECT_EQ(Cells(), CellsOf({"LION"}));
}

// With a free slot at key 2, TOYS is listed at position 2 but stored at key
// 4; a save at position + 1 used to write it over FRUIT at key 3.
TEST_P(NameUsed, listedGameIsWrittenBackToTheKeyItWasReadFrom) {
  Library("[games]\n1=ANIMALS\n2=\n3=FRUIT\n4=TOYS\n[FRUIT]\n1=APPLE\n[TOYS]\n1=KITE\n");
  Open();
  form->List1.Choose(2);
  TypeWord(2, "ball");
  GetParam().save(*form);
  // Key 2 shows as nothing between two bars, so it is still free: this save did not close the gap.
  // The "-" is key 5, which was never written.
  EXPECT_EQ(Games(5), "ANIMALS||FRUIT|TOYS|-");
  EXPECT_EQ(Keys("TOYS", 2), "KITE|BALL");
}

INSTANTIATE_TEST_SUITE_P(Savers, NameUsed, kSavers, kSaverName);

class FullList : public DesignerTest {
 protected:
  // 4096 games, key by key; free is a key left empty.
  void Fill(int free = 0) {
    std::string games = "[games]\n";
    // Keys start at 1, so the default free = 0 matches none and leaves the list full.
    for (int k = 1; k <= 4096; ++k)
      games += std::to_string(k) + "=" + (k == free ? "" : "G" + std::to_string(k)) + "\n";
    Library(games);
    Open();
    // No to keeping the words empties the window, so what is typed next is a new game and not a
    // change to G1.
    Answer({MsgAnswer::No});
    form->Command1_Click();
    TypeName("NEW");
    TypeWord(1, "word");
    // Drops the question about keeping words, so that Asked() holds only what the save shows.
    ForgetAsked();
  }
};

// Key 4097 is never listed: the game would be saved out of sight.
TEST_F(FullList, newGameIsRefusedWhenEveryKeyHoldsOne) {
  Fill();
  form->Command3_Click();
  ASSERT_EQ(Asked().size(), 1U);
  EXPECT_EQ(Asked()[0],
            "The library has room for 4096 games and holds that many. Delete a game to make room for another.");
  EXPECT_EQ(WritesSinceOpen(), 0);
  EXPECT_EQ(form->Changed, 1);
}

// Room is judged by free keys and not by the last one: key 4096 is taken here, but key 100 is
// empty.
TEST_F(FullList, newGameTakesAFreeSlotWhenTheLastKeyIsTaken) {
  Fill(100);
  form->Command3_Click();
  EXPECT_EQ(Asked(), (Texts{kSaveChanges}));
  const std::string keys = Games(101);
  // "G99|NEW|G101" is 12 characters long, so the end of keys 1 to 101 shows the new game at key
  // 100 and both neighbours untouched.
  EXPECT_EQ(keys.substr(keys.size() - 12), "G99|NEW|G101");
  // Positions count from 0 and no key before 100 is empty, so key 100 is listed at position 99.
  EXPECT_EQ(form->List1.List(99), "NEW");
  EXPECT_EQ(form->EditIndex, 99);
}

}  // namespace
}  // namespace glyphmaze::testing
