// The window's worksheets: of the chosen game, or of the board on show.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "play/form1.h"
#include "tests/support/fakes.h"
#include "tests/support/memory_profile_store.h"

namespace glyphmaze {
namespace {

using games::Worksheet;

std::vector<Worksheet> Made(std::variant<std::vector<Worksheet>, std::string> sheets) {
  if (std::holds_alternative<std::string>(sheets)) return {};
  return std::get<std::vector<Worksheet>>(std::move(sheets));
}

class WindowWorksheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* key : {"1", "2", "3"}) fakes.library.Write("FRUIT", key, std::string("FIG") + key);
    form.List2.AddItem("FRUIT");
  }
  storage::MemoryProfileStore store;
  testing::FakeServices fakes{store};
  Form1 form{fakes.services()};
};

// Before a game, of the game chosen; during one, of the board on the screen
// first, then new boards of its game.
TEST_F(WindowWorksheetTest, isOfTheChosenGameUntilAGameStartsThenOfItsBoard) {
  EXPECT_FALSE(form.CanMakeWorksheet());
  EXPECT_TRUE(Made(form.Worksheets(1)).empty());
  form.List2.SetListIndex(0);
  ASSERT_TRUE(form.CanMakeWorksheet());
  EXPECT_EQ(Made(form.Worksheets(1)).at(0).title, "FRUIT");
  form.PracticeMode = 1;
  form.List2.Choose(0);
  const std::vector<Worksheet> sheets = Made(form.Worksheets(3));
  ASSERT_EQ(sheets.size(), 3U);
  EXPECT_EQ(sheets[0].code, form.PuzzleCode());
  EXPECT_EQ(sheets[0].board, form.Grid1.Snapshot());
  EXPECT_NE(sheets[1].code, sheets[0].code);
  EXPECT_NE(sheets[2].code, sheets[1].code);
}

}  // namespace
}  // namespace glyphmaze
