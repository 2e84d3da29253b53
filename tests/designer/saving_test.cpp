// The save routine behind the Save button.
#include "designer_fixture.h"

namespace glyphmaze::testing {
namespace {

// Three games with one in the middle, so a save to the wrong key would show up in a neighbour.
constexpr const char* kThreeGames =
    "[games]\n1=ANIMALS\n2=FRUIT\n3=TOYS\n[ANIMALS]\n1=LION\n2=TIGER\n[FRUIT]\n1=APPLE\n[TOYS]\n1=KITE\n";

class Saving : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    Library(kThreeGames);
    Open();
  }
  // Takes a list position, counted from 0, not a key. Messages are forgotten so that a test sees
  // just those of its own save.
  void Show(int position) {
    form->List1.Choose(position);
    ForgetAsked();
  }
};

TEST_F(Saving, withNothingChangedNothingIsAskedOrWritten) {
  form->Command3_Click();
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(WritesSinceOpen(), 0);
}

// Pressed twice because a refusal that cleared Changed would make the second save do nothing, and
// the word would be lost without a message.
TEST_F(Saving, aWordWithoutANameIsRefusedEveryTime) {
  Answer({MsgAnswer::No});
  form->Command1_Click();
  TypeWord(1, "Cat");
  ForgetAsked();
  for (int press = 0; press < 2; ++press) form->Command3_Click();
  ASSERT_EQ(Asked(), (Texts{kGiveName, kGiveName}));
  EXPECT_EQ(fakes.messages.shown[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(fakes.messages.shown[0].icon, MsgIcon::Stop);
  EXPECT_EQ(form->Changed, 1);
  EXPECT_EQ(WritesSinceOpen(), 0);
}

// The overwrite question compares names without regard to case and does not leave out the game
// being edited, so saving FRUIT as "Fruit" asks too. The list gets capitals while the name box
// keeps what was typed.
TEST_F(Saving, gameSavedUnderItsOwnNameIsAskedAboutAndWrittenBackToItsKey) {
  Show(1);
  TypeName("Fruit");
  TypeWord(2, "pear");
  form->Command3_Click();
  ASSERT_EQ(Asked(), (Texts{Overwrite("Fruit"), kSaveChanges}));
  for (const auto& shown : fakes.messages.shown) {
    EXPECT_EQ(shown.buttons, MsgButtons::YesNo);
    EXPECT_EQ(shown.icon, MsgIcon::Question);
  }
  EXPECT_EQ(Games(4), "ANIMALS|FRUIT|TOYS|-");
  EXPECT_EQ(Keys("FRUIT", 16), "APPLE|PEAR||||||||||||||");
  EXPECT_EQ(form->Changed, 0);
  EXPECT_EQ(form->Text1.Text(), "Fruit");
  EXPECT_EQ(form->List1.ListIndex(), -1);
}

// Key 1 now names PETS, and the words are written again in its section. Its third key is empty but
// present, from a blank cell, while the third key of ANIMALS is still missing: the old section was
// not touched.
TEST_F(Saving, savingUnderANewNameRenamesTheEntryAndLeavesTheOldSection) {
  TypeName("Pets");
  form->Command3_Click();
  EXPECT_EQ(Asked(), (Texts{kSaveChanges}));
  EXPECT_EQ(Games(3), "PETS|FRUIT|TOYS");
  EXPECT_EQ(Keys("Pets", 3), "LION|TIGER|");
  EXPECT_EQ(Keys("ANIMALS", 3), "LION|TIGER|-");
  EXPECT_EQ(form->List1.Items(), (Texts{"PETS", "FRUIT", "TOYS"}));
  EXPECT_EQ(Cells(), CellsOf({"LION", "TIGER"}));
}

// A new entry gets its own key, 4, even when its name is taken. Both entries then lead to the one
// section FRUIT, where MANGO has replaced APPLE.
TEST_F(Saving, newEntryNamedLikeAListedGameIsListedTwiceOverOneSection) {
  Answer({MsgAnswer::No});
  form->Command1_Click();
  TypeName("fruit");
  TypeWord(1, "mango");
  ForgetAsked();
  form->Command3_Click();
  EXPECT_EQ(Asked(), (Texts{Overwrite("fruit"), kSaveChanges}));
  EXPECT_EQ(Games(4), "ANIMALS|FRUIT|TOYS|FRUIT");
  EXPECT_EQ(Keys("FRUIT", 2), "MANGO|");
  EXPECT_EQ(form->List1.Items(), (Texts{"ANIMALS", "FRUIT", "TOYS", "FRUIT"}));
}

struct TwiceCase {
  const char* name;
  // Used up in the order of the questions; when they run out, the answer is Yes.
  std::vector<MsgAnswer> answers;
  Texts asked;
  bool written;
};

void PrintTo(const TwiceCase& c, std::ostream* os) { *os << c.name; }

class OverwriteTwice : public DesignerTest, public ::testing::WithParamInterface<TwiceCase> {};

TEST_P(OverwriteTwice, isAskedOnceForEachListedGameOfTheNameAndNoAtEitherStops) {
  Library("[games]\n1=FRUIT\n2=TOYS\n3=FRUIT\n[FRUIT]\n1=APPLE\n");
  Open();
  // TOYS, at position 1, is about to be renamed to a name that keys 1 and 3 both hold, so two
  // overwrite questions are due.
  form->List1.Choose(1);
  ForgetAsked();
  TypeName("FRUIT");
  fakes.messages.answers.assign(GetParam().answers.begin(), GetParam().answers.end());
  form->Command3_Click();
  EXPECT_EQ(Asked(), GetParam().asked);
  EXPECT_EQ(Games(3), GetParam().written ? "FRUIT|FRUIT|FRUIT" : "FRUIT|TOYS|FRUIT");
  // The Save button clears Changed even when an overwrite question is answered No. Exit differs:
  // there the same answer leaves it at 1.
  EXPECT_EQ(form->Changed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OverwriteTwice,
    ::testing::Values(
        TwiceCase{"yesToBoth", {}, {Overwrite("FRUIT"), Overwrite("FRUIT"), kSaveChanges}, true},
        TwiceCase{"noToTheFirst", {MsgAnswer::No}, {Overwrite("FRUIT")}, false},
        TwiceCase{"noToTheSecond", {MsgAnswer::Yes, MsgAnswer::No}, {Overwrite("FRUIT"), Overwrite("FRUIT")}, false},
        TwiceCase{"noToSaveChanges",
                  {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::No},
                  {Overwrite("FRUIT"), Overwrite("FRUIT"), kSaveChanges},
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a click on another game, Save leaves the edited word on screen after a No. With Changed
// at 0, another save would do nothing until a key is pressed again.
TEST_F(Saving, answeredNoToSaveChangesTheEditsStayAndTheGameCountsAsUnchanged) {
  TypeWord(1, "Lynx");
  Answer({MsgAnswer::Yes, MsgAnswer::No});
  form->Command3_Click();
  EXPECT_EQ(WritesSinceOpen(), 0);
  EXPECT_EQ(form->Text[1].Text(), "Lynx");
  EXPECT_EQ(form->Changed, 0);
}

// Spaces, digits, hyphens and other marks are dropped, so "Ice-cream 2" becomes ICECREAM. Folding
// gives "Crème" as CREME and turns "ß" into SS; the Greek letter has no such form and goes,
// leaving MEGA. The cells then show the stored words.
TEST_F(Saving, onlyLettersAreKeptAndTheCellsShowTheStoredWords) {
  TypeWord(1, "Ice-cream 2");
  TypeWord(2, "Crème");
  TypeWord(3, "x_y.Z");
  TypeWord(4, "naïve Straße");
  TypeWord(5, "Ωmega");
  form->Command3_Click();
  // Accents are folded before the other characters go.
  EXPECT_EQ(Keys("ANIMALS", 6), "ICECREAM|CREME|XYZ|NAIVESTRASSE|MEGA|");
  EXPECT_EQ(Cells(), CellsOf({"ICECREAM", "CREME", "XYZ", "NAIVESTRASSE", "MEGA"}));
}

// Cells 2 and 4 are both blank before a full one, yet there is one warning, placed between the two
// questions. It has just an Ok button and does not stop the save. The gaps are stored as empty
// keys and the words are not moved up.
TEST_F(Saving, blankCellBeforeAFullOneIsWarnedOfOnceAndTheSaveGoesOn) {
  TypeWord(1, "ant");
  TypeWord(2, "");
  TypeWord(3, "bee");
  TypeWord(5, "cow");
  form->Command3_Click();
  ASSERT_EQ(Asked(), (Texts{Overwrite("ANIMALS"), kGapWarning, kSaveChanges}));
  EXPECT_EQ(fakes.messages.shown[1].buttons, MsgButtons::Ok);
  EXPECT_EQ(fakes.messages.shown[1].icon, MsgIcon::Information);
  EXPECT_EQ(Keys("ANIMALS", 16), "ANT||BEE||COW|||||||||||");
  EXPECT_EQ(Cells(), CellsOf({"ANT", "", "BEE", "", "COW"}));
}

// One word was typed, but the whole game is written again, blank cells included. All of it belongs
// to a single committed batch, with no write outside it.
TEST_F(Saving, cellsAreWrittenInOrderAfterTheNameInOneBatch) {
  TypeWord(1, "Lynx");
  form->Command3_Click();
  EXPECT_EQ(WritesSinceOpen(), 18);  // the name, 16 cells, the directions
  EXPECT_EQ(store.writesOutsideBatches, 0);
  EXPECT_EQ(store.committedWithWrites, 1);
}

TEST_F(Saving, saveOfANewGameAfterADeleteRunsAClosingUpPassThatChangesNothing) {
  form->Command2_Click();
  // Confirms the state the rest depends on: Delete moved FRUIT and TOYS up, put the end marker at
  // key 3 and left key 4 present but empty.
  ASSERT_EQ(Games(4), "FRUIT|TOYS|none|");
  ASSERT_EQ(run.CloseUpCount, 3);
  Answer({MsgAnswer::No});
  form->Command1_Click();
  TypeName("Birds");
  TypeWord(1, "owl");
  form->Command3_Click();
  // BIRDS replaces the marker at key 3. The empty key 4 is skipped when the list is read, so three
  // games are listed.
  EXPECT_EQ(Games(4), "FRUIT|TOYS|BIRDS|");
  EXPECT_EQ(form->List1.Items(), (Texts{"FRUIT", "TOYS", "BIRDS"}));
}

}  // namespace
}  // namespace glyphmaze::testing
