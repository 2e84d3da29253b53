/*
 * Converts a game between its library section and memory, and looks up listed games by name.
 * WriteGame takes its entries from SectionEntries and passes them on in one WriteSection call,
 * while SeveralGamesNamed words the message for a list of names.
 */
#include "games/game.h"

#include <algorithm>
#include <array>

#include "text/letters.h"
#include "text/messages.h"

namespace glyphmaze::games {

namespace {

constexpr std::array<std::string_view, storage::kMaxWords> kWordKeys = {"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                                                        "9", "10", "11", "12", "13", "14", "15", "16"};

}  // namespace

Game ReadGame(const storage::Library& library, std::string_view name) {
  Game game{.name = std::string(name)};
  game.words = library.NewGameWords(name, &game.directions);
  return game;
}

std::vector<storage::ProfileStore::KeyValue> SectionEntries(const Game& game, WordKeys keys) {
  std::vector<storage::ProfileStore::KeyValue> entries;
  // Words past the last key are dropped under either setting.
  const std::size_t count = keys == WordKeys::All ? kWordKeys.size() : std::min(game.words.size(), kWordKeys.size());
  entries.reserve(count + 1);
  for (std::size_t i = 0; i < count; ++i) {
    // With three words and All, keys "4" to "16" get empty text, so words of a longer game stored
    // there before do not linger.
    entries.emplace_back(kWordKeys[i], i < game.words.size() ? std::string_view(game.words[i]) : "");
  }
  if (!game.directions.empty()) entries.emplace_back(storage::kDirectionsKey, game.directions);
  return entries;
}

bool WriteGame(storage::Library& library, std::string_view section, const Game& game) {
  std::vector<storage::ProfileStore::KeyValue> entries = SectionEntries(game, WordKeys::All);
  // A game without directions still clears those an earlier game of its name left.
  if (game.directions.empty() && !library.Read(section, storage::kDirectionsKey, "").empty()) {
    // SectionEntries adds no directions entry when they are empty, so the key cannot appear twice.
    entries.emplace_back(storage::kDirectionsKey, "");
  }
  return library.WriteSection(section, entries);
}

std::vector<std::string> GamesNamed(const storage::Library& library, std::string_view name) {
  std::vector<std::string> listed = library.GamesList(storage::GamesListEnd::NoneOrGames);
  // An exact match wins alone; otherwise every listed name that SameLetters accepts is returned,
  // possibly none or several.
  if (std::ranges::find(listed, name) != listed.end()) return {std::string(name)};
  std::erase_if(listed, [&](const std::string& game) { return !text::SameLetters(game, name); });
  return listed;
}

std::string SeveralGamesNamed(std::string_view name, std::span<const std::string> games) {
  std::string joined;
  // Two names give "first, second".
  for (const std::string& game : games) joined += (joined.empty() ? "" : ", ") + text::Printable(game);
  return text::Message(text::Msg::SeveralGamesNamed, {text::Echoed(name), joined});
}

}  // namespace glyphmaze::games
