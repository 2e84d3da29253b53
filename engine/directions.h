#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Which directions a game hides its words in, as its section's key
// storage::kDirectionsKey holds them.
namespace glyphmaze::engine {

enum class Directions {
  AllEight,       // every direction, backwards too: a game without the key
  Forwards,       // left to right, top to bottom, down and up to the right
  AcrossAndDown,  // left to right and top to bottom
};

// The codes of kDirections (word_placement.h) a game's words may run in, in
// code order; all eight for AllEight, so its draws are those of every game.
std::span<const int> DirectionCodes(Directions directions);

// The directions a stored value stands for: "all", "forward" or
// "across-down", in any letter case, blanks around them ignored. A value
// this program does not know, and the empty value of a missing key, play as
// all eight.
Directions DirectionsOf(std::string_view stored);

// The value stored for directions.
std::string_view StoredDirections(Directions directions);

// The directions of a value above; nothing for any other.
std::optional<Directions> KnownDirections(std::string_view stored);

}  // namespace glyphmaze::engine
