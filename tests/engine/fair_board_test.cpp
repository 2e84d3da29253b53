#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/fair_board.h"
#include "engine/puzzle_code.h"
#include "tests/support/boards.h"
#include "text/letters.h"
#include "text/utf8.h"

namespace glyphmaze::engine {
namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells PlaceOf(const std::string& word, WordPath path) {
  Cells cells;
  for (int j = 1; j <= static_cast<int>(text::Characters(word).size()); ++j) {
    const testing::Cell cell = testing::CellOf(path, j);
    cells.emplace_back(cell.row, cell.col);
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

// The board read by brute force, apart from the code under test: every run
// of cells from every cell in every direction, with the characters it
// spells (folded to capitals, for blocked words), each set of cells once.
struct Run {
  std::u32string spelt;
  Cells cells;
};

std::vector<Run> RunsOf(const Board& board, bool folded) {
  std::vector<Run> runs;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) {
      for (const Direction d : kDirections) {
        Run run;
        for (int r = row, c = col; r >= 0 && r < kBoardSize && c >= 0 && c < kBoardSize;
             r += d.rowStep, c += d.colStep) {
          const char32_t letter = board.Read(r, c);
          run.spelt += folded ? text::Characters(text::Capitals(text::FoldLatin(letter))) : std::u32string(1, letter);
          run.cells.emplace_back(r, c);
          Run sorted = run;
          std::sort(sorted.cells.begin(), sorted.cells.end());
          runs.push_back(std::move(sorted));
        }
      }
    }
  }
  return runs;
}

bool Within(const Cells& run, const Cells& place) {
  return std::includes(place.begin(), place.end(), run.begin(), run.end());
}

// The words read outside every listed place, and whether a blocked word
// runs through a filler cell.
struct Verdict {
  std::vector<std::string> repeated;
  bool blockedThroughFiller = false;
};

Verdict Judge(const Board& board, const Puzzle& puzzle) {
  std::vector<Cells> places;
  Cells placed;
  for (std::size_t i = 0; i < puzzle.inPlay.size(); ++i) {
    places.push_back(PlaceOf(puzzle.inPlay[i], puzzle.paths[i]));
    placed.insert(placed.end(), places.back().begin(), places.back().end());
  }
  std::sort(placed.begin(), placed.end());
  Verdict verdict;
  const std::vector<Run> runs = RunsOf(board, false);
  for (const std::string& word : puzzle.inPlay) {
    const std::u32string letters = text::Characters(word);
    for (const Run& run : runs) {
      if (run.spelt != letters) continue;
      const bool listed =
          std::any_of(places.begin(), places.end(), [&](const Cells& p) { return Within(run.cells, p); });
      if (!listed && std::find(verdict.repeated.begin(), verdict.repeated.end(), word) == verdict.repeated.end()) {
        verdict.repeated.push_back(word);
      }
    }
  }
  const std::set<std::string> blocked(ShippedBlockedWords().begin(), ShippedBlockedWords().end());
  for (const Run& run : RunsOf(board, true)) {
    if (blocked.contains(text::Utf8(run.spelt)) && !Within(run.cells, placed)) verdict.blockedThroughFiller = true;
  }
  return verdict;
}

struct WordList {
  const char* name;
  std::vector<std::string> words;
  bool alwaysFair;  // no board of it may reach the bounds
};

const WordList kLists[] = {
    {"fruit", {"PEAR", "APPLE", "MANGO", "FIG", "KIWI", "LEMON", "LIME", "PLUM"}, true},
    {"three-letter animals",
     {"CAT", "DOG", "EMU", "GNU", "YAK", "ELK", "RAT", "BAT", "COW", "PIG", "HEN", "EEL", "APE", "OWL", "FOX", "ANT"},
     true},
    {"words inside words", {"ICECREAM", "CREAM", "URANUS", "SUN", "TOP", "POT", "STOP"}, true},
    {"palindromes", {"LEVEL", "RADAR", "KAYAK", "NOON", "REFER", "ABA"}, true},
    {"accents", {"CAFÉ", "CRÈME", "ÉCLAIR", "ÆON"}, true},
    {"two-letter words",
     {"AN", "AS", "AT", "BE", "BY", "DO", "GO", "HE", "IF", "IN", "IS", "IT", "ME", "NO", "OF", "ON"},
     false},
    {"one letter", {"E"}, false},
    {"one letter repeated", {"EEEEEEE", "EEE"}, false},
};

// Every board of every list, seed and direction setting: each placed word
// in one place outside the others' places (or named as repeated), no
// blocked word through a filler letter.
TEST(FairBoard, everyWordInOnePlaceAndNoBlockedWordThroughAFillerLetter) {
  for (const WordList& list : kLists) {
    for (const Directions directions : {Directions::AllEight, Directions::Forwards, Directions::AcrossAndDown}) {
      for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(std::string(list.name) + " seed " + std::to_string(seed) + " directions " +
                     std::string(StoredDirections(directions)));
        Board board;
        const Puzzle puzzle = BuildFairPuzzle(board, seed * 2654435761u, list.words, false, directions);
        const Verdict verdict = Judge(board, puzzle);
        EXPECT_EQ(verdict.repeated, puzzle.repeated);
        if (list.alwaysFair) {
          EXPECT_TRUE(puzzle.repeated.empty());
        }
        EXPECT_FALSE(verdict.blockedThroughFiller);
        for (std::size_t i = 0; i < puzzle.inPlay.size(); ++i) {
          EXPECT_TRUE(testing::ReadsAlong(board, puzzle.inPlay[i], puzzle.paths[i]));
        }
      }
    }
  }
}

TEST(FairBoard, theSeedAloneDecidesTheBoardAndPracticeFillsWithZAlone) {
  const std::vector<std::string>& words = kLists[1].words;
  Board first;
  const Puzzle puzzle = BuildFairPuzzle(first, 31337, words, false, Directions::AllEight);
  Board again;
  EXPECT_EQ(BuildFairPuzzle(again, 31337, words, false, Directions::AllEight).paths, puzzle.paths);
  EXPECT_EQ(testing::RowsOf(again), testing::RowsOf(first));
  Board practice;
  const Puzzle practised = BuildFairPuzzle(practice, 31337, words, true, Directions::AllEight);
  Cells placed;
  for (std::size_t i = 0; i < practised.inPlay.size(); ++i) {
    for (const auto& cell : PlaceOf(practised.inPlay[i], practised.paths[i])) placed.push_back(cell);
  }
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) {
      if (std::find(placed.begin(), placed.end(), std::pair{row, col}) == placed.end()) {
        EXPECT_EQ(practice.Read(row, col), U'Z') << row << "," << col;
      }
    }
  }
}

// Sixteen three-letter words: the old way repeats one on most boards; that
// is what the checks are there for.
TEST(FairBoard, theFirstFormatsBoardsOfShortWordsRepeatThemWhereTheFairOnesDoNot) {
  const std::vector<std::string>& words = kLists[1].words;
  int oldRepeats = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Board board;
    const Puzzle puzzle = BuildSeededPuzzle(board, seed, words, false, Directions::AllEight);
    if (!Judge(board, puzzle).repeated.empty()) ++oldRepeats;
    EXPECT_EQ(RepeatedWords(board, puzzle), Judge(board, puzzle).repeated);
  }
  EXPECT_GT(oldRepeats, 5);
}

// Every triple with J, Q, X or Z in the middle is blocked, so that nearly
// every board needs its filler drawn again (the fruit holds none of them).
TEST(FairBoard, aDenseBlockedListIsRedrawnAwayFromEveryFillerCell) {
  std::vector<std::string> blocked;
  for (char a = 'A'; a <= 'Z'; ++a) {
    for (char c = 'A'; c <= 'Z'; ++c) {
      for (const char middle : {'J', 'Q', 'X', 'Z'}) blocked.push_back(std::string{a, middle, c});
    }
  }
  const WordSet set = BlockedSet(blocked);
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    Board board;
    const Puzzle puzzle = BuildFairPuzzle(board, seed, kLists[0].words, false, Directions::AllEight, set);
    EXPECT_FALSE(ShowsThroughFiller(board, puzzle, set)) << seed;
    Board plain;
    const Puzzle old = BuildSeededPuzzle(plain, seed, kLists[0].words, false, Directions::AllEight);
    EXPECT_TRUE(ShowsThroughFiller(plain, old, set)) << seed;
  }
}

}  // namespace
}  // namespace glyphmaze::engine
