#include "storage/library.h"

#include <algorithm>
#include <utility>

#include "storage/ini_document.h"
#include "text/utf8.h"

namespace glyphmaze::storage {

namespace {

// A scan reads the file once.
struct OneReading {
  explicit OneReading(ProfileStore& s) : store(s) { store.BeginSnapshot(); }
  ~OneReading() { store.EndSnapshot(); }
  OneReading(const OneReading&) = delete;
  OneReading& operator=(const OneReading&) = delete;
  ProfileStore& store;
};

// What a read through a fresh 32-character buffer gives of value: up to its
// first NUL, as a C buffer shows it, cut to 31 characters (a character takes
// at most four bytes); defaultValue when there is none.
std::string AsRead(const std::string* value, std::string_view defaultValue) {
  const std::string_view text = value != nullptr ? std::string_view(value->c_str()) : defaultValue;
  return std::string(text::FirstCharacters(text, kReadCharacters));
}

}  // namespace

Library::Library(ProfileStore& store, std::string file) : store_(store), file_(std::move(file)) {}

std::string Library::Read(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  const std::optional<std::string> found = section.empty() ? std::nullopt : store_.Read(file_, section, key);
  return AsRead(found ? &*found : nullptr, defaultValue);
}

bool Library::Write(std::string_view section, std::string_view key, std::string_view value) {
  return store_.Write(file_, section, key, value);
}

std::vector<std::string> Library::GamesList(GamesListEnd end) const {
  std::vector<std::string> games;
  for (ListedGame& game : ListedGames(end)) games.push_back(std::move(game.name));
  return games;
}

std::vector<Library::ListedGame> Library::ListedGames(GamesListEnd end) const {
  const OneReading oneReading(store_);
  std::vector<ListedGame> games;
  for (int k = 1; k <= kMaxGames; ++k) {
    std::string name = Read("games", std::to_string(k), "none");
    if (name.empty()) continue;
    if (name == "none" || (end == GamesListEnd::NoneOrGames && name == "games")) break;
    games.push_back({k, std::move(name)});
  }
  return games;
}

// Keys "1" to "16" up to the first "none", missing key or alsoEnds, read
// as Read reads each from the section read once.
std::vector<std::string> Library::Words(std::string_view game, std::string_view alsoEnds) const {
  const ProfileStore::Entries entries = game.empty() ? ProfileStore::Entries() : store_.ReadSection(file_, game);
  std::vector<std::string> cells;
  for (int n = 1; n <= kMaxWords; ++n) {
    const std::string key = std::to_string(n);
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return SameName(e.first, key); });
    std::string word = AsRead(entry != entries.end() ? &entry->second : nullptr, "none");
    if (word == "none" || word == alsoEnds) break;
    cells.push_back(std::move(word));
  }
  return cells;
}

std::string Library::GameDirections(std::string_view game) const { return Read(game, kDirectionsKey, ""); }

std::string Library::Setting(std::string_view key) const {
  return Read("settings", key, SameName(key, "Visible") ? "1" : "0");
}

bool Library::CanNameSection(std::string_view name) { return IniDocument::IsStorableSection(name); }

Library::Batch::Batch(Library& library) : store_(&library.store_) {
  store_->BeginBatch();
  store_->Hold(library.file_);
}

Library::Batch::~Batch() { Commit(); }

bool Library::Batch::Commit() { return store_ == nullptr || std::exchange(store_, nullptr)->EndBatch(); }

Library::Action::Action(const Library& library) : library_(library) {
  library_.store_.BeginSnapshot();
  if (++library_.actions_ > 1) library_.store_.ReadAfresh();
}

Library::Action::~Action() {
  if (--library_.actions_ > 0) library_.store_.ReadAfresh();
  library_.store_.EndSnapshot();
}

}  // namespace glyphmaze::storage
