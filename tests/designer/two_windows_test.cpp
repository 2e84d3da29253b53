// Two designer windows (two copies of the program) on one library: what one
// saves or deletes after the other changed the list lands on the game it
// meant, and no game loses its entry or its words. When the game it meant
// is gone, or its name was taken meanwhile, nothing is written and the
// player is told.
#include "designer_fixture.h"

namespace glyphmaze::testing {
namespace {

constexpr const char* kFourGames =
    "[games]\n1=ALPHA\n2=BRAVO\n3=CHARLIE\n4=DELTA\n"
    "[ALPHA]\n1=ANT\n[BRAVO]\n1=BEE\n2=BAT\n[CHARLIE]\n1=CAT\n[DELTA]\n1=DOG\n";

std::string ListChanged(const std::string& rest) { return "The games list was changed by another window and " + rest; }

class TwoWindows : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    otherFakes.messages.onShow = [this] { EXPECT_EQ(store.depth, 0) << "a box opened inside a batch"; };
    Library(kFourGames);
    Open();
    other->Form_Load();
    other->Form_Activate();
  }

  // Every game the main window would list, with the words a new game of it
  // plays: "NAME:WORD,WORD".
  Texts Listed() {
    Texts games;
    for (const std::string& name : fakes.library.GamesList(storage::GamesListEnd::NoneOrGames)) {
      std::string entry = name + ":";
      for (const std::string& word : fakes.library.NewGameWords(name)) entry += (entry.back() == ':' ? "" : ",") + word;
      games.push_back(entry);
    }
    return games;
  }

  // The other window deletes the game at position, answering Yes.
  void OtherDeletes(int position) {
    other->List1.Choose(position);
    other->Command2_Click();
  }
  void OtherAdds(const std::string& name, const std::string& word) {
    other->Command1_Click();
    Retype(other->Text1, name);
    Retype(other->Text[1], word);
    other->Command3_Click();
  }

  FakeServices otherFakes{store};
  DesignerRun otherRun;
  std::unique_ptr<Form2> other = std::make_unique<Form2>(otherFakes.services(), otherRun);
};

TEST_F(TwoWindows, deleteAfterTheOtherDeletedAnEarlierGameDeletesTheGameShown) {
  form->List1.Choose(2);  // CHARLIE
  OtherDeletes(0);
  ForgetAsked();
  form->Command2_Click();
  EXPECT_EQ(Asked(), (Texts{kSaveChanges}));
  EXPECT_EQ(Listed(), (Texts{"BRAVO:BEE,BAT", "DELTA:DOG"}));
  EXPECT_EQ(form->List1.Items(), (Texts{"BRAVO", "DELTA"}));
}

TEST_F(TwoWindows, saveAfterTheOtherDeletedAnEarlierGameSavesTheGameShownWhereItIsNow) {
  form->List1.Choose(1);  // BRAVO
  TypeWord(2, "bear");
  OtherDeletes(0);
  ForgetAsked();
  form->Command3_Click();
  EXPECT_EQ(Asked(), (Texts{Overwrite("BRAVO"), kSaveChanges}));
  EXPECT_EQ(Listed(), (Texts{"BRAVO:BEE,BEAR", "CHARLIE:CAT", "DELTA:DOG"}));
  EXPECT_EQ(form->List1.Items(), (Texts{"BRAVO", "CHARLIE", "DELTA"}));
  EXPECT_EQ(form->EditIndex, 0);

  // The window now edits BRAVO where it stands.
  TypeWord(3, "bug");
  form->Command3_Click();
  EXPECT_EQ(Listed(), (Texts{"BRAVO:BEE,BEAR,BUG", "CHARLIE:CAT", "DELTA:DOG"}));
}

TEST_F(TwoWindows, newGameSavedAfterTheOtherAddedOneGoesAfterIt) {
  form->Command1_Click();
  TypeName("xray");
  TypeWord(1, "xenon");
  OtherAdds("yankee", "yak");
  form->Command3_Click();
  EXPECT_EQ(Listed(), (Texts{"ALPHA:ANT", "BRAVO:BEE,BAT", "CHARLIE:CAT", "DELTA:DOG", "YANKEE:YAK", "XRAY:XENON"}));
  EXPECT_EQ(form->List1.Items().back(), "XRAY");
  EXPECT_EQ(form->EditIndex, 5);
}

TEST_F(TwoWindows, exitSaveAfterTheOtherDeletedAnEarlierGameSavesTheGameShown) {
  form->List1.Choose(2);  // CHARLIE
  TypeWord(2, "cow");
  OtherDeletes(0);
  form->Command4_Click();
  EXPECT_TRUE(form->Unloaded());
  EXPECT_EQ(Listed(), (Texts{"BRAVO:BEE,BAT", "CHARLIE:CAT,COW", "DELTA:DOG"}));
}

// Two saves of one game's words: the later wins, and nothing else changes.
TEST_F(TwoWindows, laterOfTwoSavesOfOneGameWins) {
  form->List1.Choose(1);
  other->List1.Choose(1);
  Retype(other->Text[1], "bison");
  other->Command3_Click();
  TypeWord(1, "boar");
  form->Command3_Click();
  EXPECT_EQ(Listed(), (Texts{"ALPHA:ANT", "BRAVO:BOAR,BAT", "CHARLIE:CAT", "DELTA:DOG"}));
}

TEST_F(TwoWindows, saveOfAGameTheOtherDeletedWritesNothingAndCanThenAddItAgain) {
  form->List1.Choose(1);  // BRAVO
  TypeWord(2, "bear");
  OtherDeletes(1);
  const Texts afterTheDelete = Listed();
  const int writes = store.writes;
  ForgetAsked();
  form->Command3_Click();
  const std::string told =
      ListChanged("no longer holds BRAVO, so your changes were not saved. Save again to keep them as a new game.");
  EXPECT_EQ(Asked(), (Texts{Overwrite("BRAVO"), kSaveChanges, told}));
  EXPECT_EQ(fakes.messages.shown.back().icon, MsgIcon::Stop);
  EXPECT_EQ(store.writes, writes);
  EXPECT_EQ(Listed(), afterTheDelete);
  EXPECT_EQ(form->List1.Items(), (Texts{"ALPHA", "CHARLIE", "DELTA"}));
  EXPECT_EQ(form->Text1.Text(), "BRAVO");
  EXPECT_EQ(form->Text[2].Text(), "bear");
  EXPECT_EQ(form->Changed, 1);

  form->Command3_Click();
  EXPECT_EQ(Listed(), (Texts{"ALPHA:ANT", "CHARLIE:CAT", "DELTA:DOG", "BRAVO:BEE,BEAR"}));
}

TEST_F(TwoWindows, deleteOfAGameTheOtherDeletedWritesNothingAndSaysSo) {
  form->List1.Choose(2);  // CHARLIE
  OtherDeletes(2);
  const int writes = store.writes;
  ForgetAsked();
  form->Command2_Click();
  EXPECT_EQ(Asked(), (Texts{kSaveChanges, ListChanged("no longer holds CHARLIE, so nothing was deleted.")}));
  EXPECT_EQ(store.writes, writes);
  EXPECT_EQ(Listed(), (Texts{"ALPHA:ANT", "BRAVO:BEE,BAT", "DELTA:DOG"}));
  EXPECT_EQ(form->List1.Items(), (Texts{"ALPHA", "BRAVO", "DELTA"}));
  EXPECT_EQ(form->Changed, 0);
}

// A rename the other window made looks like a delete to this one.
TEST_F(TwoWindows, saveOfAGameTheOtherRenamedWritesNothing) {
  form->List1.Choose(1);
  TypeWord(2, "bear");
  other->List1.Choose(1);
  Retype(other->Text1, "beta");
  other->Command3_Click();
  form->Command3_Click();
  EXPECT_EQ(Listed(), (Texts{"ALPHA:ANT", "BETA:BEE,BAT", "CHARLIE:CAT", "DELTA:DOG"}));
  EXPECT_EQ(form->Changed, 1);
}

// The name was not listed when this window asked its questions; the other
// window's game of that name keeps its words until the player has been
// asked about it.
TEST_F(TwoWindows, nameTheOtherWindowListedMeanwhileIsNotSavedOverUnasked) {
  form->List1.Choose(1);
  TypeName("zulu");
  TypeWord(2, "zebra");
  OtherAdds("ZULU", "zinc");
  ForgetAsked();
  form->Command3_Click();
  EXPECT_EQ(Asked(),
            (Texts{kSaveChanges, ListChanged("now holds a game called zulu, so your changes were not saved.")}));
  EXPECT_EQ(Listed(), (Texts{"ALPHA:ANT", "BRAVO:BEE,BAT", "CHARLIE:CAT", "DELTA:DOG", "ZULU:ZINC"}));
  EXPECT_EQ(form->EditIndex, 1);
  EXPECT_EQ(form->Changed, 1);

  // Asked now, the player may agree; BRAVO becomes a second ZULU.
  ForgetAsked();
  form->Command3_Click();
  EXPECT_EQ(Asked(), (Texts{Overwrite("zulu"), kSaveChanges}));
  EXPECT_EQ(Listed(), (Texts{"ALPHA:ANT", "ZULU:BEE,ZEBRA", "CHARLIE:CAT", "DELTA:DOG", "ZULU:BEE,ZEBRA"}));
}

TEST_F(TwoWindows, newGameSavedAfterTheOtherFilledTheListIsNotSaved) {
  std::string full = "[games]\n";
  for (int k = 1; k < storage::kMaxGames; ++k) full += std::to_string(k) + "=G" + std::to_string(k) + "\n";
  Library(full);
  Reopen();
  other = std::make_unique<Form2>(otherFakes.services(), otherRun);
  other->Form_Load();
  form->Command1_Click();
  TypeName("xray");
  TypeWord(1, "xenon");
  OtherAdds("YANKEE", "yak");
  ForgetAsked();
  form->Command3_Click();
  EXPECT_EQ(Asked(), (Texts{kSaveChanges, ListChanged("now holds 4096 games, so xray was not saved. Delete a game "
                                                      "to make room for another.")}));
  EXPECT_EQ(store.memory.Read("wsearch.ini", "games", "4096"), "YANKEE");
  EXPECT_EQ(store.memory.Read("wsearch.ini", "games", "4097"), std::nullopt);
  EXPECT_EQ(form->Changed, 1);
}

}  // namespace
}  // namespace glyphmaze::testing
