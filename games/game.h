#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/directions.h"
#include "storage/library.h"
#include "storage/profile_store.h"
#include "text/utf8.h"

// A game as the library holds it: what a new game, a puzzle code, a
// worksheet, the import, the export and the designer's save take.
namespace glyphmaze::games {

struct Game {
  std::string name{};                // as the games list names it
  std::vector<std::string> words{};  // in the order a new game plays them
  std::string directions{};          // its key storage::kDirectionsKey as stored, whole; empty: the key is missing

  // The directions its words are hidden in: of the value as every read of
  // the file gives it, cut to 31 characters, so that all builds play alike.
  engine::Directions Hides() const {
    return engine::DirectionsOf(text::FirstCharacters(directions, storage::kReadCharacters));
  }
  // Whether directions can be written so that every read gives them back whole.
  bool KeepsDirections() const {
    return storage::IsStorableText(directions) && text::CharacterCount(directions) <= storage::kReadCharacters;
  }
  bool operator==(const Game&) const = default;
};

// The game of that name from one reading of its section: the words a new
// game plays (keys "1" to "16" up to the first "none", missing key or empty
// value, each read as at most 31 characters) and its directions, whole.
Game ReadGame(const storage::Library& library, std::string_view name);

// How a write leaves the word keys a game does not fill.
enum class WordKeys {
  All,        // every key "1" to "16", the unused ones empty, so no older word comes back
  WordsOnly,  // a key for each word only, for a file of its own
};

// The keys and values of game's section, in the file's order: its words,
// then its directions unless it has none. Views into game.
std::vector<storage::ProfileStore::KeyValue> SectionEntries(const Game& game, WordKeys keys);

// Writes game into section, in one write of the store: every word key, and
// the directions where the game has some or the section held some before.
// Whether the write was made (inside a batch: accepted).
bool WriteGame(storage::Library& library, std::string_view section, const Game& game);

// The listed games a name a player gives names, as the list spells them:
// the game listed under exactly that name; failing that, every listed game
// of the same name but for letter case and accents ("fête française" finds
// FÊTE FRANÇAISE; "cafe" finds both CAFE and CAFÉ).
std::vector<std::string> GamesNamed(const storage::Library& library, std::string_view name);

// "<name> names more than one listed game: CAFE, CAFÉ": why a name that
// GamesNamed found several games for is refused.
std::string SeveralGamesNamed(std::string_view name, std::span<const std::string> games);

}  // namespace glyphmaze::games
