#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/picture.h"
#include "engine/random.h"
#include "engine/word_placement.h"

namespace glyphmaze {

// What a board is made from: a game's words as it plays them, a seed and the
// practice setting. With the game's name it is all a worksheet needs.
struct BoardSource {
  std::string title;
  std::vector<std::string> words;
  std::uint32_t seed = 0;
  bool practice = false;
  engine::Directions directions = engine::Directions::AllEight;
};

// One word of the bank and where it lies on the board.
struct BankWord {
  std::string word;
  engine::WordPath path;
  std::string where;  // "row 3, column 5, down and left", counted from 1
};

// The content of a worksheet and of its answer key; the platform only lays
// it out. The bank holds exactly the words on the board.
struct Worksheet {
  std::string title;
  std::string code;
  GridPicture board;
  std::vector<BankWord> bank;        // in the order of the main window's word list
  std::vector<std::string> leftOut;  // in the game's order
  // "Left out: EMU, GNU." under the bank; empty when every word is on the board.
  std::string LeftOutLine() const;
};

inline constexpr const char* kNameDateLine = "Name ____________  Date ________";
inline constexpr const char* kAnswerKeySuffix = " - Answer key";
inline constexpr const char* kSheetFooterName = "Glyphmaze";

// "A, B, C", control characters shown escaped.
std::string JoinedWords(const std::vector<std::string>& words);

// A title as part of a file name: lower case, a dash for each run of other
// characters than letters and digits, none at the ends.
std::string FileNamePart(const std::string& title);

// "down and left" for a direction code of the placement.
std::string DirectionWords(int direction);

// The (row, column) cells a word of this length covers on path, first letter first.
std::vector<std::pair<int, int>> PathCells(const engine::WordPath& path, int length);

// Builds the board of source exactly as a game of it plays it.
Worksheet MakeWorksheet(const BoardSource& source);

// count sheets of one game, each a board of its own with a code of its own.
// The seeds are drawn from random, which takes the clock's reading ticks first.
std::vector<Worksheet> MakeClassSet(const std::string& title, std::span<const std::string> words, int count,
                                    engine::Random& random, std::uint64_t ticks,
                                    engine::Directions directions = engine::Directions::AllEight);

}  // namespace glyphmaze
