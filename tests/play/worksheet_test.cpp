/*
 * Tests worksheets at two levels: made directly from a title, words and a seed, and asked for
 * through a form. The first tests read each bank entry's place back from its text and spell the
 * word on the board, so the key, the bank and the board are checked against one another. The
 * window test follows one form from no choice, through a chosen game, to a game in play.
 */
#include "play/worksheet.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/fakes.h"
#include "tests/support/worksheet_text.h"
#include "play/form1.h"
#include "storage/profile_store.h"
#include "tests/support/memory_profile_store.h"

namespace glyphmaze {
namespace {

// Walks the board from the place a bank entry names, in the direction its
// words name, and spells what it finds there.
std::string SpellFrom(const Worksheet& sheet, const BankWord& entry) {
  const std::optional<testing::KeyPlace> place = testing::ReadKeyPlace(entry.where);
  // Returned in place of the word, so that the caller's comparison fails and shows the text that
  // could not be read.
  if (!place) return "unreadable: " + entry.where;
  return testing::SpellAt(*place, entry.word.size(), [&](int row, int col) { return sheet.board.At(row, col).letter; });
}

TEST(WorksheetContent, eachBankWordLiesWhereTheKeySaysInTheWordListsOrder) {
  const std::vector<std::string> words{"PEAR", "APPLE", "MANGO", "FIG", "KIWI", "LEMON", "LIME", "DATE", "PLUM"};
  std::set<std::string> directions;
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    const Worksheet sheet = MakeWorksheet({"FRUIT", words, seed, false});
    EXPECT_EQ(sheet.title, "FRUIT");
    // The words are given out of alphabetical order, so a bank that merely copied them would not
    // match this list.
    ListBox list(true);
    for (const std::string& word : words) list.AddItem(word);
    std::vector<std::string> bank;
    for (const BankWord& entry : sheet.bank) {
      bank.push_back(entry.word);
      EXPECT_EQ(SpellFrom(sheet, entry), entry.word) << entry.where;
      // The direction is what follows the last comma and space of the place.
      directions.insert(entry.where.substr(entry.where.rfind(", ") + 2));
    }
    EXPECT_EQ(bank, list.Items());
    EXPECT_EQ(sheet.LeftOutLine(), "");
  }
  // Nine words on five boards give 45 places, which together have to cover eight directions.
  EXPECT_EQ(directions.size(), 8U) << "every direction's words were checked";
}

TEST(WorksheetContent, aWordWithNoRoomIsLeftOutOfTheBankAndNamedUnderIt) {
  const Worksheet sheet = MakeWorksheet({"ZOO", {"GNU", "HIPPOPOTAMUSES", "EMU", "RHINOCEROSESES"}, 9, false});
  std::vector<std::string> bank;
  for (const BankWord& entry : sheet.bank) bank.push_back(entry.word);
  // GNU was given first, but the bank follows the list's order.
  EXPECT_EQ(bank, (std::vector<std::string>{"EMU", "GNU"}));
  EXPECT_EQ(sheet.LeftOutLine(), "Left out: HIPPOPOTAMUSES, RHINOCEROSESES.");
}

TEST(WorksheetContent, aClassSetHasADifferentBoardAndCodeOnEverySheet) {
  // One reading for the generator and the set: the codes differ all the same.
  engine::Random random(3, 1);
  const std::vector<Worksheet> sheets = MakeClassSet("FRUIT", std::vector<std::string>{"PEAR", "FIG"}, 30, random, 1);
  ASSERT_EQ(sheets.size(), 30U);
  // A set drops duplicates, so 30 entries from 30 sheets mean that no two are alike.
  std::set<std::string> codes;
  std::set<std::string> boards;
  for (const Worksheet& sheet : sheets) {
    codes.insert(sheet.code);
    std::string letters;
    for (const PictureCell& cell : sheet.board.cells) letters += text::Utf8(cell.letter);
    boards.insert(letters);
  }
  EXPECT_EQ(codes.size(), 30U);
  EXPECT_EQ(boards.size(), 30U);
}

// Fills the list box by hand and does not run Form_Load, so the words come from the library and
// the title from the list alone.
class WindowWorksheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* key : {"1", "2", "3"}) fakes.library.Write("FRUIT", key, std::string("FIG") + key);
    form.List2.AddItem("FRUIT");
  }
  // Declared in the order of use: the fakes are built on the store and the form on the fakes'
  // services, and they are destroyed in reverse.
  storage::MemoryProfileStore store;
  testing::FakeServices fakes{store};
  Form1 form{fakes.services()};
};

// Before a game, of the game chosen; during one, of the board on the screen
// first, then new boards of its game.
TEST_F(WindowWorksheetTest, isOfTheChosenGameUntilAGameStartsThenOfItsBoard) {
  EXPECT_FALSE(form.CanMakeWorksheet());
  // With nothing chosen the answer is an empty list, not a sheet without words.
  EXPECT_TRUE(form.Worksheets(1).empty());
  form.List2.SetListIndex(0);
  ASSERT_TRUE(form.CanMakeWorksheet());
  EXPECT_EQ(form.Worksheets(1).at(0).title, "FRUIT");
  form.PracticeMode = 1;
  // Starts the game; from here the first sheet has to repeat its code and board.
  form.List2.Choose(0);
  const std::vector<Worksheet> sheets = form.Worksheets(3);
  ASSERT_EQ(sheets.size(), 3U);
  EXPECT_EQ(sheets[0].code, form.PuzzleCode());
  EXPECT_EQ(sheets[0].board, form.Grid1.Snapshot());
  EXPECT_NE(sheets[1].code, sheets[0].code);
  EXPECT_NE(sheets[2].code, sheets[1].code);
}

}  // namespace
}  // namespace glyphmaze
