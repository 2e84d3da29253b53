/*
 * Checks what the form holds right after it opens over a library: the listed games, the first
 * game's name and words, the layout of the controls and the Changed flag. A test fills the store
 * first and then calls Open, since the form reads the store while opening. Games are read key by
 * key from 1 until an end marker, a missing key or the limit of 4096. An empty key is skipped in
 * the list of games, but among the words it keeps its cell.
 */
#include "designer_fixture.h"

namespace glyphmaze::testing {
namespace {

using Opening = DesignerTest;

// EditIndex is 0 even with no games, which is also the position a first game would take. Opening
// must not write to the store.
TEST_F(Opening, emptyLibraryShowsAnEmptyListNameAndCells) {
  Open();
  EXPECT_EQ(form->List1.ListCount(), 0);
  EXPECT_EQ(form->Text1.Text(), "");
  EXPECT_EQ(Cells(), CellsOf({}));
  EXPECT_EQ(form->EditIndex, 0);
  EXPECT_EQ(form->Changed, 0);
  EXPECT_EQ(store.writes, 0);
}

// The first game is shown without being selected, so ListIndex is -1 although ANIMALS is on
// screen. EditKey gives the key in the store, which starts at 1, not the list position.
TEST_F(Opening, firstListedGameIsShownWithItsWordsAndFreeSlotsAreSkipped) {
  Library("[games]\n1=ANIMALS\n2=\n3=FRUIT\n[ANIMALS]\n1=LION\n2=TIGER\n");
  Open();
  EXPECT_EQ(form->List1.Items(), (Texts{"ANIMALS", "FRUIT"}));
  EXPECT_EQ(form->List1.ListIndex(), -1);
  EXPECT_EQ(form->Text1.Text(), "ANIMALS");
  EXPECT_EQ(Cells(), CellsOf({"LION", "TIGER"}));
  EXPECT_EQ(form->EditKey(), 1);
}

struct ListCase {
  const char* name;
  const char* games;
  Texts listed;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ListReading : public DesignerTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListReading, listsTheGamesUpToTheFirstEndMarker) {
  Library(GetParam().games);
  Open();
  EXPECT_EQ(form->List1.Items(), GetParam().listed);
}

// Markers count in small letters only. A missing key ends the list, so B at key 3 is not reached
// when key 2 is absent, and equal names are listed as often as they occur.
INSTANTIATE_TEST_SUITE_P(
    Markers, ListReading,
    ::testing::Values(ListCase{"noneEndsTheList", "[games]\n1=A\n2=none\n3=B\n", {"A"}},
                      ListCase{"gamesEndsTheList", "[games]\n1=A\n2=games\n3=B\n", {"A"}},
                      ListCase{"missingKeyEndsTheList", "[games]\n1=A\n3=B\n", {"A"}},
                      ListCase{"markersInCapitalsAreNames", "[games]\n1=NONE\n2=GAMES\n3=B\n", {"NONE", "GAMES", "B"}},
                      ListCase{"mixedCaseIsListedUnchanged", "[games]\n1=Fruit\n2=Fruit\n", {"Fruit", "Fruit"}}),
    [](const auto& info) { return std::string(info.param.name); });

// None of the 4100 keys is a marker or missing, so it is the limit that ends the list. Position
// 4095 is key 4096.
TEST_F(Opening, atMostTheFirst4096GamesAreListed) {
  std::string games = "[games]\n";
  for (int k = 1; k <= 4100; ++k) games += std::to_string(k) + "=G" + std::to_string(k) + "\n";
  Library(games);
  Open();
  ASSERT_EQ(form->List1.ListCount(), 4096);
  EXPECT_EQ(form->List1.List(4095), "G4096");
}

// The empty key 3 keeps its place as a blank third cell, so PLUM stays in the fourth. The marker
// at key 6 ends the words before KIWI.
TEST_F(Opening, wordsStopAtAMarkerAndAnEmptyWordIsAnEmptyCell) {
  Library("[games]\n1=FRUIT\n[FRUIT]\n1=APPLE\n2=PEAR\n3=\n4=PLUM\n5=FIG\n6=none\n7=KIWI\n");
  Open();
  EXPECT_EQ(Cells(), CellsOf({"APPLE", "PEAR", "", "PLUM", "FIG"}));
}

TEST_F(Opening, sixteenCellsStandEdgeToEdgeInOneColumnWithTheSizeAndLimitOfTheFirst) {
  Open();
  ASSERT_EQ(form->Text.Count(), 16);
  for (int i = 1; i <= 16; ++i) {
    const TextBox& cell = form->Text[i];
    // Each top is the one before plus the height of 285, so the cells touch without overlapping.
    // Cell 16 starts at 360 + 15 * 285 = 4635.
    EXPECT_EQ(cell.Geometry(), (Bounds{3120, 360 + (i - 1) * 285, 2535, 285})) << i;
    EXPECT_EQ(cell.MaxLength(), 15) << i;
    EXPECT_TRUE(cell.Visible()) << i;
    EXPECT_EQ(cell.Name(), "Text") << i;
    EXPECT_EQ(cell.Index(), i);
    EXPECT_EQ(cell.AccessibleName(), "Word " + std::to_string(i));
  }
  EXPECT_EQ(form->Text[16].Top(), 4635);
}

TEST_F(Opening, tabOrderRunsFromTheListThroughTheNameAndCellsToTheButtons) {
  Open();
  // Holds addresses, so the comparison is about the very controls of this form and their order,
  // not about equal-looking ones.
  std::vector<const Control*> expected{&form->List1, &form->Text1};
  for (int i = 1; i <= 16; ++i) expected.push_back(&form->Text[i]);
  expected.push_back(&form->Combo1);
  for (const Control* button : {&form->Command1, &form->Command2, &form->Command3, &form->Command4}) {
    expected.push_back(button);
  }
  EXPECT_EQ(std::vector<const Control*>(form->TabOrder().begin(), form->TabOrder().end()), expected);
}

TEST_F(Opening, everyCellHasItsOwnKeyHandlers) {
  Open();
  // The last cell is the furthest from the first, whose settings the others share; a key there
  // must reach the form too.
  form->Text[16].KeyDown(kKeyLeft, 0);
  EXPECT_EQ(form->Changed, 1);
}

TEST_F(Opening, activationClearsChanged) {
  Open();
  form->Changed = 1;
  form->Form_Activate();
  EXPECT_EQ(form->Changed, 0);
  // Set again because the first handler has just cleared it; otherwise the check of OnActivate
  // would pass without it doing anything.
  form->Changed = 1;
  form->OnActivate();
  EXPECT_EQ(form->Changed, 0);
}

}  // namespace
}  // namespace glyphmaze::testing
