// Exit, and the window's close control, which acts as Exit does.
#include "designer_fixture.h"

namespace glyphmaze::testing {
namespace {

constexpr const char* kTwoGames = "[games]\n1=ANIMALS\n2=FRUIT\n[ANIMALS]\n1=LION\n2=TIGER\n[FRUIT]\n1=APPLE\n";

// How the window is closed: its Exit button or its close control.
struct Closer {
  const char* name;
  // Acts on the form as the user would, so each test below runs once through the button and once
  // through the close control.
  std::function<void(Form2&)> close;
};

void PrintTo(const Closer& c, std::ostream* os) { *os << c.name; }

class Leaving : public DesignerTest, public ::testing::WithParamInterface<Closer> {
 protected:
  void SetUp() override {
    // Base set-up first, then the library, then Open, which reads it.
    DesignerTest::SetUp();
    Library(kTwoGames);
    Open();
  }
  void Close() { GetParam().close(*form); }
};

TEST_P(Leaving, withNothingChangedTheWindowClosesAtOnce) {
  Close();
  EXPECT_TRUE(form->Unloaded());
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(WritesSinceOpen(), 0);
}

// No to the last question means leaving without saving, so the window still closes. No to the
// overwrite question, tested further down, keeps it open.
TEST_P(Leaving, answeredNoToSaveChangesTheWindowClosesAndNothingIsWritten) {
  TypeWord(3, "bear");
  Answer({MsgAnswer::Yes, MsgAnswer::No});
  Close();
  EXPECT_EQ(Asked(), (Texts{Overwrite("ANIMALS"), kSaveChanges}));
  EXPECT_TRUE(form->Unloaded());
  EXPECT_EQ(WritesSinceOpen(), 0);
}

// Exit tidies words less than the Save button does: "Ice-cream 2" is stored as ICE-CREAM2, where
// Save would store ICECREAM. The cell loses its space but keeps its small letters, as capitals are
// made for the stored value only.
TEST_P(Leaving, savedEditsAreWrittenWithOnlyTheirSpacesRemovedAndWithoutAGapWarning) {
  TypeWord(1, "Ice-cream 2");
  TypeWord(3, "big cat");
  Close();
  EXPECT_EQ(Asked(), (Texts{Overwrite("ANIMALS"), kSaveChanges}));
  EXPECT_TRUE(form->Unloaded());
  EXPECT_EQ(Games(3), "ANIMALS|FRUIT|-");
  // All 16 keys are written: three words and 13 empty values for the blank cells.
  EXPECT_EQ(Keys("ANIMALS", 16), "ICE-CREAM2|TIGER|BIGCAT|||||||||||||");
  EXPECT_EQ(form->Text[1].Text(), "Ice-cream2");
  EXPECT_EQ(store.committedWithWrites, 1);
  EXPECT_EQ(store.writesOutsideBatches, 0);
}

// The refusal comes before any other question and stops the closing. Changed has to stay 1, or the
// next attempt to close would find nothing to save and lose the word.
TEST_P(Leaving, wordWithoutANameKeepsTheWindowOpenAndChanged) {
  Answer({MsgAnswer::No});
  form->Command1_Click();
  TypeWord(1, "cat");
  ForgetAsked();
  Close();
  EXPECT_EQ(Asked(), (Texts{kGiveName}));
  EXPECT_FALSE(form->Unloaded());
  EXPECT_EQ(form->Changed, 1);
  EXPECT_EQ(WritesSinceOpen(), 0);
}

// The name was not touched, yet the question comes, because ANIMALS is itself a listed name.
// Answering No gives up the closing as well as the save.
TEST_P(Leaving, overwriteAnsweredNoKeepsTheWindowOpenAndChanged) {
  TypeWord(1, "puma");
  Answer({MsgAnswer::No});
  Close();
  EXPECT_FALSE(form->Unloaded());
  EXPECT_EQ(form->Changed, 1);
  EXPECT_EQ(WritesSinceOpen(), 0);
}

// FRUIT is at position 1 and key 2, and the new name replaces it there instead of being added at
// key 3. Its word is written again under the new name.
TEST_P(Leaving, renamedGameIsWrittenUnderItsNewNameAtItsOwnKey) {
  form->List1.Choose(1);
  TypeName("Orchard");
  Close();
  EXPECT_EQ(Games(3), "ANIMALS|ORCHARD|-");
  EXPECT_EQ(Keys("Orchard", 2), "APPLE|");
}

// The button is pressed through Click, not by calling its handler, so the link between the two is
// tested too.
INSTANTIATE_TEST_SUITE_P(Closers, Leaving,
                         ::testing::Values(Closer{"exitButton", [](Form2& f) { f.Command4.Click(); }},
                                           Closer{"closeControl", [](Form2& f) { f.OnCloseRequest(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

using Exit = DesignerTest;

// Exit has no closing-up pass, so a game emptied through it leaves a free
// slot among the keys. Later games are still written back to their own keys;
// each save used to land one key early, TOYS's on FRUIT's.
TEST_F(Exit, gameRemovedThroughExitLeavesAFreeSlotThatLaterSavesStepOver) {
  Library("[games]\n1=ANIMALS\n2=FRUIT\n3=TOYS\n[ANIMALS]\n1=LION\n[FRUIT]\n1=APPLE\n[TOYS]\n1=KITE\n");
  Open();
  // Name and only word both have to be blank for the game to be removed; a word left without a
  // name would be refused.
  TypeName("");
  TypeWord(1, "");
  form->Command4_Click();
  // Key 1 is left present but empty, and FRUIT and TOYS keep keys 2 and 3.
  ASSERT_EQ(Games(4), "|FRUIT|TOYS|-");
  // The form now reads the list with the gap in it: FRUIT is at position 0 but key 2, TOYS at
  // position 1 but key 3.
  Reopen();
  ASSERT_EQ(form->List1.Items(), (Texts{"FRUIT", "TOYS"}));
  TypeWord(2, "pear");
  form->Command3_Click();
  EXPECT_EQ(Games(4), "|FRUIT|TOYS|-");
  EXPECT_EQ(Keys("FRUIT", 2), "APPLE|PEAR");
  form->List1.Choose(1);
  TypeWord(1, "yoyo");
  form->Command3_Click();
  EXPECT_EQ(Games(4), "|FRUIT|TOYS|-");
  EXPECT_EQ(form->List1.Items(), (Texts{"FRUIT", "TOYS"}));
  EXPECT_EQ(Keys("TOYS", 1), "YOYO");
}

// The list ends at the marker in key 4, and the last game before it is at key 3. C therefore
// replaces the marker at key 4 and leaves the free slot at key 2 alone; the missing key 5 now ends
// the list.
TEST_F(Exit, newGameThroughExitGoesAfterTheLastListedKey) {
  Library("[games]\n1=A\n2=\n3=B\n4=none\n");
  Open();
  Answer({MsgAnswer::No});
  form->Command1_Click();
  TypeName("C");
  TypeWord(1, "cod");
  form->Command4_Click();
  EXPECT_EQ(Games(5), "A||B|C|-");
}

}  // namespace
}  // namespace glyphmaze::testing
