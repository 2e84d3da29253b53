#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/picture.h"
#include "engine/puzzle_code.h"
#include "engine/puzzle.h"
#include "engine/random.h"
#include "engine/word_placement.h"
#include "engine/word_set.h"
#include "games/game.h"

namespace glyphmaze::games {

// What a board is made from: a game, a seed, the practice setting, the
// code format that makes it and the directions it is made in (the game's
// own, unless a code of the fair format says otherwise). It is all a
// worksheet needs; the game's name is the sheet's title.
struct BoardSource {
  Game game;
  std::uint32_t seed = 0;
  bool practice = false;
  std::uint32_t format = engine::kFairCodeFormat;
  std::optional<engine::Directions> directions{};
  engine::Directions Hides() const { return directions.value_or(game.Hides()); }
};

// One word of the bank and where it lies on the board.
struct BankWord {
  std::string word;
  engine::WordPath path;
  std::string where;    // "row 3, column 5, down and left", counted from 1
  bool secret = false;  // on the board and the key, not in the sheet's bank
};

// The content of a worksheet and of its answer key; the platform only lays
// it out. The bank holds exactly the words on the board.
struct Worksheet {
  std::string title;
  std::string instructions;  // the line under the title
  std::string tier;          // "Tier 2 of 3: forwards only"; empty outside a tiered set
  std::string code;
  GridPicture board;
  std::vector<BankWord> bank;         // every word on the board: the key's list, in the bank's order
  bool bankHidden = false;            // the sheet shows no bank
  bool lowercase = false;             // the board's letters and the words shown in small letters
  std::vector<std::string> leftOut;   // in the game's order
  std::vector<std::string> repeated;  // readable more than once, in the bank's order
  // "Left out: EMU, GNU." under the bank; empty when every word is on the board.
  std::string LeftOutLine() const;
  // "Every word appears once." or the words that appear more than once.
  std::string FairnessLine() const;
  // The words the sheet's bank shows: none with the bank hidden, no secret word.
  std::vector<std::string> SheetWords() const;
  // "and 2 secret words" under a shown bank; empty without secret words.
  std::string SecretLine() const;
};

// "A, B, C", control characters shown escaped.
std::string JoinedWords(const std::vector<std::string>& words);

// A title as part of a file name: lower case, a dash for each run of other
// characters than letters and digits, none at the ends.
std::string FileNamePart(const std::string& title);

// "down and left" for a direction code of the placement.
std::string DirectionWords(int direction);

// The (row, column) cells a word of this length covers on path, first letter first.
std::vector<std::pair<int, int>> PathCells(const engine::WordPath& path, int length);

// The code of the board of source, as the window's title and the sheet show it.
std::string CodeOf(const BoardSource& source);

// The board of source, exactly as a game of it plays it.
engine::Puzzle BuildBoard(engine::Board& board, const BoardSource& source);

// How a sheet's bank shows the words: in the word list's order, in
// alphabetical order, or not at all (the key always lists them).
enum class BankOrder { Listed, Sorted, Hidden };

// The bank orders by the names the library's settings and the command line
// give them: "listed", "sorted", "hidden".
std::optional<BankOrder> BankOrderNamed(std::string_view name);
std::string_view BankOrderName(BankOrder order);

// What a teacher may choose of the sheets beside their number.
struct SheetOptions {
  std::string title{};         // empty: the game's name
  std::string instructions{};  // empty: a line of our own that fits the board's directions
  BankOrder bank = BankOrder::Listed;
  bool lowercase = false;  // the board's letters and the bank in small letters
  int secret = 0;          // placed words left out of the bank, chosen with the board's seed
  // With puzzles N: N boards at each of three tiers of the words (across
  // and down; forwards; all eight directions) instead of the game's own.
  bool tiers = false;
  bool operator==(const SheetOptions&) const = default;
};

// The sheet of the board of source, built exactly as a game of it plays
// it, with what options ask of its title, instructions and bank (tiers
// aside: they are MakeSheets' own).
Worksheet MakeWorksheet(const BoardSource& source, const SheetOptions& options = {});

// The directions of each tier of a tiered set, easiest first.
inline constexpr engine::Directions kTiers[] = {engine::Directions::AcrossAndDown, engine::Directions::Forwards,
                                                engine::Directions::AllEight};

// The player's own blocked words: the file "blocked-words.txt" beside the
// library file, one word a line as the shipped lists are written; none when
// path is empty, or the file is missing or cannot be read. They never change the board of a code.
inline constexpr const char* kOwnBlockedFile = "blocked-words.txt";
std::string OwnBlockedPath(std::string_view libraryPath);
std::vector<std::string> ReadOwnBlockedWords(const std::string& path);

// How many seeds a new board is drawn from at most while its board shows one
// of the player's own blocked words through a filler letter.
inline constexpr int kOwnBlockedSeeds = 32;

// The seed of a new board of game in the fair format: drawn from random
// (engine::DrawSeed), drawn again while the board shows a word of own (an
// engine::BlockedSet) through a filler letter, up to kOwnBlockedSeeds
// seeds; the last one then.
std::uint32_t NewBoardSeed(const Game& game, bool practice, engine::Random& random, const engine::WordSet& own);

// count sheets of one game, each a board of its own with a code of its own,
// none showing a word of own through a filler letter (as NewBoardSeed).
// The seeds are drawn from random, which takes the clock's reading ticks first.
std::vector<Worksheet> MakeClassSet(const Game& game, int count, engine::Random& random, std::uint64_t ticks,
                                    std::span<const std::string> own = {});

// What the player chose for a class set: whether the answer keys come
// after the sheets, how many different puzzles it holds, and the options.
struct WorksheetChoice {
  bool withKey = true;
  int puzzles = 1;
  SheetOptions options{};
  bool operator==(const WorksheetChoice&) const = default;
};

// What a class set is asked of: a game, and the board to put first (the
// board on show, or a puzzle code's), then new boards up to puzzles in all.
struct SheetRequest {
  Game game;
  std::optional<BoardSource> first{};
  int puzzles = 1;
  std::vector<std::string> ownBlocked{};  // ReadOwnBlockedWords
  SheetOptions options{};
};

// The sheets asked for, each board with a code of its own, or why there are
// none, told as the player is told it: a game of no word that can be hidden
// makes no sheet, since a bank of nothing would be handed out. No puzzle
// asked for makes none, and no refusal.
std::variant<std::vector<Worksheet>, std::string> MakeSheets(const SheetRequest& request, engine::Random& random,
                                                             std::uint64_t ticks);

// The board a code read for game makes: a code of the first format in the
// game's directions, as it was made then, a later one in those it carries.
BoardSource SourceOfCode(const Game& game, const engine::PuzzleCode& code, bool practice);

// The board of a puzzle code of game, or why the code gives none ("<code>:
// <what is wrong>").
std::variant<BoardSource, std::string> BoardOfCode(const Game& game, std::string_view code);

// "glyphmaze-<game>-<code>.pdf" for the first of a set of sheets.
std::string WorksheetFileName(const Worksheet& sheet);

}  // namespace glyphmaze::games
