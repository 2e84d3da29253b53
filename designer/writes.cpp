#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "designer/form2.h"
#include "designer/words.h"
#include "games/game.h"
#include "storage/library.h"

namespace glyphmaze {

namespace {

// A default no stored value can be: it tells a missing key from one that
// holds "none".
constexpr const char* kMissing = "\n";

// A new key after the last listed one, or the first free one when that would
// pass key 4096; 0 when there is none. Every key up to the last listed one
// that lists no game holds the empty value.
int NewKeyAfter(const std::vector<int>& keys) {
  const int last = keys.empty() ? 0 : keys.back();
  if (last < storage::kMaxGames) return last + 1;
  int expected = 1;
  for (const int key : keys) {
    if (key != expected) return expected;
    ++expected;
  }
  return 0;
}

// The key nearest to near that lists name; 0 when none does.
int NearestKeyListing(const std::vector<storage::Library::ListedGame>& listed, const std::string& name, int near) {
  int found = 0;
  for (const auto& game : listed) {
    if (game.name == name && (found == 0 || std::abs(game.key - near) < std::abs(found - near))) found = game.key;
  }
  return found;
}

}  // namespace

// A listed game is written back to the key it was read from: with an empty
// value among the keys, list position p no longer pairs with key p + 1.
int Form2::KeyForSave(const std::string& name) const {
  if (editKey_ > 0 && PositionOfKey(editKey_) >= 0) return editKey_;
  // Removing a game that is not listed writes no key.
  if (name.empty()) return 0;
  return NewKeyAfter(keys_);
}

int Form2::PositionOfKey(int key) const {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key);
  return (at != keys_.end() && *at == key) ? static_cast<int>(at - keys_.begin()) : -1;
}

void Form2::EditListed(int key) {
  const int position = key > 0 ? PositionOfKey(key) : -1;
  editKey_ = position >= 0 ? key : 0;
  editName_ = position >= 0 ? List1.List(position) : std::string();
}

// All of a save's writes reach the file together, or none does. The words go
// and the directions go to the section named as typed (SectionOf); section
// names match whatever their ASCII letter case.
Form2::Written Form2::WriteGame(int& key, const std::string& name, WordFilter filter, bool closeUp) {
  storage::Library& library = services_.library;
  storage::Library::Batch batch(library);
  const Written found = PlaceInFile(key, name);
  if (found != Written::Yes) return found;
  bool accepted = true;
  if (key > 0) accepted = library.Write("games", std::to_string(key), designer::UpperCase(name)) && accepted;
  if (!name.empty()) {
    // Every cell goes to its key, an empty one too, so no older word comes back.
    games::Game game{.name = designer::UpperCase(name), .directions = directions_};
    for (int i = 1; i <= kCells; ++i) {
      TextBox& cell = Text[i];
      cell.SetText(filter == WordFilter::LettersOnly ? designer::LettersOnly(cell.Text())
                                                     : designer::WithoutSpaces(cell.Text()));
      game.words.push_back(designer::UpperCase(cell.Text()));
    }
    accepted = games::WriteGame(library, designer::SectionOf(name), game) && accepted;
  }
  if (closeUp) CloseUp(key);
  return batch.Commit() && accepted ? Written::Yes : Written::Failed;
}

// Runs inside the save's batch, so what is read here is the file's until
// the writes land, whatever another window (or program) did since this one
// read it. The edited game goes back where it is listed now: the key it was
// read from while that still holds its name, else the nearest key that
// lists it. A new game goes after the last listed one. A name listed as
// another game without the overwrite question having been asked about it is
// left alone: the save would take that game's words. The whole list is read
// only where a single key cannot tell.
Form2::Written Form2::PlaceInFile(int& key, const std::string& name) const {
  std::optional<std::vector<storage::Library::ListedGame>> listed;
  const auto current = [&]() -> const std::vector<storage::Library::ListedGame>& {
    if (!listed) listed = services_.library.ListedGames(storage::GamesListEnd::NoneOrGames);
    return *listed;
  };
  key = 0;
  if (!editName_.empty()) {
    const bool inPlace = services_.library.Read("games", std::to_string(editKey_), "none") == editName_;
    key = inPlace ? editKey_ : NearestKeyListing(current(), editName_, editKey_);
    if (key == 0) return Written::GameGone;
  } else if (!name.empty()) {
    std::vector<int> keys;
    keys.reserve(current().size());
    for (const auto& game : current()) keys.push_back(game.key);
    key = NewKeyAfter(keys);
    if (key == 0) return Written::NoRoom;
  }
  if (name.empty()) return Written::Yes;
  const std::string upper = designer::UpperCase(name);
  const auto same = [&upper](const std::string& listedName) { return designer::UpperCase(listedName) == upper; };
  if (std::any_of(List1.Items().begin(), List1.Items().end(), same)) return Written::Yes;
  const bool taken = std::any_of(current().begin(), current().end(),
                                 [&](const auto& game) { return game.key != key && same(game.name); });
  return taken ? Written::NameTaken : Written::Yes;
}

// Moves every name after an emptied key down one key, over the first
// CloseUpCount keys; a missing key moves down as "none", which ends the list.
// The pass runs key by key on the values read once, and only the keys it
// changed are written, each once, in key order: the file ends as if every
// step had been written. Its writes belong to the save's batch.
void Form2::CloseUp(int& key) {
  storage::Library& library = services_.library;
  const int count = run_.CloseUpCount;
  if (count <= 0) return;
  // Key k at index k - 1; nullopt: missing, which reads as "none".
  std::vector<std::optional<std::string>> values;
  std::vector<bool> changed(static_cast<std::size_t>(count) + 1, false);
  for (int k = 1; k <= count + 1; ++k) {
    std::string value = library.Read("games", std::to_string(k), kMissing);
    values.push_back(value == kMissing ? std::nullopt : std::optional(std::move(value)));
  }
  const auto at = [&](int k) -> std::optional<std::string>& { return values[static_cast<std::size_t>(k - 1)]; };
  for (int i = 1; i <= count; ++i) {
    if (!at(i).value_or("none").empty()) continue;
    const std::string next = at(i + 1).value_or("none");
    // A name the file cannot hold again (a hand-made one with a bare carriage
    // return) stays where it is rather than be emptied without a copy.
    if (!storage::IsStorableText(next)) continue;
    at(i) = next;
    at(i + 1) = std::string();
    changed[static_cast<std::size_t>(i - 1)] = changed[static_cast<std::size_t>(i)] = true;
    if (key == i + 1) key = i;
  }
  for (int k = 1; k <= count + 1; ++k) {
    if (changed[static_cast<std::size_t>(k - 1)]) library.Write("games", std::to_string(k), *at(k));
  }
}

}  // namespace glyphmaze
