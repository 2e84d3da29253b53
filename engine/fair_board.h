#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/board.h"
#include "engine/directions.h"
#include "engine/puzzle.h"
#include "engine/word_set.h"

namespace glyphmaze::engine {

// How many placements are tried at most while placed words alone make a
// second copy of one of them, each from a seed drawn from the generator of
// the best one so far; the placement with the fewest such copies is kept.
inline constexpr int kFairPlacements = 8;
// How many rounds of filler letters are drawn again at most.
inline constexpr int kFairRedraws = 64;

// A board of the second code format, from seed alone: the words placed as
// BuildPuzzle places them and the free cells filled as it fills them, with
// a generator started from seed; then every word of inPlay is read in the
// eight directions, and a reading that lies within one placed word's place
// is fine (the word's own place, a palindrome's backward reading, CREAM in
// ICECREAM). Another reading made of placed words' letters alone places the
// words again (kFairPlacements); one through filler letters draws those
// letters again (RandomLetter), as does a word of blocked read through a
// filler letter. The words still repeated at the bounds are the puzzle's
// repeated words. In practice mode the free cells stay "Z": only the
// placement is tried again.
Puzzle BuildFairPuzzle(Board& board, std::uint32_t seed, std::span<const std::string> words, bool practice,
                       Directions directions, const WordSet& blocked = ShippedBlockedSet());

// Whether a word of blocked can be read, in any direction, through a cell
// on no path of puzzle's words.
bool ShowsThroughFiller(const Board& board, const Puzzle& puzzle, const WordSet& blocked);

// The words of inPlay that can be read outside the places of puzzle's
// words, each once, in inPlay's order.
std::vector<std::string> RepeatedWords(const Board& board, const Puzzle& puzzle);

}  // namespace glyphmaze::engine
