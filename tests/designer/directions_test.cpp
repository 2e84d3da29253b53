// The designer's choice of directions, and names and words in other letters
// than A to Z.
#include "designer_fixture.h"
#include "storage/library.h"

namespace glyphmaze::testing {
namespace {

// Three stored states the tests rely on: a known value, no Directions key at all, and a value the
// program does not know.
constexpr const char* kGames =
    "[games]\n1=ANIMALS\n2=FRUIT\n3=TOYS\n"
    "[ANIMALS]\n1=LION\nDirections=forward\n"
    "[FRUIT]\n1=APPLE\n"
    "[TOYS]\n1=KITE\nDirections=Zigzag\n";

// Positions in Combo1, not stored values; the first test checks them against the texts shown.
constexpr int kAllEight = 0;
constexpr int kForwards = 1;
constexpr int kAcrossAndDown = 2;

class DesignerDirections : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    Library(kGames);
    Open();
  }
  std::string Stored(std::string_view game) {
    // "-" stands for a missing key, which keeps it apart from a key stored with an empty value.
    return store.memory.Read("wsearch.ini", game, "Directions").value_or("-");
  }
  void SaveAnsweringYes() {
    // Drops answers left from an earlier step, so a scripted No cannot reach the questions this
    // save asks.
    Answer({});
    form->Command3_Click();
  }
};

TEST_F(DesignerDirections, theChoiceShowsEachGamesDirectionsAndAnUnknownValueAsAllEight) {
  EXPECT_EQ(form->Combo1.List(0), "All eight directions");
  EXPECT_EQ(form->Combo1.List(1), "Forwards only");
  EXPECT_EQ(form->Combo1.List(2), "Across and down");
  EXPECT_EQ(form->Combo1.ListIndex(), kForwards);
  // Position 0 comes last, so the choice has to move back from all eight to forwards.
  for (const auto& [position, shown] : {std::pair{1, kAllEight}, {2, kAllEight}, {0, kForwards}}) {
    form->List1.Choose(position);
    EXPECT_EQ(form->Combo1.ListIndex(), shown) << form->List1.Text();
  }
  // Filling the choice from a chosen game must not count as an edit, or merely browsing would
  // leave unsaved changes.
  EXPECT_EQ(form->Changed, 0);
}

TEST_F(DesignerDirections, aChoiceIsAChangeThatSaveWritesWithTheWordsInOneBatch) {
  form->Combo1.Choose(kAcrossAndDown);
  EXPECT_EQ(form->Changed, 1);
  SaveAnsweringYes();
  // The overwrite question comes first, since the name is already listed, and then the save
  // question. The fixture fails if either box opens while a batch is open.
  EXPECT_EQ(Asked(), (Texts{Overwrite("ANIMALS"), kSaveChanges}));
  EXPECT_EQ(Stored("ANIMALS"), "across-down");
  EXPECT_EQ(Keys("ANIMALS", 2), "LION|");
  EXPECT_EQ(store.committedWithWrites, 1);
  EXPECT_EQ(store.writesOutsideBatches, 0);
  EXPECT_EQ(form->Combo1.ListIndex(), kAcrossAndDown);
}

// A game with no key plays as all eight and is saved so; one the program
// does not know keeps its value through a save of other changes.
TEST_F(DesignerDirections, aSaveOfOtherChangesKeepsTheValueAsWritten) {
  form->List1.Choose(1);
  TypeWord(2, "pear");
  SaveAnsweringYes();
  EXPECT_EQ(Stored("FRUIT"), "all");
  form->List1.Choose(2);
  TypeWord(2, "ball");
  SaveAnsweringYes();
  EXPECT_EQ(Keys("TOYS", 2), "KITE|BALL");
  EXPECT_EQ(Stored("TOYS"), "Zigzag");
  // The unknown value is shown as all eight, so the position alone cannot tell a deliberate choice
  // from an untouched one. Choosing it explicitly must replace Zigzag.
  form->Combo1.Choose(kAllEight);
  SaveAnsweringYes();
  EXPECT_EQ(Stored("TOYS"), "all");
}

// Written back, the value would play otherwise for a build that reads it cut.
TEST_F(DesignerDirections, aValueLongerThanAReadIsNotSavedUntilTheDirectionsAreChosenAgain) {
  // Cut to the 31 characters of a read: "forward" and blanks.
  store.memory.Write("wsearch.ini", "TOYS", "Directions", "forward                        x");
  form->List1.Choose(2);
  TypeWord(2, "ball");
  SaveAnsweringYes();
  EXPECT_EQ(Asked(), (Texts{"This game's directions are stored as \"forward                        x\", which the "
                            "library file cannot give back whole. Choose its directions again, then save."}));
  EXPECT_EQ(Keys("TOYS", 2), "KITE|-");
  form->Combo1.Choose(kForwards);
  SaveAnsweringYes();
  EXPECT_EQ(Keys("TOYS", 2), "KITE|BALL");
  EXPECT_EQ(Stored("TOYS"), "forward");
}

// Exit saves the pending choice before the window unloads, without a separate Save.
TEST_F(DesignerDirections, exitWritesTheChoiceToo) {
  form->Combo1.Choose(kAcrossAndDown);
  Answer({});
  form->Command4_Click();
  EXPECT_TRUE(form->Unloaded());
  EXPECT_EQ(Stored("ANIMALS"), "across-down");
}

TEST_F(DesignerDirections, newEntryKeepsTheChoiceWithTheWordsAndClearsItWithThem) {
  Answer({MsgAnswer::Yes});
  form->Command1_Click();
  EXPECT_EQ(form->Combo1.ListIndex(), kForwards);
  TypeName("Pets");
  SaveAnsweringYes();
  EXPECT_EQ(Keys("Pets", 2), "LION|");
  // The kept forwards choice is written for the new game. Pets and PETS reach the same section, as
  // the store ignores case in section names.
  EXPECT_EQ(Stored("PETS"), "forward");
  Answer({MsgAnswer::No});
  form->Command1_Click();
  EXPECT_EQ(form->Combo1.ListIndex(), kAllEight);
  EXPECT_EQ(Cells(), CellsOf({}));
}

TEST_F(DesignerDirections, deleteLeavesTheWindowEmptyWithAllEight) {
  Answer({});
  form->Command2_Click();
  // The later games move down one key and "none" marks the end in the freed one.
  EXPECT_EQ(Games(3), "FRUIT|TOYS|none");
  EXPECT_EQ(form->Combo1.ListIndex(), kAllEight);
}

// Names go into capitals letter by letter, and the new game finds the words
// saved under the listed name.
TEST_F(DesignerDirections, accentedNameIsListedInCapitalsAndItsWordsAreFoundByTheNewGame) {
  Answer({MsgAnswer::No});
  form->Command1_Click();
  TypeName("Café Ölçü");
  TypeWord(1, "Thé");
  TypeWord(2, "Crème brûlée");
  SaveAnsweringYes();
  EXPECT_EQ(Games(4), "ANIMALS|FRUIT|TOYS|CAFÉ ÖLÇÜ");
  const storage::Library library(store);
  EXPECT_EQ(library.NewGameWords("CAFÉ ÖLÇÜ"), (Texts{"THE", "CREMEBRULEE"}));
  EXPECT_EQ(library.Read("CAFÉ ÖLÇÜ", storage::kDirectionsKey, ""), "all");
  EXPECT_EQ(Cells(), CellsOf({"THE", "CREMEBRULEE"}));
  EXPECT_EQ(form->Text1.Text(), "Café Ölçü");
}

// Exit removes only spaces: the letters stay, in capitals.
TEST_F(DesignerDirections, exitStoresAccentedWordsInCapitals) {
  TypeWord(1, "lïon é");
  Answer({});
  form->Command4_Click();
  // The accents survive here, unlike with Command3_Click, which folds "Thé" to THE.
  EXPECT_EQ(Keys("ANIMALS", 1), "LÏONÉ");
}

}  // namespace
}  // namespace glyphmaze::testing
