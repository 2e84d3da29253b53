// What --import prints: each line one message, the one-game and one-word
// messages chosen by the count.
#include "games/import_report.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace glyphmaze::games {
namespace {

using Lines = std::vector<std::string>;

// One row of the table. The fields between name and expected are copied into an ImportResult, and
// expected holds the whole report in order. The name ends up in the test's own name, so it must be
// unique and made of letters, digits or underscores.
struct ReportCase {
  const char* name;
  Lines added;
  std::vector<std::size_t> wordCounts;
  std::vector<std::pair<Skip, std::string>> skipped;
  std::vector<ChangedWord> changed;
  Lines expected;
};

class ImportReport : public ::testing::TestWithParam<ReportCase> {};

// Only four fields of the result are filled from the row. The renamed games and unkept values stay
// at their defaults here and have a test of their own below.
TEST_P(ImportReport, tellsEachCountInTheMessageOfOneOrOfMany) {
  const ReportCase& c = GetParam();
  ImportResult result;
  result.added = c.added;
  result.wordCounts = c.wordCounts;
  result.skipped = c.skipped;
  result.changed = c.changed;
  // The lists are compared whole, so an extra, missing or reordered line fails as well as a wrong
  // text.
  EXPECT_EQ(ImportedLines(result, "lib.ini"), c.expected);
}

// Counts pair with names by position: {0, 12} against ZOO, FARM, SEA gives 0 words, 12 words and
// no count for SEA. Skips are gathered by reason, so five of them make three lines. Blank names
// are counted but not shown, and the line for a full list carries no count. A changed word with an
// empty third field was left out, and its fourth field gives the reason.
INSTANTIATE_TEST_SUITE_P(
    Games, ImportReport,
    ::testing::Values(ReportCase{"noGameAdded", {}, {}, {}, {}, {"Added 0 games to lib.ini."}},
                      ReportCase{"oneGameOfOneWord", {"ZOO"}, {1}, {}, {}, {"Added 1 game to lib.ini: ZOO (1 word)."}},
                      // A game without its count (a count list shorter than the names) shows its name alone.
                      ReportCase{"gamesOfManyWordsAndOfNone",
                                 {"ZOO", "FARM", "SEA"},
                                 {0, 12},
                                 {},
                                 {},
                                 {"Added 3 games to lib.ini: ZOO (0 words), FARM (12 words), SEA."}},
                      ReportCase{"skippedMany",
                                 {},
                                 {},
                                 {{Skip::AlreadyListed, "A"},
                                  {Skip::AlreadyListed, "B"},
                                  {Skip::Blank, ""},
                                  {Skip::Blank, ""},
                                  {Skip::ListFull, "C"}},
                                 {},
                                 {"Added 0 games to lib.ini.", "Skipped 2 games already listed: A, B.",
                                  "Skipped 2 games with a blank name.", "Not added, the games list is full: C."}},
                      ReportCase{"wordsChanged",
                                 {"ZOO"},
                                 {},
                                 {},
                                 {{"ZOO", "emu", "EMU", ""}, {"ZOO", "42", "", "it has no letters"}},
                                 {"Added 1 game to lib.ini: ZOO.", "Stored \"emu\" of ZOO as EMU.",
                                  "Left out: \"42\" of ZOO: it has no letters."}}),
    [](const auto& info) { return info.param.name; });

// The escape byte at the end of BEES must come out as the four visible characters \x1B, so that a
// name from a file cannot send control codes to the terminal. The reasons are passed through from
// the result as they stand.
TEST(ImportReport, tellsAGameAddedUnderAnotherNameAndOneWhoseValueCannotBeKept) {
  ImportResult result;
  result.added = {"GAMES LIST"};
  result.renamed = {{"GAMES", "GAMES LIST", "the library file keeps its list of games under that name"}};
  result.unkept = {{"BEES\x1B", "Directions", "it holds a line break or a NUL"}};
  EXPECT_EQ(ImportedLines(result, "lib.ini"),
            (Lines{"Added 1 game to lib.ini: GAMES LIST.",
                   "Added GAMES as GAMES LIST: the library file keeps its list of games under that name.",
                   "Skipped BEES\\x1B: its key Directions cannot be kept: it holds a line break or a NUL."}));
}

// Added and skipped games share one line per kind, while changed words take a line each. With 150
// of each that makes 1 + 1 + 100 lines and one closing line for the other 50, 103 in all.
TEST(ImportReport, namesTheFirstHundredOfEachKindAndCountsTheRest) {
  ImportResult result;
  for (int i = 1; i <= 150; ++i) {
    const std::string name = "G" + std::to_string(i);
    result.added.push_back(name);
    result.wordCounts.push_back(1);
    result.skipped.emplace_back(Skip::AlreadyListed, name);
    result.changed.push_back({name, "a1", "A", ""});
  }
  const Lines lines = ImportedLines(result, "lib.ini");
  // This has to stop the test on failure, since the checks below index up to lines[102].
  ASSERT_EQ(lines.size(), 103U);
  EXPECT_TRUE(lines[0].starts_with("Added 150 games to lib.ini: G1 (1 word), G2 (1 word), ")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with(", G100 (1 word) and 50 more.")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(", G100 and 50 more.")) << lines[1];
  EXPECT_EQ(lines[102], "...and 50 more words stored otherwise.");
}

}  // namespace
}  // namespace glyphmaze::games
