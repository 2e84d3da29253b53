#include "games/worksheet.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <algorithm>

#include "tests/support/worksheet_text.h"
#include "text/letters.h"
#include "text/utf8.h"

namespace glyphmaze::games {
namespace {

// Walks the board from the place a bank entry names, in the direction its
// words name, and spells what it finds there.
std::string SpellFrom(const Worksheet& sheet, const BankWord& entry) {
  const std::optional<testing::KeyPlace> place = testing::ReadKeyPlace(entry.where);
  if (!place) return "unreadable: " + entry.where;
  return testing::SpellAt(*place, entry.word.size(), [&](int row, int col) { return sheet.board.At(row, col).letter; });
}

TEST(WorksheetContent, eachBankWordLiesWhereTheKeySaysInTheWordListsOrder) {
  const std::vector<std::string> words{"PEAR", "APPLE", "MANGO", "FIG", "KIWI", "LEMON", "LIME", "DATE", "PLUM"};
  std::set<std::string> directions;
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    const Worksheet sheet = MakeWorksheet({{"FRUIT", words}, seed, false});
    EXPECT_EQ(sheet.title, "FRUIT");
    std::vector<std::string> sorted = words;
    std::stable_sort(sorted.begin(), sorted.end(), text::AlphabeticallyBefore);
    std::vector<std::string> bank;
    for (const BankWord& entry : sheet.bank) {
      bank.push_back(entry.word);
      EXPECT_EQ(SpellFrom(sheet, entry), entry.word) << entry.where;
      directions.insert(entry.where.substr(entry.where.rfind(", ") + 2));
    }
    EXPECT_EQ(bank, sorted);
    EXPECT_EQ(sheet.LeftOutLine(), "");
  }
  EXPECT_EQ(directions.size(), 8U) << "every direction's words were checked";
}

TEST(WorksheetContent, aWordWithNoRoomIsLeftOutOfTheBankAndNamedUnderIt) {
  const Worksheet sheet = MakeWorksheet({{"ZOO", {"GNU", "HIPPOPOTAMUSES", "EMU", "RHINOCEROSESES"}}, 9, false});
  std::vector<std::string> bank;
  for (const BankWord& entry : sheet.bank) bank.push_back(entry.word);
  EXPECT_EQ(bank, (std::vector<std::string>{"EMU", "GNU"}));
  EXPECT_EQ(sheet.LeftOutLine(), "Left out: HIPPOPOTAMUSES, RHINOCEROSESES.");
}

TEST(WorksheetContent, aClassSetHasADifferentBoardAndCodeOnEverySheet) {
  // One reading for the generator and the set: the codes differ all the same.
  engine::Random random(3, 1);
  const std::vector<Worksheet> sheets = MakeClassSet({"FRUIT", {"PEAR", "FIG"}}, 30, random, 1);
  ASSERT_EQ(sheets.size(), 30U);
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

}  // namespace
}  // namespace glyphmaze::games
