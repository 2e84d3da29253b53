// The window's worksheets: of the chosen game, or of the board on show.
#include <gtest/gtest.h>

#include <optional>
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

// Game > Print Worksheet... and Save Worksheet as PDF...: the choices asked,
// the sheets of them handed to the printer, and what the player is told.
TEST_F(WindowWorksheetTest, theCommandsAskTheChoicesThenPrintOrSaveTheSheetsAndTellAFailure) {
  using games::WorksheetChoice;
  const struct {
    const char* name;
    bool save;
    std::optional<WorksheetChoice> answer;  // none: the dialog is cancelled
    PrintResult printed;
    bool saved;
    std::size_t sheets;  // handed to the printer; 0: none
    std::string told;
  } cases[] = {
      {"printed", false, WorksheetChoice{true, 2}, PrintResult::Printed, true, 2, ""},
      {"printDialogCancelled", false, WorksheetChoice{true, 1}, PrintResult::Cancelled, true, 1, ""},
      {"printFailed", false, WorksheetChoice{false, 1}, PrintResult::Failed, true, 1,
       "The worksheet could not be printed."},
      {"choicesCancelled", false, std::nullopt, PrintResult::Printed, true, 0, ""},
      {"saved", true, WorksheetChoice{false, 3}, PrintResult::Printed, true, 3, ""},
      {"printSystemSilent", false, WorksheetChoice{true, 1}, PrintResult::NoAnswer, true, 1,
       "The print system did not answer in time, so the worksheet could not be printed. You can save it as a PDF "
       "file instead."},
      {"saveFailed", true, WorksheetChoice{true, 1}, PrintResult::Printed, false, 1,
       "The PDF file sheets.pdf could not be written: No space left on device."},
  };
  form.List2.SetListIndex(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> titles;
    form.AskWorksheet = [&](const std::string& title, WorksheetChoice) {
      titles.push_back(title);
      return c.answer;
    };
    fakes.printer.result = c.printed;
    fakes.printer.saveWorks = c.saved;
    fakes.printer.chosenPath = "sheets.pdf";
    fakes.printer.worksheets.clear();
    fakes.messages.shown.clear();
    c.save ? form.SaveWorksheet() : form.PrintWorksheet();
    EXPECT_EQ(titles, std::vector<std::string>{c.save ? "Save Worksheet as PDF" : "Print Worksheet"});
    ASSERT_EQ(fakes.printer.worksheets.size(), c.sheets == 0 ? 0U : 1U);
    if (c.sheets > 0) {
      EXPECT_EQ(fakes.printer.worksheets[0].sheets.size(), c.sheets);
      EXPECT_EQ(fakes.printer.worksheets[0].withKeys, c.answer->withKey);
      EXPECT_EQ(fakes.printer.worksheets[0].path, c.save ? "sheets.pdf" : "");
      EXPECT_EQ(form.AnswerKeyChosen(), c.answer->withKey) << "the key choice is kept";
    }
    std::vector<std::string> told;
    for (const auto& shown : fakes.messages.shown) told.push_back(shown.text);
    EXPECT_EQ(told, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
  }
}

// The bank, small letters, tiers and secret words chosen are offered the
// next time, from keys of their own in the settings; the title and the
// instructions are for that set alone.
TEST_F(WindowWorksheetTest, theChosenOptionsAreOfferedNextTimeButNotTheTitleOrInstructions) {
  using games::BankOrder;
  using games::SheetOptions;
  using games::WorksheetChoice;
  form.List2.SetListIndex(0);
  std::vector<WorksheetChoice> offered;
  std::optional<WorksheetChoice> answer;
  form.AskWorksheet = [&](const std::string&, WorksheetChoice start) {
    offered.push_back(start);
    return answer;
  };
  const SheetOptions chosen{.title = "Week 3",
                            .instructions = "Circle them.",
                            .bank = BankOrder::Hidden,
                            .lowercase = true,
                            .secret = 2,
                            .tiers = true};
  answer = WorksheetChoice{true, 2, chosen};
  form.PrintWorksheet();
  answer = std::nullopt;
  form.PrintWorksheet();
  ASSERT_EQ(offered.size(), 2U);
  EXPECT_EQ(offered[0].options, SheetOptions{}) << "nothing chosen yet";
  EXPECT_EQ(offered[1].options,
            (SheetOptions{.bank = BankOrder::Hidden, .lowercase = true, .secret = 2, .tiers = true}));
  EXPECT_EQ(offered[1].puzzles, 1);
  const storage::Library& library = fakes.library;
  EXPECT_EQ(library.Setting("SheetBank"), "hidden");
  EXPECT_EQ(library.Setting("SheetLowercase"), "1");
  EXPECT_EQ(library.Setting("SheetTiers"), "1");
  EXPECT_EQ(library.Setting("SheetSecret"), "2");
  EXPECT_NE(library.Setting("Title"), "Week 3") << "the record's game is not the sheet's title";
}

// What another version or a hand wrote there reads as the default, never as
// a bank or count it cannot be.
TEST_F(WindowWorksheetTest, rememberedOptionsOutOfRangeReadAsTheDefault) {
  using games::BankOrder;
  const struct {
    const char* bank;
    const char* secret;
    BankOrder readBank;
    int readSecret;
  } cases[] = {
      {"SORTED", "16", BankOrder::Sorted, 16},
      {"shuffled", "17", BankOrder::Listed, 0},
      {"", "-2", BankOrder::Listed, 0},
      {"hidden", "x", BankOrder::Hidden, 0},
  };
  for (const auto& c : cases) {
    fakes.library.Write("Settings", "SheetBank", c.bank);
    fakes.library.Write("Settings", "SheetSecret", c.secret);
    const games::SheetOptions read = form.SheetOptionsChosen();
    EXPECT_EQ(read.bank, c.readBank) << c.bank;
    EXPECT_EQ(read.secret, c.readSecret) << c.secret;
  }
}

}  // namespace
}  // namespace glyphmaze
