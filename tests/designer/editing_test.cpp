// Keys, choosing a game and New Entry.
#include "designer_fixture.h"

namespace glyphmaze::testing {
namespace {

// The two games differ in length on purpose: going from FRUIT, with three words, back to ANIMALS,
// with two, shows whether the third cell is emptied.
constexpr const char* kTwoGames =
    "[games]\n1=ANIMALS\n2=FRUIT\n[ANIMALS]\n1=LION\n2=TIGER\n[FRUIT]\n1=APPLE\n2=PEAR\n3=PLUM\n";

class Editing : public DesignerTest {
 protected:
  // The library has to be in the store before Open, because the form reads it while opening. Each
  // test then starts with ANIMALS on screen and nothing changed.
  void SetUp() override {
    DesignerTest::SetUp();
    Library(kTwoGames);
    Open();
  }
};

struct KeyCase {
  const char* name;
  // Sends one bare key event to the open form and changes no text itself, so whatever the test
  // sees comes from the form's handlers.
  std::function<void(Form2&)> press;
};

// googletest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyMarksChange : public Editing, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMarksChange, anyKeyInTheNameBoxOrACellMarksTheGameChangedAndChangesNoText) {
  GetParam().press(*form);
  EXPECT_EQ(form->Changed, 1);
  EXPECT_EQ(form->Text1.Text(), "ANIMALS");
  EXPECT_EQ(Cells(), CellsOf({"LION", "TIGER"}));
}

// The last argument turns the name of the case into the test's suffix, so names must be unique and
// hold nothing but letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMarksChange,
    ::testing::Values(KeyCase{"arrowInACell", [](Form2& f) { f.Text[1].KeyDown(kKeyLeft, 0); }},
                      KeyCase{"shiftInALaterCell", [](Form2& f) { f.Text[9].KeyDown(kKeyShift, 1); }},
                      KeyCase{"enterInACell", [](Form2& f) { f.Text[2].KeyDown(kKeyReturn, 0); }},
                      KeyCase{"characterPressedInACell", [](Form2& f) { f.Text[3].KeyPress('x'); }},
                      KeyCase{"arrowInTheNameBox", [](Form2& f) { f.Text1.KeyDown(kKeyLeft, 0); }},
                      KeyCase{"backspaceInTheNameBox", [](Form2& f) { f.Text1.KeyDown(kKeyBackspace, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Edit and SetText change text without a key event, and Changed follows the keys, not the text. A
// test that needs a changed game therefore has to send a key as well.
TEST_F(Editing, textSetByTheProgramOrPastedWithTheMouseMarksNothing) {
  form->Text[1].Edit("pasted");
  form->Text1.Edit("Pasted name");
  form->Text[2].SetText("set");
  EXPECT_EQ(form->Changed, 0);
  EXPECT_EQ(form->Text[1].Text(), "pasted");
}

// The name has 31 characters and loses its "!" at the limit of 30; the word has 18 and is cut to
// the 15 of "Ice-cream 2 sco".
TEST_F(Editing, typedTextArrivesAsTypedUpToTheBoxLimits) {
  TypeName("Ice-cream Parlour of the 1950s!");
  TypeWord(1, "Ice-cream 2 scoops");
  EXPECT_EQ(form->Text1.Text(), "Ice-cream Parlour of the 1950s");
  EXPECT_EQ(form->Text[1].Text(), "Ice-cream 2 sco");
}

TEST_F(Editing, characterInTheNameBoxReadsTheListAgainWithoutASelection) {
  form->List1.Choose(1);
  // Goes straight into the store, so the list box still holds two games until the form reads the
  // store again.
  store.memory.Write("wsearch.ini", "games", "3", "BIRDS");
  // Makes sure a row is selected, so that the -1 below can be put down to the key press. EditIndex
  // stays 1: losing the selection does not change which game is being edited.
  form->List1.SetListIndex(1);
  form->Text1.KeyPress('S');
  EXPECT_EQ(form->List1.Items(), (Texts{"ANIMALS", "FRUIT", "BIRDS"}));
  EXPECT_EQ(form->List1.ListIndex(), -1);
  EXPECT_EQ(form->EditIndex, 1);
  EXPECT_EQ(form->Changed, 1);
}

// Counterpart of the test above: KeyPress reads the list again, KeyDown does not, so BIRDS stays
// unseen and the count is still 2.
TEST_F(Editing, keyDownInTheNameBoxAloneDoesNotReadTheList) {
  store.memory.Write("wsearch.ini", "games", "3", "BIRDS");
  form->Text1.KeyDown(kKeyLeft, 0);
  EXPECT_EQ(form->List1.ListCount(), 2);
}

TEST_F(Editing, clickingAnotherGameWithoutChangesShowsItAtOnce) {
  form->List1.Choose(1);
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(form->EditIndex, 1);
  EXPECT_EQ(form->Text1.Text(), "FRUIT");
  EXPECT_EQ(Cells(), CellsOf({"APPLE", "PEAR", "PLUM"}));
  form->List1.Choose(0);
  EXPECT_EQ(Cells(), CellsOf({"LION", "TIGER"}));
  EXPECT_EQ(WritesSinceOpen(), 0);
}

// No answers are queued, and the fake then answers Yes, so both questions let the save through.
// The clicked FRUIT is not shown afterwards: EditIndex is -1, meaning no listed game is being
// edited.
TEST_F(Editing, clickWithUnsavedEditsSavesFirstAndThenLeavesTheWindowEmpty) {
  TypeWord(3, "bear");
  form->List1.Choose(1);
  EXPECT_EQ(Asked(), (Texts{Overwrite("ANIMALS"), kSaveChanges}));
  EXPECT_EQ(Keys("ANIMALS", 3), "LION|TIGER|BEAR");
  EXPECT_EQ(form->EditIndex, -1);
  EXPECT_EQ(form->Text1.Text(), "");
  EXPECT_EQ(Cells(), CellsOf({}));
}

TEST_F(Editing, clickWhoseSaveIsAnsweredNoShowsTheClickedGame) {
  TypeWord(3, "bear");
  // Answers are used up in the order of the questions: Yes to overwriting ANIMALS, No to saving.
  // The edit is dropped and the click goes on to show FRUIT.
  Answer({MsgAnswer::Yes, MsgAnswer::No});
  form->List1.Choose(1);
  EXPECT_EQ(WritesSinceOpen(), 0);
  EXPECT_EQ(form->Text1.Text(), "FRUIT");
  EXPECT_EQ(Cells(), CellsOf({"APPLE", "PEAR", "PLUM"}));
  EXPECT_EQ(form->EditIndex, 1);
  EXPECT_EQ(form->Changed, 0);
}

// The save that a click ran left the window showing no game; what is saved
// next is a new game. It used to go to key "0", which no reader scans.
TEST_F(Editing, saveAfterAClickWhoseSaveWentThroughMakesANewEntry) {
  TypeWord(3, "bear");
  form->List1.Choose(1);
  ASSERT_EQ(form->EditIndex, -1);
  TypeName("Birds");
  TypeWord(1, "owl");
  // Drops the questions of the save that the click ran, so the next check sees those of
  // Command3_Click alone.
  ForgetAsked();
  form->Command3_Click();
  EXPECT_EQ(Asked(), (Texts{kSaveChanges}));
  // Games joins the values of keys 1 to 4 with bars and shows a missing key as "-". BIRDS took key
  // 3, which is list position 2, hence the EditIndex below.
  EXPECT_EQ(Games(4), "ANIMALS|FRUIT|BIRDS|-");
  EXPECT_FALSE(store.memory.Read("wsearch.ini", "games", "0"));
  EXPECT_EQ(form->List1.Items(), (Texts{"ANIMALS", "FRUIT", "BIRDS"}));
  EXPECT_EQ(form->EditIndex, 2);
  // The new game is now the one being edited: a second save writes it again.
  TypeWord(2, "wren");
  form->Command3_Click();
  EXPECT_EQ(Games(4), "ANIMALS|FRUIT|BIRDS|-");
  EXPECT_EQ(Keys("Birds", 2), "OWL|WREN");
}

// EditIndex becomes 2, one past the last of the two listed games at 0 and 1, which marks the entry
// as new. Kept words do not count as an edit, so Changed stays 0.
TEST_F(Editing, newEntryAnsweredYesKeepsTheWordsOfTheGameShown) {
  Answer({MsgAnswer::Yes});
  // Opening the form may have asked for the focus already, so the tests compare the counter before
  // and after the click instead of expecting a fixed number.
  const unsigned focus = form->Text1.FocusRequests();
  form->Command1_Click();
  EXPECT_EQ(Asked(), (Texts{kKeepWords}));
  EXPECT_EQ(fakes.messages.shown[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(fakes.messages.shown[0].icon, MsgIcon::Question);
  EXPECT_EQ(form->Text1.Text(), "");
  EXPECT_EQ(Cells(), CellsOf({"LION", "TIGER"}));
  EXPECT_EQ(form->EditIndex, 2);
  EXPECT_EQ(form->Text1.FocusRequests(), focus);
  EXPECT_EQ(form->Changed, 0);
}

TEST_F(Editing, newEntryAnsweredNoEmptiesEverythingAndMovesTheFocusToTheName) {
  Answer({MsgAnswer::No});
  const unsigned focus = form->Text1.FocusRequests();
  form->Command1_Click();
  EXPECT_EQ(form->Text1.Text(), "");
  EXPECT_EQ(Cells(), CellsOf({}));
  EXPECT_EQ(form->EditIndex, 2);
  EXPECT_EQ(form->Text1.FocusRequests(), focus + 1);
}

TEST_F(Editing, newEntryWithUnsavedEditsSavesThemFirst) {
  TypeWord(3, "bear");
  // One answer for each question in turn: overwrite ANIMALS, save the changes, and keep the words
  // for the new entry.
  Answer({MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::No});
  form->Command1_Click();
  EXPECT_EQ(Asked(), (Texts{Overwrite("ANIMALS"), kSaveChanges, kKeepWords}));
  EXPECT_EQ(Keys("ANIMALS", 3), "LION|TIGER|BEAR");
  EXPECT_EQ(form->EditIndex, 2);
}

TEST_F(Editing, newEntrySavedMakesTheGameAfterTheLastOne) {
  Answer({MsgAnswer::No});
  form->Command1_Click();
  TypeName("Birds");
  TypeWord(1, "owl");
  form->Command3_Click();
  EXPECT_EQ(Games(3), "ANIMALS|FRUIT|BIRDS");
  // The two empty values are keys that exist with nothing in them, since a missing key would show
  // as "-". A save writes the blank cells too.
  EXPECT_EQ(Keys("Birds", 3), "OWL||");
  EXPECT_EQ(form->List1.Items(), (Texts{"ANIMALS", "FRUIT", "BIRDS"}));
}

}  // namespace
}  // namespace glyphmaze::testing
