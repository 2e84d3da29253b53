/*
 * Translates a direction setting between its stored text, its enum value and the direction codes
 * that words may run in. Text is recognised by comparing it with what StoredDirections writes, so
 * both ways share one spelling; DirectionsOf adds the fallback.
 */
#include "engine/directions.h"

#include <array>
#include <optional>

#include "text/names.h"

namespace glyphmaze::engine {

namespace {

constexpr std::array<int, 8> kAllEight{0, 1, 2, 3, 4, 5, 6, 7};
constexpr std::array<int, 4> kForwards{0, 2, 4, 6};
constexpr std::array<int, 2> kAcrossAndDown{0, 2};

// KnownDirections searches this list alone: an enumerator missing here could be stored, but would
// read back as AllEight.
constexpr std::array<Directions, 3> kEvery{Directions::AllEight, Directions::Forwards, Directions::AcrossAndDown};

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // Blank text must leave here, as substr throws when given npos. For " forward\t", first is 1 and
  // the last letter is at 7, so 7 characters remain.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// The span views an array of static lifetime, so callers may keep it.
std::span<const int> DirectionCodes(Directions directions) {
  switch (directions) {
    case Directions::Forwards: return kForwards;
    case Directions::AcrossAndDown: return kAcrossAndDown;
    case Directions::AllEight: break;
  }
  return kAllEight;
}

std::string_view StoredDirections(Directions directions) {
  switch (directions) {
    case Directions::Forwards: return "forward";
    case Directions::AcrossAndDown: return "across-down";
    case Directions::AllEight: break;
  }
  return "all";
}

std::optional<Directions> KnownDirections(std::string_view stored) {
  for (const Directions d : kEvery) {
    if (text::SameName(Trimmed(stored), StoredDirections(d))) return d;
  }
  return std::nullopt;
}

Directions DirectionsOf(std::string_view stored) { return KnownDirections(stored).value_or(Directions::AllEight); }

}  // namespace glyphmaze::engine
