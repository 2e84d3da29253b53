#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/board.h"
#include "engine/directions.h"
#include "engine/puzzle.h"

namespace glyphmaze::engine {

// A puzzle code names one board of one list of words: with the words and
// the practice setting it rebuilds the board exactly. It is 60 bits written
// as 12 symbols in groups of four ("K7P2-MQX9-4DW3"): the format, a check of
// the words, the seed of the board's draws and a check of the code itself.
struct PuzzleCode {
  std::uint32_t format = 0;      // how a seed becomes a board; 4 bits
  std::uint32_t wordsCheck = 0;  // WordsCheck of the words; 16 bits
  std::uint32_t seed = 0;        // the board's generator starts from it alone
  bool operator==(const PuzzleCode&) const = default;
};

// The format codes are made in today; a code of another format cannot be
// rebuilt by this placement.
inline constexpr std::uint32_t kCodeFormat = 1;

// The 32 symbols of a code: digits and capitals without 0, 1, I and O.
inline constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

// A 16-bit hash of the words in the order the game plays them (the order of
// its keys), each word exactly as stored, and of the directions they may run
// in (a game of all eight gives the hash of its words alone).
std::uint32_t WordsCheck(std::span<const std::string> words, Directions directions = Directions::AllEight);

// "K7P2-MQX9-4DW3": the format, the words' check and the seed, then a
// check of those.
std::string EncodeCode(const PuzzleCode& code);

enum class CodeError {
  Malformed,    // not 12 symbols of the alphabet
  Mistyped,     // 12 symbols, but its own check fails
  NewerFormat,  // made by a placement this one cannot rebuild
  OtherWords,   // made from another list of words
};

// The text the player is told for an error.
std::string CodeErrorText(CodeError error);

// Reads a code as a player types it: letter case, blanks and dashes do not
// matter. A code of another format is reported, not read.
std::variant<PuzzleCode, CodeError> DecodeCode(std::string_view text);

// Decodes text and checks it against the words the game plays.
std::variant<PuzzleCode, CodeError> CodeForWords(std::string_view text, std::span<const std::string> words,
                                                 Directions directions = Directions::AllEight);

// Draws a seed for a new board; the generator's latest clock reading is
// mixed in first.
std::uint32_t DrawSeed(Random& random);

// A new game's board from a seed: the same placement and fill as
// BuildPuzzle, with a generator started from seed and the seed as every
// reading of the clock, so the seed alone decides every draw.
Puzzle BuildSeededPuzzle(Board& board, std::uint32_t seed, std::span<const std::string> words, bool practice,
                         Directions directions = Directions::AllEight);

}  // namespace glyphmaze::engine
