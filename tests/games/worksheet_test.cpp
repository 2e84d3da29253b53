/*
 * Makes worksheets from small games with fixed seeds and checks where the words lie, what the
 * options change and what a sheet's code gives back. A game and a seed go through MakeWorksheet
 * into a sheet of board, bank and code; BoardOfCode turns the code into a BoardSource again, and a
 * second MakeWorksheet must give the same letters. SpellFrom reads the board by the key's own
 * words, and Letters flattens a board for comparison. Sets of sheets draw their seeds from an
 * engine::Random that moves on as it is used, so tests that compare two runs start both from the
 * same state.
 */
#include "games/worksheet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <algorithm>

#include "engine/fair_board.h"
#include "engine/puzzle_code.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worksheet_text.h"
#include "text/letters.h"
#include "text/utf8.h"

namespace glyphmaze::games {
namespace {

// Walks the board from the place a bank entry names, in the direction its
// words name, and spells what it finds there.
std::string SpellFrom(const Worksheet& sheet, const BankWord& entry) {
  const std::optional<testing::KeyPlace> place = testing::ReadKeyPlace(entry.where);
  // An unreadable place comes back as a text no bank word equals, so the caller's comparison fails
  // and shows it.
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
      // The direction is what follows the last ", ": a place ending in ", down and right" adds
      // "down and right". The set drops repeats, so the 45 placements of five seeds and nine words
      // must between them show all eight.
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
  // The bank holds the placed words in alphabetical order: GNU comes before EMU in the game and
  // after it here. The two words that found no place turn up in LeftOutLine instead.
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

// Sixteen words, the most a game holds, and all of three letters, so filler letters easily spell
// one of them again. The repeated-word and blocked-word tests below lean on boards this full of
// short words. No directions are given, so the default applies.
const Game kAnimals{"ANIMALS",
                    {"CAT", "DOG", "EMU", "GNU", "YAK", "ELK", "RAT", "BAT", "COW", "PIG", "HEN", "EEL", "APE", "OWL",
                     "FOX", "ANT"}};

std::string Letters(const GridPicture& board) {
  std::string letters;
  for (const PictureCell& cell : board.cells) letters += text::Utf8(cell.letter);
  return letters;
}

const Game kZoo{"ZOO", {"ZEBRA", "EMU", "OKAPI", "GNU"}};

std::vector<std::string> WordsOf(const std::vector<BankWord>& bank, bool secret) {
  std::vector<std::string> words;
  for (const BankWord& entry : bank) {
    if (entry.secret == secret) words.push_back(entry.word);
  }
  return words;
}

// What each option makes of one board: its bank, its lines, and never its board.
TEST(SheetOptions, eachChangesTheSheetsLinesAndBankButNotItsBoard) {
  const Game across{"ZOO", {"ZEBRA", "EMU", "OKAPI", "GNU"}, "across-down"};
  const Game forward{"ZOO", {"ZEBRA", "EMU", "OKAPI", "GNU"}, "forward"};
  const std::vector<std::string> all{"EMU", "GNU", "OKAPI", "ZEBRA"};
  const struct {
    const char* name;
    Game game;
    SheetOptions options;
    std::string title, instructions, secretLine;
    std::vector<std::string> shown;
  } cases[] = {
      {"as today", kZoo, {}, "ZOO", "Find the 4 words. They read across, down, diagonally and backwards.", "", all},
      {"across and down", across, {}, "ZOO", "Find the 4 words. They read across and down.", "", all},
      {"forwards",
       forward,
       {},
       "ZOO",
       "Find the 4 words. They read across, down and diagonally, never backwards.",
       "",
       all},
      {"a title and instructions", kZoo, {"Dinosaurs?", "Circle them."}, "Dinosaurs?", "Circle them.", "", all},
      {"sorted",
       kZoo,
       {.bank = BankOrder::Sorted},
       "ZOO",
       "Find the 4 words. They read across, down, diagonally "
       "and backwards.",
       "",
       all},
      {"hidden", kZoo, {.bank = BankOrder::Hidden}, "ZOO", "Find the 4 hidden words.", "", {}},
      {"hidden with secrets",
       kZoo,
       {.bank = BankOrder::Hidden, .secret = 2},
       "ZOO",
       "Find the 4 hidden words.",
       "",
       {}},
      {"small letters",
       kZoo,
       {.lowercase = true},
       "ZOO",
       "Find the 4 words. They read across, down, diagonally and backwards.",
       "",
       all},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // plain has the same game and seed with default options, so a difference from it can come from
    // the options alone.
    const Worksheet plain = MakeWorksheet({c.game, 99, false});
    const Worksheet sheet = MakeWorksheet({c.game, 99, false}, c.options);
    EXPECT_EQ(sheet.title, c.title);
    EXPECT_EQ(sheet.instructions, c.instructions);
    EXPECT_EQ(sheet.SecretLine(), c.secretLine);
    EXPECT_EQ(sheet.SheetWords(), c.shown);
    // Hidden and secret words go from the sheet's list but stay in the bank: in the "hidden" case
    // SheetWords is empty while the bank still has all four for the key.
    EXPECT_EQ(WordsOf(sheet.bank, false).size() + WordsOf(sheet.bank, true).size(), all.size()) << "the key lists all";
    EXPECT_EQ(sheet.lowercase, c.options.lowercase);
    // The letters match even in the "small letters" case, where the choice travels as a flag and
    // the board itself is left alone. The equal code below means that a code tells nothing of the
    // options.
    EXPECT_EQ(Letters(sheet.board), Letters(plain.board));
    EXPECT_EQ(sheet.code, plain.code);
  }
  const Worksheet one = MakeWorksheet({{"OWL", {"OWL"}}, 1, false});
  EXPECT_EQ(one.instructions, "Find the word. It reads across, down, diagonally or backwards.");
}

// Secret words are drawn with the board's seed: the same board keeps them,
// other boards draw others; they are never more than the words on the board.
TEST(SheetOptions, secretWordsLeaveTheBankTheSameWayForTheSameBoard) {
  std::set<std::vector<std::string>> drawn;
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    const Worksheet sheet = MakeWorksheet({kZoo, seed, false}, {.secret = 2});
    const std::vector<std::string> secret = WordsOf(sheet.bank, true);
    EXPECT_EQ(secret.size(), 2U);
    EXPECT_EQ(WordsOf(MakeWorksheet({kZoo, seed, false}, {.secret = 2}).bank, true), secret);
    EXPECT_EQ(sheet.SheetWords(), WordsOf(sheet.bank, false));
    EXPECT_EQ(sheet.SecretLine(), "and 2 secret words");
    drawn.insert(secret);
  }
  // Four words give six possible pairs, so two of the six seeds may well draw the same one. The
  // check asks no more than that the seed has a say.
  EXPECT_GT(drawn.size(), 1U);
  EXPECT_EQ(MakeWorksheet({kZoo, 1, false}, {.secret = 1}).SecretLine(), "and 1 secret word");
  // Nine asked of four words makes all four secret: the count is cut to what the board holds, and
  // SheetWords has nothing left.
  const Worksheet every = MakeWorksheet({kZoo, 1, false}, {.secret = 9});
  EXPECT_EQ(WordsOf(every.bank, true).size(), 4U);
  EXPECT_TRUE(every.SheetWords().empty());
}

// A tiered set: puzzles boards at each tier, easiest first, each code
// replaying its own tier's board whatever the game's directions.
TEST(SheetOptions, tiersMakeEachTiersBoardsAndTheirCodesReplayThem) {
  Game game = kZoo;
  game.directions = "forward";
  engine::Random random(5, 1);
  // The 2 counts boards for each tier, so three tiers make 6 sheets and i / 2 picks the tier:
  // sheets 0 and 1 belong to the first, 4 and 5 to the last.
  const auto made = MakeSheets({game, std::nullopt, 2, {}, {.tiers = true}}, random, 7);
  ASSERT_TRUE(std::holds_alternative<std::vector<Worksheet>>(made));
  const auto& sheets = std::get<std::vector<Worksheet>>(made);
  ASSERT_EQ(sheets.size(), 6U);
  const char* tiers[] = {"Tier 1 of 3: across and down", "Tier 2 of 3: forwards only",
                         "Tier 3 of 3: all eight directions"};
  const std::set<std::string> steps[] = {{"right", "down"},
                                         {"right", "down", "down and right", "up and right"},
                                         {"right", "left", "down", "up", "down and right", "up and left",
                                          "up and right", "down and left"}};
  std::set<std::string> codes;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sheets[i].tier, tiers[i / 2]);
    codes.insert(sheets[i].code);
    for (const BankWord& entry : sheets[i].bank) {
      // A sheet need not use every direction of its tier, but it must not use one outside it. The
      // tiers win over the "forward" set on the game: the first allows less than that and the
      // third more.
      EXPECT_TRUE(steps[i / 2].contains(entry.where.substr(entry.where.rfind(", ") + 2))) << entry.where;
    }
    // The code is read against kZoo, which lacks the "forward" set on game, so the tier's
    // directions must come from the code itself.
    const auto source = BoardOfCode(kZoo, sheets[i].code);
    ASSERT_TRUE(std::holds_alternative<BoardSource>(source));
    EXPECT_EQ(Letters(MakeWorksheet(std::get<BoardSource>(source)).board), Letters(sheets[i].board));
  }
  EXPECT_EQ(codes.size(), 6U);
}

// A sheet's code makes its sheet again: a new one in the directions it was
// made in, whatever the game's are by then; an old one as it always did.
TEST(WorksheetCode, aSheetsCodeMakesItsBoardAgainAndAnOldCodeItsOldBoard) {
  Game across = kAnimals;
  across.directions = "across-down";
  const Worksheet sheet = MakeWorksheet({across, 4242, false});
  EXPECT_EQ(sheet.code.size(), 19U) << sheet.code;
  for (const char* stored : {"across-down", "all", "forward"}) {
    SCOPED_TRACE(stored);
    Game later = kAnimals;
    later.directions = stored;
    const auto source = BoardOfCode(later, sheet.code);
    ASSERT_TRUE(std::holds_alternative<BoardSource>(source));
    EXPECT_EQ(Letters(MakeWorksheet(std::get<BoardSource>(source)).board), Letters(sheet.board));
    EXPECT_EQ(CodeOf(std::get<BoardSource>(source)), sheet.code);
  }
  const std::string old =
      engine::EncodeCode(engine::CodeOfBoard(engine::kCodeFormat, kAnimals.words, engine::Directions::AllEight, 4242));
  const auto source = BoardOfCode(kAnimals, old);
  ASSERT_TRUE(std::holds_alternative<BoardSource>(source));
  const Worksheet replayed = MakeWorksheet(std::get<BoardSource>(source));
  // The reference board is built straight by the engine, without the worksheet code, so the replay
  // is not measured against itself.
  engine::Board board;
  engine::BuildSeededPuzzle(board, 4242, kAnimals.words, false, engine::Directions::AllEight);
  EXPECT_EQ(Letters(replayed.board), Letters(board.Snapshot()));
  EXPECT_EQ(replayed.code, old);
}

// The answer key's line: the first format's boards of short words repeat
// some, and the key names them; a fair board's key says none does.
TEST(WorksheetCode, theKeySaysEveryWordAppearsOnceOrNamesTheRepeatedOnes) {
  int named = 0;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    const Worksheet fair = MakeWorksheet({kAnimals, seed, false});
    EXPECT_EQ(fair.FairnessLine(), "Every word appears once.");
    const Worksheet old = MakeWorksheet({kAnimals, seed, false, engine::kCodeFormat});
    // An old board may happen to repeat no word, and such seeds are passed over. The count after
    // the loop makes sure that at least one of the ten did repeat, or the line naming the words
    // would go unchecked.
    if (old.repeated.empty()) continue;
    ++named;
    EXPECT_EQ(old.FairnessLine(), "More than once on this board: " + JoinedWords(old.repeated) + ".");
  }
  EXPECT_GT(named, 0);
}

TEST(OwnBlockedWords, lieBesideTheLibraryAndAreReadAsTheShippedListsAre) {
  EXPECT_EQ(OwnBlockedPath("config/glyphmaze/wsearch.ini"), "config/glyphmaze/blocked-words.txt");
  EXPECT_EQ(OwnBlockedPath("wsearch.ini"), "blocked-words.txt");
  testing::TempFolder folder;
  EXPECT_TRUE(ReadOwnBlockedWords(folder / kOwnBlockedFile).empty());
  // The stream is a temporary, closed at the end of the statement, so the text is written out
  // before the next line reads it. It mixes line ends, leading blanks, a comment after a word and
  // an accent; "ab", of two letters, is not among the words expected back.
  std::ofstream(folder / kOwnBlockedFile) << "# ours\r\nSpud\r\n  crème # a comment\n\nab\n";
  EXPECT_EQ(ReadOwnBlockedWords(folder / kOwnBlockedFile), (std::vector<std::string>{"SPUD", "CREME"}));
}

// A class set drops a board that shows one of the player's words through a
// filler letter; the code of a sheet makes the same board without them.
TEST(OwnBlockedWords, noSheetOfAClassSetShowsOneAndTheyNeverChangeACodesBoard) {
  const std::vector<std::string> own{"TAB", "RUG", "SOP", "LID", "KEG", "VAT"};
  const engine::WordSet set = engine::BlockedSet(own);
  // A worksheet keeps a picture of its board, while ShowsThroughFiller takes the board and its
  // puzzle, so both are built again from the code. The player's list is not passed here: equal
  // letters show that a code replays without it.
  const auto shows = [&](const Worksheet& sheet) {
    engine::Board board;
    const auto source = BoardOfCode(kAnimals, sheet.code);
    const engine::Puzzle puzzle = BuildBoard(board, std::get<BoardSource>(source));
    EXPECT_EQ(Letters(board.Snapshot()), Letters(sheet.board));
    return engine::ShowsThroughFiller(board, puzzle, set);
  };
  engine::Random random(8, 1);
  for (const Worksheet& sheet : MakeClassSet(kAnimals, 20, random, 1, own)) EXPECT_FALSE(shows(sheet)) << sheet.code;
  // The same generator start without the list must show a blocked word on at least one sheet;
  // otherwise the loop above would pass even if the list did nothing.
  engine::Random plain(8, 1);
  const std::vector<Worksheet> unchecked = MakeClassSet(kAnimals, 20, plain, 1);
  EXPECT_TRUE(std::any_of(unchecked.begin(), unchecked.end(), shows));
}

// Every run of three letters blocked: no board avoids them, and the seeds
// drawn for one stop at their bound.
TEST(OwnBlockedWords, aListNoBoardAvoidsStillMakesEveryBoardAskedFor) {
  std::vector<std::string> every;
  for (char a = 'A'; a <= 'Z'; ++a) {
    for (char b = 'A'; b <= 'Z'; ++b) {
      for (char c = 'A'; c <= 'Z'; ++c) every.push_back(std::string{a, b, c});
    }
  }
  engine::Random random(5, 1);
  random.TakeReading(1);
  // The copy is taken after the reading and before NewBoardSeed, so both generators start level.
  // Drawing kOwnBlockedSeeds seeds from the copy brings it to where the other should be; one draw
  // more or less would put the next seeds out of step.
  engine::Random counted = random;
  NewBoardSeed(kAnimals, false, random, engine::BlockedSet(every));
  for (int drawn = 0; drawn < kOwnBlockedSeeds; ++drawn) engine::DrawSeed(counted);
  EXPECT_EQ(engine::DrawSeed(random), engine::DrawSeed(counted)) << "the bound's seeds and no more were drawn";
  engine::Random forSheets(5, 1);
  EXPECT_EQ(MakeClassSet(kAnimals, 2, forSheets, 1, every).size(), 2U);
}

}  // namespace
}  // namespace glyphmaze::games
