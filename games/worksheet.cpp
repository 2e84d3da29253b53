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

std::string FileNamePart(const std::string& title) {
  std::string name;
  for (const char32_t c : text::Characters(title)) {
    const std::string_view letters = text::FoldLatin(c);
    if (!letters.empty() || (c >= '0' && c <= '9')) {
      for (const char l : letters.empty() ? std::string(1, static_cast<char>(c)) : std::string(letters)) {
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
  static constexpr Msg kWords[] = {Msg::DirectionRight,   Msg::DirectionLeft,      Msg::DirectionDown,
                                   Msg::DirectionUp,      Msg::DirectionDownRight, Msg::DirectionUpLeft,
                                   Msg::DirectionUpRight, Msg::DirectionDownLeft};
  return direction >= 0 && direction < 8 ? text::Message(kWords[direction]) : "";
}

// The first letter lies one step from the anchor.
std::vector<std::pair<int, int>> PathCells(const engine::WordPath& path, int length) {
  const engine::Direction d = engine::kDirections[static_cast<std::size_t>(path.direction)];
  std::vector<std::pair<int, int>> cells;
  for (int i = 1; i <= length; ++i) cells.emplace_back(path.startRow + i * d.rowStep, path.startCol + i * d.colStep);
  return cells;
}

namespace {

engine::PuzzleCode PuzzleCodeOf(const BoardSource& source) {
  return engine::CodeOfBoard(source.format, source.game.words, source.Hides(), source.seed);
}

}  // namespace

std::string CodeOf(const BoardSource& source) { return engine::EncodeCode(PuzzleCodeOf(source)); }

engine::Puzzle BuildBoard(engine::Board& board, const BoardSource& source) {
  return engine::BuildCodePuzzle(board, PuzzleCodeOf(source), source.game.words, source.practice);
}

Worksheet MakeWorksheet(const BoardSource& source) {
  engine::Board board;
  const Game& game = source.game;
  const engine::Puzzle puzzle = BuildBoard(board, source);
  Worksheet sheet;
  sheet.title = game.name;
  sheet.code = CodeOf(source);
  sheet.board = board.Snapshot();
  sheet.leftOut = puzzle.leftOut;
  // The word list's own order, so sheet and window agree; equal words come
  // in the order they were placed.
  std::vector<std::size_t> order(puzzle.inPlay.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return text::AlphabeticallyBefore(puzzle.inPlay[a], puzzle.inPlay[b]);
  });
  for (const std::size_t i : order) {
    const engine::WordPath& path = puzzle.paths[i];
    const auto first = PathCells(path, 1).front();
    sheet.bank.push_back(
        {puzzle.inPlay[i], path,
         text::Message(text::Msg::WordPlace, {std::to_string(first.first + 1), std::to_string(first.second + 1),
                                              DirectionWords(path.direction)})});
    const auto& repeated = puzzle.repeated;
    if (std::find(repeated.begin(), repeated.end(), puzzle.inPlay[i]) != repeated.end() &&
        std::find(sheet.repeated.begin(), sheet.repeated.end(), puzzle.inPlay[i]) == sheet.repeated.end()) {
      sheet.repeated.push_back(puzzle.inPlay[i]);
    }
  }
  return sheet;
}

std::string OwnBlockedPath(std::string_view libraryPath) {
  const std::size_t slash = libraryPath.rfind('/');
  const std::string folder(slash == std::string_view::npos ? "" : libraryPath.substr(0, slash + 1));
  return folder + kOwnBlockedFile;
}

std::vector<std::string> ReadOwnBlockedWords(const std::string& path) {
  // A list of words far longer than anyone writes is no list of words.
  constexpr std::size_t kMostBytes = 1 << 20;
  files::Bytes bytes;
  if (files::LoadFile(path, kMostBytes, bytes) != 0) return {};
  return engine::BlockedWordsOf(bytes);
}

std::uint32_t NewBoardSeed(const Game& game, bool practice, engine::Random& random, const engine::WordSet& own) {
  std::uint32_t seed = engine::DrawSeed(random);
  for (int tried = 1; tried < kOwnBlockedSeeds && !own.Empty(); ++tried, seed = engine::DrawSeed(random)) {
    engine::Board board;
    const engine::Puzzle puzzle = BuildBoard(board, {game, seed, practice});
    if (!engine::ShowsThroughFiller(board, puzzle, own)) break;
  }
  return seed;
}

std::vector<Worksheet> MakeClassSet(const Game& game, int count, engine::Random& random, std::uint64_t ticks,
                                    std::span<const std::string> own) {
  std::vector<Worksheet> sheets;
  std::set<std::uint32_t> seeds;
  const engine::WordSet blocked = engine::BlockedSet(own);
  random.TakeReading(ticks);
  while (static_cast<int>(sheets.size()) < count) {
    const std::uint32_t seed = NewBoardSeed(game, false, random, blocked);
    if (!seeds.insert(seed).second) continue;  // each sheet a code of its own
    sheets.push_back(MakeWorksheet({game, seed, false}));
  }
  return sheets;
}

std::variant<std::vector<Worksheet>, std::string> MakeSheets(const SheetRequest& request, engine::Random& random,
                                                             std::uint64_t ticks) {
  std::vector<Worksheet> sheets;
  if (request.puzzles < 1) return sheets;
  int count = request.puzzles;
  if (request.first) {
    sheets.push_back(MakeWorksheet(*request.first));
    --count;
  }
  for (Worksheet& sheet : MakeClassSet(request.game, count, random, ticks, request.ownBlocked)) {
    if (!sheets.empty() && sheet.code == sheets.front().code) continue;
    sheets.push_back(std::move(sheet));
  }
  if (sheets.empty() || sheets.front().bank.empty()) {
    return text::Message(text::Msg::NoWorksheetToMake, {request.game.name});
  }
  return sheets;
}

std::variant<BoardSource, std::string> BoardOfCode(const Game& game, std::string_view code) {
  const auto decoded = engine::CodeForWords(code, game.words, game.Hides());
  if (const auto* error = std::get_if<engine::CodeError>(&decoded)) {
    return text::Message(text::Msg::CodeRefused, {text::Echoed(code), engine::CodeErrorText(*error)});
  }
  const auto& found = std::get<engine::PuzzleCode>(decoded);
  return BoardSource{game, found.seed, false, found.format, found.directions};
}

std::string WorksheetFileName(const Worksheet& sheet) {
  const std::string game = FileNamePart(sheet.title);
  return "glyphmaze-" + (game.empty() ? "" : game + "-") + sheet.code + ".pdf";
}

}  // namespace glyphmaze::games
