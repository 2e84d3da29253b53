/*
 * Turns a game's words and a seed into the text and board picture a worksheet shows. MakeWorksheet
 * builds the board, then pairs each word in play with its path and describes where it starts,
 * using PathCells and DirectionWords. MakeClassSet draws seeds and calls MakeWorksheet once for
 * each distinct one.
 */
#include "play/worksheet.h"

#include "text/letters.h"
#include "text/utf8.h"

#include <cctype>
#include <set>

#include "controls/controls.h"
#include "engine/board.h"
#include "engine/puzzle.h"
#include "engine/puzzle_code.h"

namespace glyphmaze {

std::string JoinedWords(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + text::Printable(word);
  return joined;
}

std::string Worksheet::LeftOutLine() const { return leftOut.empty() ? "" : "Left out: " + JoinedWords(leftOut) + "."; }

std::string FileNamePart(const std::string& title) {
  std::string name;
  for (const char32_t c : text::Characters(title)) {
    const std::string_view letters = text::FoldLatin(c);
    if (!letters.empty() || (c >= '0' && c <= '9')) {
      for (const char l : letters.empty() ? std::string(1, static_cast<char>(c)) : std::string(letters)) {
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(l)));
      }
    } else if (!name.empty() && name.back() != '-') {
      // A dash goes in only after a letter or digit, so a run gives just one: "Zoo & Co. 2"
      // becomes "zoo-co-2". A title with neither gives an empty name.
      name += '-';
    }
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  return name;
}

std::string DirectionWords(int direction) {
  // Indexed by the same code that PathCells looks up in engine::kDirections, so both tables must
  // keep one order.
  static const char* const kWords[] = {"right",          "left",        "down",         "up",
                                       "down and right", "up and left", "up and right", "down and left"};
  return direction >= 0 && direction < 8 ? kWords[direction] : "";
}

// The first letter lies one step from the anchor.
std::vector<std::pair<int, int>> PathCells(const engine::WordPath& path, int length) {
  // Unlike DirectionWords, this does not check the range: path.direction must be a valid index.
  const engine::Direction d = engine::kDirections[static_cast<std::size_t>(path.direction)];
  std::vector<std::pair<int, int>> cells;
  for (int i = 1; i <= length; ++i) cells.emplace_back(path.startRow + i * d.rowStep, path.startCol + i * d.colStep);
  return cells;
}

Worksheet MakeWorksheet(const BoardSource& source) {
  engine::Board board;
  const engine::Puzzle puzzle =
      engine::BuildSeededPuzzle(board, source.seed, source.words, source.practice, source.directions);
  Worksheet sheet;
  sheet.title = source.title;
  sheet.code =
      engine::EncodeCode({engine::kCodeFormat, engine::WordsCheck(source.words, source.directions), source.seed});
  sheet.board = board.Snapshot();
  sheet.leftOut = puzzle.leftOut;
  // The word list's own order, so sheet and window agree.
  ListBox words(true);
  for (const std::string& word : puzzle.inPlay) words.AddItem(word);
  // Marks the entries of inPlay already used, so that equal words get different paths: with CAT,
  // ANT, CAT in play and a list giving ANT, CAT, CAT, i ends at 1, 0, 2. The search has no end
  // check and relies on the list holding exactly the words of inPlay, unaltered.
  std::vector<bool> taken(puzzle.inPlay.size(), false);
  for (const std::string& word : words.Items()) {
    // Equal words come in the order they were placed.
    std::size_t i = 0;
    while (taken[i] || puzzle.inPlay[i] != word) ++i;
    taken[i] = true;
    const engine::WordPath& path = puzzle.paths[i];
    const auto first = PathCells(path, 1).front();
    sheet.bank.push_back({word, path,
                          "row " + std::to_string(first.first + 1) + ", column " + std::to_string(first.second + 1) +
                              ", " + DirectionWords(path.direction)});
  }
  return sheet;
}

std::vector<Worksheet> MakeClassSet(const std::string& title, std::span<const std::string> words, int count,
                                    engine::Random& random, std::uint64_t ticks, engine::Directions directions) {
  std::vector<Worksheet> sheets;
  std::set<std::uint32_t> seeds;
  random.TakeReading(ticks);
  // The cast keeps a negative count from becoming a huge unsigned one; it gives no sheets. The
  // loop ends only after count distinct seeds.
  while (static_cast<int>(sheets.size()) < count) {
    const std::uint32_t seed = engine::DrawSeed(random);
    if (!seeds.insert(seed).second) continue;  // each sheet a code of its own
    sheets.push_back(MakeWorksheet({title, {words.begin(), words.end()}, seed, false, directions}));
  }
  return sheets;
}

}  // namespace glyphmaze
