/*
 * Turns a game and a seed into finished puzzle sheets: the lettered board, its word bank, the
 * lines printed around them and the code that names the board. A BoardSource passes through
 * PuzzleCodeOf both to build the board and to write its code, so the two agree; MakeWorksheet then
 * gathers the rest. Sets of sheets draw their seeds through SeedLike from one random source, which
 * takes its reading before the first draw, and a set of codes keeps two sheets from sharing one.
 * BoardOfCode goes the other way, from a typed code back to a source that gives its board.
 */
#include "games/worksheet.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/board.h"
#include "engine/fair_board.h"
#include "engine/puzzle.h"
#include "engine/puzzle_code.h"
#include "engine/word_set.h"
#include "files/files.h"
#include "text/letters.h"
#include "text/messages.h"
#include "text/utf8.h"

namespace glyphmaze::games {

std::string JoinedWords(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + text::Printable(word);
  return joined;
}

std::string Worksheet::LeftOutLine() const {
  return leftOut.empty() ? "" : text::Message(text::Msg::WorksheetLeftOut, {JoinedWords(leftOut)});
}

std::string Worksheet::FairnessLine() const {
  if (repeated.empty()) return text::Message(text::Msg::WorksheetEveryWordOnce);
  return text::Message(text::Msg::WorksheetWordsRepeated, {JoinedWords(repeated)});
}

// Empty for a hidden bank, and without the secret words otherwise: SecretLine tells only how many
// of those there are.
std::vector<std::string> Worksheet::SheetWords() const {
  std::vector<std::string> words;
  for (const BankWord& entry : bank) {
    if (!bankHidden && !entry.secret) words.push_back(entry.word);
  }
  return words;
}

namespace {

// Read in both directions, by BankOrderNamed and BankOrderName, so a new order needs just one row
// here. Names match exactly, letter case included; an order without a row would be named by the
// empty text.
constexpr std::pair<std::string_view, BankOrder> kBankOrderNames[] = {{"listed", BankOrder::Listed},
                                                                      {"sorted", BankOrder::Sorted},
                                                                      {"hidden", BankOrder::Hidden}};

}  // namespace

std::optional<BankOrder> BankOrderNamed(std::string_view name) {
  for (const auto& [named, order] : kBankOrderNames) {
    if (named == name) return order;
  }
  return std::nullopt;
}

std::string_view BankOrderName(BankOrder order) {
  for (const auto& [name, named] : kBankOrderNames) {
    if (named == order) return name;
  }
  return {};
}

std::string Worksheet::SecretLine() const {
  const auto secret = std::count_if(bank.begin(), bank.end(), [](const BankWord& entry) { return entry.secret; });
  if (bankHidden || secret == 0) return "";
  if (secret == 1) return text::Message(text::Msg::AndSecretWord);
  return text::Message(text::Msg::AndSecretWords, {std::to_string(secret)});
}

// Letters are folded and made small, digits stay, and a run of anything else becomes one hyphen,
// never at either end: "Sea Life: 2" gives "sea-life-2". A title with no letter or digit to keep
// gives the empty text, which WorksheetFileName allows for.
std::string FileNamePart(const std::string& title) {
  std::string name;
  for (const char32_t c : text::Characters(title)) {
    const std::string_view letters = text::FoldLatin(c);
    if (!letters.empty() || (c >= '0' && c <= '9')) {
      for (const char l : letters.empty() ? std::string(1, static_cast<char>(c)) : std::string(letters)) {
        // std::tolower is defined only for values an unsigned char can hold (and EOF), hence the
        // cast from a char that may be negative.
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(l)));
      }
    } else if (!name.empty() && name.back() != '-') {
      name += '-';
    }
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  return name;
}

std::string DirectionWords(int direction) {
  using text::Msg;
  // In the order of engine::kDirections, since a path's direction is the index into both tables;
  // reordering one alone would make the answers name the wrong way.
  static constexpr Msg kWords[] = {Msg::DirectionRight,   Msg::DirectionLeft,      Msg::DirectionDown,
                                   Msg::DirectionUp,      Msg::DirectionDownRight, Msg::DirectionUpLeft,
                                   Msg::DirectionUpRight, Msg::DirectionDownLeft};
  return direction >= 0 && direction < 8 ? text::Message(kWords[direction]) : "";
}

// The first letter lies one step from the anchor.
std::vector<std::pair<int, int>> PathCells(const engine::WordPath& path, int length) {
  const engine::Direction d = engine::kDirections[static_cast<std::size_t>(path.direction)];
  std::vector<std::pair<int, int>> cells;
  // Counts from 1 because the anchor itself holds no letter of the word. From anchor (3, 4) with a
  // step of one column right, a length of 3 gives (3, 5), (3, 6) and (3, 7).
  for (int i = 1; i <= length; ++i) cells.emplace_back(path.startRow + i * d.rowStep, path.startCol + i * d.colStep);
  return cells;
}

namespace {

engine::PuzzleCode PuzzleCodeOf(const BoardSource& source) {
  // CodeOf and BuildBoard both come here; were either to put its code together differently, a
  // sheet's code would lead to another board. The practice setting is no part of the code, so
  // BuildBoard hands it over separately.
  return engine::CodeOfBoard(source.format, source.game.words, source.Hides(), source.seed);
}

}  // namespace

std::string CodeOf(const BoardSource& source) { return engine::EncodeCode(PuzzleCodeOf(source)); }

engine::Puzzle BuildBoard(engine::Board& board, const BoardSource& source) {
  return engine::BuildCodePuzzle(board, PuzzleCodeOf(source), source.game.words, source.practice);
}

namespace {

// The line under the title that fits the board's directions and its bank.
std::string InstructionsFor(engine::Directions directions, bool hidden, std::size_t words) {
  using text::Msg;
  const bool one = words == 1;
  Msg msg = one ? Msg::FindWordAllEight : Msg::FindWordsAllEight;
  // A hidden bank decides the message whatever the directions are, so its sheet does not tell them
  // in this line.
  if (hidden) {
    msg = one ? Msg::FindHiddenWord : Msg::FindHiddenWords;
  } else if (directions == engine::Directions::Forwards) {
    msg = one ? Msg::FindWordForwards : Msg::FindWordsForwards;
  } else if (directions == engine::Directions::AcrossAndDown) {
    msg = one ? Msg::FindWordAcrossAndDown : Msg::FindWordsAcrossAndDown;
  }
  return text::Message(msg, {std::to_string(words)});
}

// count words of the bank marked secret, drawn with the board's seed so that
// a sheet made again from its code keeps the same secrets.
void MarkSecrets(std::vector<BankWord>& bank, int count, std::uint32_t seed) {
  std::vector<std::size_t> order(bank.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  engine::Random random(seed, 0);
  // The count is raised to 0 before the cast, as a negative one would turn into a huge size and
  // mark every word. For a bank of 5, a count of 8 marks 5 and a count of -1 none.
  const std::size_t marked = std::min(order.size(), static_cast<std::size_t>(std::max(0, count)));
  for (std::size_t i = 0; i < marked; ++i) {
    // A shuffle stopped after the marked places: each pick comes from the positions not picked
    // yet, so no word is drawn twice. With 5 words the first pick is among 5, the second among 4.
    std::swap(order[i], order[i + static_cast<std::size_t>(random.NextBelow(static_cast<int>(order.size() - i)))]);
    bank[order[i]].secret = true;
  }
}

// inPlay and paths run in parallel: i must index the same word in both.
void AddToBank(Worksheet& sheet, const engine::Puzzle& puzzle, std::size_t i) {
  const engine::WordPath& path = puzzle.paths[i];
  // The cell of the word's first letter, not the anchor. Cells count from 0 and the text from 1,
  // so cell (0, 4) is told as 1 and 5.
  const auto first = PathCells(path, 1).front();
  sheet.bank.push_back(
      {puzzle.inPlay[i], path,
       text::Message(text::Msg::WordPlace, {std::to_string(first.first + 1), std::to_string(first.second + 1),
                                            DirectionWords(path.direction)})});
  const auto& repeated = puzzle.repeated;
  // A word can stand in the bank more than once; the second search keeps it from being named twice
  // in FairnessLine.
  if (std::find(repeated.begin(), repeated.end(), puzzle.inPlay[i]) != repeated.end() &&
      std::find(sheet.repeated.begin(), sheet.repeated.end(), puzzle.inPlay[i]) == sheet.repeated.end()) {
    sheet.repeated.push_back(puzzle.inPlay[i]);
  }
}

}  // namespace

Worksheet MakeWorksheet(const BoardSource& source, const SheetOptions& options) {
  engine::Board board;
  const Game& game = source.game;
  const engine::Puzzle puzzle = BuildBoard(board, source);
  Worksheet sheet;
  sheet.title = options.title.empty() ? game.name : options.title;
  sheet.code = CodeOf(source);
  sheet.board = board.Snapshot();
  sheet.leftOut = puzzle.leftOut;
  sheet.bankHidden = options.bank == BankOrder::Hidden;
  sheet.lowercase = options.lowercase;
  // The word list's own order, so sheet and window agree; equal words come
  // in the order they were placed. The list is alphabetical, so a sorted
  // bank is this one too.
  std::vector<std::size_t> order(puzzle.inPlay.size());
  // Positions are sorted rather than the words, so that each word keeps its path.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return text::AlphabeticallyBefore(puzzle.inPlay[a], puzzle.inPlay[b]);
  });
  for (const std::size_t i : order) AddToBank(sheet, puzzle, i);
  // Must follow the filling of the bank: the secrets are drawn as positions in it, so another
  // order of the bank would make other words secret for the same seed.
  MarkSecrets(sheet.bank, options.secret, source.seed);
  // The number given is of the whole bank, secret words included, as those are to be found too.
  sheet.instructions = !options.instructions.empty()
                           ? options.instructions
                           : InstructionsFor(source.Hides(), sheet.bankHidden, sheet.bank.size());
  return sheet;
}

// The slash stays with the folder, so "a/b/x" gives "a/b/" and the file's name. A path without a
// slash gives the bare name, which is relative to the current directory.
std::string OwnBlockedPath(std::string_view libraryPath) {
  const std::size_t slash = libraryPath.rfind('/');
  const std::string folder(slash == std::string_view::npos ? "" : libraryPath.substr(0, slash + 1));
  return folder + kOwnBlockedFile;
}

std::vector<std::string> ReadOwnBlockedWords(const std::string& path) {
  // A list of words far longer than anyone writes is no list of words.
  constexpr std::size_t kMostBytes = 1 << 20;
  files::Bytes bytes;
  // A file that cannot be loaded counts as one that blocks no words.
  if (files::LoadFile(path, kMostBytes, bytes) != 0) return {};
  return engine::BlockedWordsOf(bytes);
}

namespace {

// A seed for a board like base (its game, practice setting and directions),
// as NewBoardSeed draws it.
std::uint32_t SeedLike(BoardSource base, engine::Random& random, const engine::WordSet& own) {
  base.seed = engine::DrawSeed(random);
  // With no words of one's own the first seed is taken and no board is built. Otherwise the number
  // of draws is bounded: were kOwnBlockedSeeds 3, the first two seeds would be tried on a board
  // and the third returned untried.
  for (int tried = 1; tried < kOwnBlockedSeeds && !own.Empty(); ++tried, base.seed = engine::DrawSeed(random)) {
    engine::Board board;
    const engine::Puzzle puzzle = BuildBoard(board, base);
    if (!engine::ShowsThroughFiller(board, puzzle, own)) break;
  }
  return base.seed;
}

// count new sheets like base, each of a seed not in seeds (which gains them).
void AddSheetsLike(std::vector<Worksheet>& sheets, BoardSource base, const SheetOptions& options, int count,
                   std::set<std::string>& codes, engine::Random& random, const engine::WordSet& own) {
  for (int made = 0; made < count;) {
    base.seed = SeedLike(base, random, own);
    // The set belongs to the caller, so codes of earlier calls count as taken too. A repeat does
    // not advance made; another seed is drawn instead.
    if (!codes.insert(CodeOf(base)).second) continue;  // each sheet a code of its own
    sheets.push_back(MakeWorksheet(base, options));
    ++made;
  }
}

std::string TierLine(engine::Directions directions) {
  using text::Msg;
  switch (directions) {
    case engine::Directions::AcrossAndDown: return text::Message(Msg::TierAcrossAndDown);
    case engine::Directions::Forwards: return text::Message(Msg::TierForwards);
    case engine::Directions::AllEight: break;
  }
  return text::Message(Msg::TierAllEight);
}

}  // namespace

std::uint32_t NewBoardSeed(const Game& game, bool practice, engine::Random& random, const engine::WordSet& own) {
  // The 0 only fills the seed's place, as SeedLike draws over it.
  return SeedLike({game, 0, practice}, random, own);
}

std::vector<Worksheet> MakeClassSet(const Game& game, int count, engine::Random& random, std::uint64_t ticks,
                                    std::span<const std::string> own) {
  std::vector<Worksheet> sheets;
  std::set<std::string> codes;
  // Comes before any sheet is made, since a later reading could not bear on seeds already drawn.
  random.TakeReading(ticks);
  AddSheetsLike(sheets, {game}, {}, count, codes, random, engine::BlockedSet(own));
  return sheets;
}

std::variant<std::vector<Worksheet>, std::string> MakeSheets(const SheetRequest& request, engine::Random& random,
                                                             std::uint64_t ticks) {
  std::vector<Worksheet> sheets;
  // Asking for no puzzles gives an empty set, not a refusal; the check for empty sheets at the end
  // would otherwise answer with its message.
  if (request.puzzles < 1) return sheets;
  const engine::WordSet own = engine::BlockedSet(request.ownBlocked);
  std::set<std::string> codes;
  random.TakeReading(ticks);
  if (request.options.tiers) {
    for (const engine::Directions tier : kTiers) {
      // Marks where this tier's sheets begin, so that the line below labels them and leaves
      // earlier tiers alone.
      const std::size_t from = sheets.size();
      // The format is named because SourceOfCode reads a kCodeFormat code with the game's own
      // directions, which would lose the tier's.
      AddSheetsLike(sheets, {request.game, 0, false, engine::kFairCodeFormat, tier}, request.options, request.puzzles,
                    codes, random, own);
      for (std::size_t i = from; i < sheets.size(); ++i) sheets[i].tier = TierLine(tier);
    }
  } else {
    int count = request.puzzles;
    if (request.first) {
      sheets.push_back(MakeWorksheet(*request.first, request.options));
      // The given board counts towards the number asked for, and its code is taken so that no new
      // sheet repeats it: 5 puzzles are this one and 4 new.
      codes.insert(sheets.back().code);
      --count;
    }
    AddSheetsLike(sheets, {request.game}, request.options, count, codes, random, own);
  }
  if (sheets.empty() || sheets.front().bank.empty()) {
    return text::Message(text::Msg::NoWorksheetToMake, {request.game.name});
  }
  return sheets;
}

std::variant<BoardSource, std::string> BoardOfCode(const Game& game, std::string_view code) {
  const auto decoded = engine::CodeForWords(code, game.words, game.Hides());
  // The code is checked against this game's words and directions; a refusal comes back as text to
  // show, with the code echoed in it.
  if (const auto* error = std::get_if<engine::CodeError>(&decoded)) {
    return text::Message(text::Msg::CodeRefused, {text::Echoed(code), engine::CodeErrorText(*error)});
  }
  return SourceOfCode(game, std::get<engine::PuzzleCode>(decoded), false);
}

BoardSource SourceOfCode(const Game& game, const engine::PuzzleCode& code, bool practice) {
  // Codes of kCodeFormat take their directions from the game, those of other formats bring their
  // own.
  const engine::Directions directions = code.format == engine::kCodeFormat ? game.Hides() : code.directions;
  return BoardSource{game, code.seed, practice, code.format, directions};
}

std::string WorksheetFileName(const Worksheet& sheet) {
  const std::string game = FileNamePart(sheet.title);
  // The hyphen after the title goes in only with a title, so a title that gives no letters leaves
  // "glyphmaze-", the code and ".pdf".
  return "glyphmaze-" + (game.empty() ? "" : game + "-") + sheet.code + ".pdf";
}

}  // namespace glyphmaze::games
