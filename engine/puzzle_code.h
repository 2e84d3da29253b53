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
// the practice setting it rebuilds the board exactly. The first format is 60
// bits written as 12 symbols in groups of four ("K7P2-MQX9-4DW3"): the
// format, a 16-bit check of the words and of the game's directions, the seed
// of the board's draws and a check of the code itself. The second, of fair
// boards, is 80 bits as 16 symbols ("CQ4M-SA3X-DYSZ-KUEB"): the format, the
// directions the board was made in, a 32-bit check of the words alone, the
// seed and two symbols that catch any one or two mistyped symbols.
struct PuzzleCode {
  std::uint32_t format = 0;      // how a seed becomes a board; 4 bits
  std::uint32_t wordsCheck = 0;  // WordsCheck (format 1) or LongWordsCheck of the words
  std::uint32_t seed = 0;        // the board's generator starts from it alone
  // The directions the board was made in; the game's own for format 1,
  // whose code does not hold them.
  Directions directions = Directions::AllEight;
  bool operator==(const PuzzleCode&) const = default;
};

// The first format: boards of BuildSeededPuzzle. Its boards never change.
inline constexpr std::uint32_t kCodeFormat = 1;
// The format new boards are made in: boards of BuildFairPuzzle with the
// shipped blocked words as they are now (see kBlockedFingerprint in the
// tests): a change of the lists needs a new format.
inline constexpr std::uint32_t kFairCodeFormat = 2;

// The 32 symbols of a code: digits and capitals without 0, 1, I and O.
inline constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

// A 16-bit hash of the words in the order the game plays them (the order of
// its keys), each word exactly as stored, and of the directions they may run
// in (a game of all eight gives the hash of its words alone).
std::uint32_t WordsCheck(std::span<const std::string> words, Directions directions = Directions::AllEight);

// A 32-bit hash of the words in the order the game plays them, each word
// exactly as stored; the second format's check.
std::uint32_t LongWordsCheck(std::span<const std::string> words);

// The code of a board of the words in that format, made in the directions
// (a format 1 code holds them without writing them).
PuzzleCode CodeOfBoard(std::uint32_t format, std::span<const std::string> words, Directions directions,
                       std::uint32_t seed);

// A format 1 code as "K7P2-MQX9-4DW3"; any later one in 16 symbols.
std::string EncodeCode(const PuzzleCode& code);

enum class CodeError {
  Malformed,      // not 12 or 16 symbols of the alphabet
  Mistyped,       // 12 or 16 symbols, but its own check fails
  NewerFormat,    // made by a placement this one cannot rebuild
  OtherWords,     // made from another list of words
  UnusedSymbols,  // holds O, 0, I or 1, which no code uses
};

// The text the player is told for an error.
std::string CodeErrorText(CodeError error);

// Reads a code as a player types or pastes it: letter case does not matter,
// nor do blanks, tabs, line breaks, no-break spaces, dashes, en dashes and
// soft hyphens. A code of another format is reported, not read. A format 1
// code holds directions AllEight.
std::variant<PuzzleCode, CodeError> DecodeCode(std::string_view text);

// Whether a game of these words and directions made the code: its words'
// check of the code's format (format 1 mixes the game's directions in).
bool CodeMatches(const PuzzleCode& code, std::span<const std::string> words, Directions directions);

// Decodes text and checks it against the words the game plays; a format 1
// code gets the game's directions.
std::variant<PuzzleCode, CodeError> CodeForWords(std::string_view text, std::span<const std::string> words,
                                                 Directions directions = Directions::AllEight);

// The board of a code of the words: BuildSeededPuzzle for format 1 (with
// the words it repeats told), BuildFairPuzzle with the code's directions
// for format 2.
Puzzle BuildCodePuzzle(Board& board, const PuzzleCode& code, std::span<const std::string> words, bool practice);

// Draws a seed for a new board; the generator's latest clock reading is
// mixed in first.
std::uint32_t DrawSeed(Random& random);

// A new game's board from a seed: the same placement and fill as
// BuildPuzzle, with a generator started from seed and the seed as every
// reading of the clock, so the seed alone decides every draw.
Puzzle BuildSeededPuzzle(Board& board, std::uint32_t seed, std::span<const std::string> words, bool practice,
                         Directions directions = Directions::AllEight);

}  // namespace glyphmaze::engine
