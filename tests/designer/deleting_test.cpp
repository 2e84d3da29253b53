// Delete, and the closing-up pass it sets up.
#include "designer_fixture.h"
#include "tests/support/memory_profile_store.h"

namespace glyphmaze::testing {
namespace {

constexpr const char* kFiveGames =
    "[games]\n1=A\n2=B\n3=C\n4=D\n5=E\n[A]\n1=ANT\n[B]\n1=BEE\n[C]\n1=CAT\n2=COW\n[D]\n1=DOG\n[E]\n1=EEL\n";

class Deleting : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    Library(kFiveGames);
    Open();
  }
  void Show(int position) {
    form->List1.Choose(position);
    ForgetAsked();
  }
};

TEST_F(Deleting, gameInTheMiddleLeavesAndTheLaterNamesMoveDownOneKey) {
  Show(2);
  form->Command2_Click();
  EXPECT_EQ(Asked(), (Texts{kSaveChanges}));
  EXPECT_EQ(run.CloseUpCount, 5);
  EXPECT_EQ(Games(7), "A|B|D|E|none||-");
  EXPECT_EQ(form->List1.Items(), (Texts{"A", "B", "D", "E"}));
  EXPECT_EQ(Keys("C", 2), "CAT|COW");
  EXPECT_EQ(form->Text1.Text(), "");
  EXPECT_EQ(Cells(), CellsOf({}));
  EXPECT_EQ(form->EditIndex, 2);
  EXPECT_EQ(store.committedWithWrites, 1);
  EXPECT_EQ(store.writesOutsideBatches, 0);
}

using DeletingFrom = DesignerTest;

TEST_F(DeletingFrom, lastGameLeavesNoneAndAnEmptyValueBehind) {
  Library("[games]\n1=A\n2=B\n[A]\n1=ANT\n[B]\n1=BEE\n");
  Open();
  form->List1.Choose(1);
  form->Command2_Click();
  EXPECT_EQ(Games(4), "A|none||-");
  EXPECT_EQ(form->List1.Items(), (Texts{"A"}));
}

TEST_F(Deleting, answeredNoWritesNothingAndLeavesTheGameListedAndTheWindowEmpty) {
  Show(2);
  Answer({MsgAnswer::No});
  form->Command2_Click();
  EXPECT_EQ(WritesSinceOpen(), 0);
  EXPECT_EQ(form->List1.Items(), (Texts{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(form->Text1.Text(), "");
  EXPECT_EQ(Cells(), CellsOf({}));
  EXPECT_EQ(form->Changed, 0);
}

// What is typed into the emptied window is a new game. The kept game used to
// be renamed to it.
TEST_F(Deleting, gameTypedAfterADeleteAnsweredNoIsANewOneAndTheKeptGameStays) {
  Show(2);
  Answer({MsgAnswer::No});
  form->Command2_Click();
  TypeName("F");
  TypeWord(1, "fox");
  form->Command3_Click();
  EXPECT_EQ(Games(7), "A|B|C|D|E|F|-");
  EXPECT_EQ(Keys("C", 2), "CAT|COW");
}

// After the pass the deleted game's position names the next game, D; a save
// made before choosing a game used to write over it, and a second Delete
// used to remove it.
TEST_F(Deleting, saveRightAfterADeleteMakesANewEntryAndTheNextGameStays) {
  Show(2);
  form->Command2_Click();
  TypeName("F");
  TypeWord(1, "fox");
  form->Command3_Click();
  EXPECT_EQ(Games(6), "A|B|D|E|F|");
  EXPECT_EQ(form->List1.Items(), (Texts{"A", "B", "D", "E", "F"}));
  EXPECT_EQ(Keys("D", 1), "DOG");
}

TEST_F(Deleting, secondDeleteRightAfterTheFirstRemovesNothingMore) {
  Show(2);
  form->Command2_Click();
  form->Command2_Click();
  EXPECT_EQ(form->List1.Items(), (Texts{"A", "B", "D", "E"}));
}

TEST_F(Deleting, closingUpCountOutlivesTheWindow) {
  Show(0);
  form->Command2_Click();
  ASSERT_EQ(run.CloseUpCount, 5);
  form->Command4_Click();
  ASSERT_TRUE(form->Unloaded());
  // Between the openings another program leaves a free slot at key 2.
  store.memory.Write("wsearch.ini", "games", "2", "");
  Reopen();
  EXPECT_EQ(run.CloseUpCount, 5);
  EXPECT_EQ(form->List1.Items(), (Texts{"B", "D", "E"}));
  // A save walks the five keys and closes the slot up.
  TypeWord(2, "bat");
  form->Command3_Click();
  EXPECT_EQ(Games(5), "B|D|E|none|");
  EXPECT_EQ(Keys("B", 2), "BEE|BAT");
}

TEST_F(DeletingFrom, firstOf4096GamesIsOneBatchThatMovesEveryOtherDown) {
  std::string games = "[games]\n";
  for (int k = 1; k <= 4096; ++k) games += std::to_string(k) + "=G" + std::to_string(k) + "\n";
  Library(games);
  Open();
  form->Command2_Click();
  ASSERT_EQ(form->List1.ListCount(), 4095);
  EXPECT_EQ(form->List1.List(0), "G2");
  EXPECT_EQ(form->List1.List(4094), "G4096");
  EXPECT_EQ(store.committedWithWrites, 1);
  EXPECT_EQ(store.writesOutsideBatches, 0);
  const std::string keys = Games(4097);
  EXPECT_EQ(keys.substr(keys.rfind("G4096")), "G4096|none|");
}

// The closing-up pass, step by step as it is described: each emptied key
// takes the next key's value (a missing one reads as "none") and the next
// key is emptied. The designer works it out once and writes each changed key
// once; the keys must end the same.
void DescribedPass(storage::MemoryProfileStore& store, int count) {
  for (int i = 1; i <= count; ++i) {
    if (store.Read("wsearch.ini", "games", std::to_string(i)) != "") continue;
    const auto next = store.Read("wsearch.ini", "games", std::to_string(i + 1));
    store.Write("wsearch.ini", "games", std::to_string(i), next.value_or("none"));
    store.Write("wsearch.ini", "games", std::to_string(i + 1), "");
  }
}

struct PassCase {
  const char* name;
  const char* games;  // the [games] lines
  int closeUpCount;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class ClosingUp : public DesignerTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(ClosingUp, endsAsTheStepByStepPassEnds) {
  const std::string games = std::string("[games]\n") + GetParam().games;
  Library(games);
  storage::MemoryProfileStore described = store.memory;
  run.CloseUpCount = static_cast<std::int16_t>(GetParam().closeUpCount);
  Open();
  const int key = form->EditKey();
  form->Text[2].KeyDown(kKeyLeft, 0);
  form->Command3_Click();
  ASSERT_EQ(key, 1);
  described.Write("wsearch.ini", "games", "1", "A");
  DescribedPass(described, GetParam().closeUpCount);
  const int keys = GetParam().closeUpCount + 3;
  for (int k = 1; k <= keys; ++k) {
    EXPECT_EQ(store.memory.Read("wsearch.ini", "games", std::to_string(k)),
              described.Read("wsearch.ini", "games", std::to_string(k)))
        << "key " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Passes, ClosingUp,
                         ::testing::Values(PassCase{"oneGap", "1=A\n2=\n3=B\n4=C\n", 4},
                                           PassCase{"twoGapsSideBySide", "1=A\n2=\n3=\n4=B\n5=C\n", 5},
                                           PassCase{"gapsApart", "1=A\n2=\n3=B\n4=\n5=C\n6=none\n", 5},
                                           PassCase{"gapBeforeTheEndMarker", "1=A\n2=\n3=none\n4=\n5=X\n", 4},
                                           PassCase{"gapBeforeAMissingKey", "1=A\n2=B\n3=\n", 4},
                                           PassCase{"countShorterThanTheList", "1=A\n2=\n3=\n4=B\n5=\n6=C\n", 3},
                                           PassCase{"countLongerThanTheKeys", "1=A\n2=\n3=B\n", 9},
                                           PassCase{"noGap", "1=A\n2=B\n", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glyphmaze::testing
