// The worksheet's options on the command line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace glyphmaze::app {
namespace {

using Action = CommandLine::Action;
using Args = std::vector<std::string>;

// The sheets' options, read into the line's SheetOptions, or why one is refused.
struct SheetCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  Args options;  // after --worksheet F --output f.pdf
  // A refused row leaves this at {}, because the test compares it only when error is empty.
  games::SheetOptions sheet;
  // Empty when the line is to be accepted; the expected action is worked out from this too.
  std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in SheetCase's namespace; a
// failure then shows the row's name instead of its bytes.
void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

class SheetOptionsTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetOptionsTest, reachTheSheetOptionsOrAreRefused) {
  const SheetCase& c = GetParam();
  Args args{"--worksheet", "F", "--output", "f.pdf"};
  // The row's options follow a complete worksheet line, so a refusal comes from them.
  args.insert(args.end(), c.options.begin(), c.options.end());
  const CommandLine line = ParseCommandLine(args);
  EXPECT_EQ(line.error, c.error);
  EXPECT_EQ(line.action, c.error.empty() ? Action::Worksheet : Action::Refuse);
  if (c.error.empty()) {
    EXPECT_EQ(line.sheet, c.sheet);
  }
}

using games::BankOrder;

// Values come in both spellings, as in --bank listed and --bank=sorted. The rows for --secret
// stand at the edges of 1 to 16: 16 is accepted, 0 and 17 are refused. A missing number and a
// wrong one have different messages.
const SheetCase kSheetCases[] = {
    {"noneIsTheGamesOwnSheet", {}, {}, ""},
    {"titleAndInstructions",
     {"--title", "Dinosaurs, week 3", "--instructions=Circle every word."},
     {.title = "Dinosaurs, week 3", .instructions = "Circle every word."},
     ""},
    {"bankListed", {"--bank", "listed"}, {.bank = BankOrder::Listed}, ""},
    {"bankSorted", {"--bank=sorted"}, {.bank = BankOrder::Sorted}, ""},
    {"bankHidden", {"--bank", "hidden"}, {.bank = BankOrder::Hidden}, ""},
    {"bankInCapitals", {"--bank", "SORTED"}, {}, "--bank needs listed, sorted or hidden"},
    {"bankOfNothing", {"--bank="}, {}, "--bank needs listed, sorted or hidden"},
    {"lowercaseAndTiersWithCopies",
     {"--lowercase", "--tiers", "--copies", "10"},
     {.lowercase = true, .tiers = true},
     ""},
    {"secretWords", {"--secret", "2"}, {.secret = 2}, ""},
    {"secretAllSixteen", {"--secret=16"}, {.secret = 16}, ""},
    {"secretNone", {"--secret", "0"}, {}, "--secret needs a number from 1 to 16"},
    {"secretTooMany", {"--secret", "17"}, {}, "--secret needs a number from 1 to 16"},
    {"secretNotANumber", {"--secret", "two"}, {}, "--secret needs a number from 1 to 16"},
    {"secretWithoutItsNumber", {"--secret"}, {}, "--secret needs a number"},
    {"titleEmpty", {"--title="}, {}, "--title needs a text"},
    {"titleTwice", {"--title", "A", "--title", "B"}, {}, "--title given twice"},
    {"tiersOfACode", {"--tiers", "--code", "K7P2-MQX9-4DW3"}, {}, "--tiers and --code cannot go together"},
    {"allIsForTheImport", {"--all"}, {}, "--all goes only with --import"},
};

INSTANTIATE_TEST_SUITE_P(Arguments, SheetOptionsTest, ::testing::ValuesIn(kSheetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each sheet option alone, without --worksheet, is refused by its name.
TEST(SheetOptionsAlone, areRefusedWithoutAWorksheet) {
  // Each list begins with the option itself, so front() supplies both the failure note and the
  // start of the expected message. Options that take a value get one, so the refusal is about the
  // missing --worksheet.
  for (const Args& args : {Args{"--title", "T"}, Args{"--instructions", "I"}, Args{"--bank", "sorted"},
                           Args{"--lowercase"}, Args{"--tiers"}, Args{"--secret", "2"}}) {
    const CommandLine line = ParseCommandLine(args);
    EXPECT_EQ(line.action, Action::Refuse) << args.front();
    EXPECT_EQ(line.error, args.front() + " goes only with --worksheet");
  }
}

}  // namespace
}  // namespace glyphmaze::app
