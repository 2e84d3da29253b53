#include "storage/library.h"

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

}  // namespace

Library::Library(ProfileStore& store, std::string file) : store_(store), file_(std::move(file)) {}

// A character takes at most four bytes.
std::string Library::Read(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  const std::optional<std::string> found = section.empty() ? std::nullopt : store_.Read(file_, section, key);
  // What a C buffer shows of the value: up to its first NUL.
  const std::string_view value = found ? std::string_view(found->c_str()) : defaultValue;
  return std::string(text::FirstCharacters(value, kReadCharacters));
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

// Keys "1" to "16" up to the first "none", missing key or alsoEnds.
std::vector<std::string> Library::Words(std::string_view game, std::string_view alsoEnds) const {
  const OneReading oneReading(store_);
  std::vector<std::string> cells;
  for (int n = 1; n <= kMaxWords; ++n) {
    std::string word = Read(game, std::to_string(n), "none");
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
