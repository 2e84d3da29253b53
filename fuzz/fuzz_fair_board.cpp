// Fair boards of arbitrary word lists. The input is a seed, the directions,
// the practice setting and up to sixteen words drawn from a few letters (so
// that words inside words, palindromes and repeats come often), now and then
// with an accented letter or a letter repeated. Besides the sanitizers and
// the time limit (a check or a redraw that never ends shows as a timeout),
// it checks that every placed word lies on its path; that the words read
// outside the listed places, found here by brute force, are exactly the
// puzzle's repeated words; that no shipped blocked word runs through a
// filler letter, or in practice mode that every filler cell holds "Z"; and
// that the board's code makes the same board again.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/fair_board.h"
#include "engine/puzzle_code.h"
#include "fuzz/scratch.h"
#include "tests/support/boards.h"
#include "text/letters.h"
#include "text/utf8.h"

namespace {

using namespace glyphmaze;
using fuzz::Fail;
using Cells = std::set<std::pair<int, int>>;

std::vector<std::string> WordsOf(FuzzedDataProvider& data) {
  static constexpr const char* kLetters[] = {"A", "B", "E", "S", "T", "N", "O", "É", "Æ", "U", "C", "K"};
  std::vector<std::string> words(data.ConsumeIntegralInRange<std::size_t>(0, 16));
  for (std::string& word : words) {
    const auto length = data.ConsumeIntegralInRange<int>(1, 14);
    for (int i = 0; i < length; ++i) word += kLetters[data.ConsumeIntegralInRange<std::size_t>(0, 11)];
  }
  return words;
}

Cells PlaceOf(const std::string& word, engine::WordPath path) {
  Cells cells;
  for (int j = 1; j <= static_cast<int>(text::Characters(word).size()); ++j) {
    const testing::Cell cell = testing::CellOf(path, j);
    cells.emplace(cell.row, cell.col);
  }
  return cells;
}

// Every run of cells in every direction with what it spells, exactly or
// folded to capitals.
template <typename Visit>
void EachRun(const engine::Board& board, bool folded, Visit visit) {
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) {
      for (const engine::Direction d : engine::kDirections) {
        std::u32string spelt;
        Cells cells;
        for (int r = row, c = col; r >= 0 && r < kBoardSize && c >= 0 && c < kBoardSize;
             r += d.rowStep, c += d.colStep) {
          const char32_t letter = board.Read(r, c);
          spelt += folded ? text::Characters(text::Capitals(text::FoldLatin(letter))) : std::u32string(1, letter);
          cells.emplace(r, c);
          visit(spelt, cells);
        }
      }
    }
  }
}

bool Within(const Cells& run, const Cells& place) {
  return std::includes(place.begin(), place.end(), run.begin(), run.end());
}

void CheckBoard(const engine::Board& board, const engine::Puzzle& puzzle, bool practice) {
  std::vector<Cells> places;
  Cells placed;
  for (std::size_t i = 0; i < puzzle.inPlay.size(); ++i) {
    if (!testing::ReadsAlong(board, puzzle.inPlay[i], puzzle.paths[i])) Fail(puzzle.inPlay[i] + " not on its path");
    places.push_back(PlaceOf(puzzle.inPlay[i], puzzle.paths[i]));
    placed.insert(places.back().begin(), places.back().end());
  }
  std::set<std::u32string> listed;
  for (const std::string& word : puzzle.inPlay) listed.insert(text::Characters(word));
  std::set<std::u32string> repeated;
  EachRun(board, false, [&](const std::u32string& spelt, const Cells& cells) {
    if (!listed.contains(spelt)) return;
    if (std::none_of(places.begin(), places.end(), [&](const Cells& p) { return Within(cells, p); })) {
      repeated.insert(spelt);
    }
  });
  std::set<std::u32string> told;
  for (const std::string& word : puzzle.repeated) told.insert(text::Characters(word));
  if (told != repeated) Fail("the repeated words told are not those on the board");
  if (practice) {
    for (int row = 0; row < kBoardSize; ++row) {
      for (int col = 0; col < kBoardSize; ++col) {
        if (!placed.contains({row, col}) && board.Read(row, col) != U'Z') Fail("a practice filler cell is no Z");
      }
    }
    return;
  }
  const std::set<std::string> blocked(engine::ShippedBlockedWords().begin(), engine::ShippedBlockedWords().end());
  EachRun(board, true, [&](const std::u32string& spelt, const Cells& cells) {
    if (blocked.contains(text::Utf8(spelt)) && !Within(cells, placed)) Fail("blocked " + text::Utf8(spelt));
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const auto seed = data.ConsumeIntegral<std::uint32_t>();
  const auto directions = static_cast<engine::Directions>(data.ConsumeIntegralInRange<int>(0, 2));
  const bool practice = data.ConsumeBool();
  const std::vector<std::string> words = WordsOf(data);
  engine::Board board;
  const engine::Puzzle puzzle = engine::BuildFairPuzzle(board, seed, words, practice, directions);
  CheckBoard(board, puzzle, practice);
  const std::string code = engine::EncodeCode(engine::CodeOfBoard(engine::kFairCodeFormat, words, directions, seed));
  const auto decoded = engine::CodeForWords(code, words, engine::Directions::AllEight);
  if (!std::holds_alternative<engine::PuzzleCode>(decoded)) Fail("its code " + code + " is refused");
  engine::Board again;
  engine::BuildCodePuzzle(again, std::get<engine::PuzzleCode>(decoded), words, practice);
  if (testing::RowsOf(again) != testing::RowsOf(board)) Fail("its code " + code + " makes another board");
  return 0;
}
