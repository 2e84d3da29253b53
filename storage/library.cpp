#include "storage/library.h"

#include <algorithm>
#include <utility>

#include "text/messages.h"
#include "text/utf8.h"

namespace glyphmaze::storage {

namespace {

// What a read through a fresh 32-character buffer gives of value: up to its
// first NUL, as a C buffer shows it, cut to 31 characters (a character takes
// at most four bytes), moved out when whole; defaultValue when there is none.
std::string AsRead(std::string* value, std::string_view defaultValue) {
  const std::string_view text = value != nullptr ? std::string_view(value->c_str()) : defaultValue;
  const std::string_view read = text::FirstCharacters(text, kReadCharacters);
  return value != nullptr && read.size() == value->size() ? std::move(*value) : std::string(read);
}

// The games list: make(list, key, name) moves each name into it, in key order.
template <typename Listed, typename Make>
std::vector<Listed> ListOf(ProfileStore& store, const std::string& file, GamesListEnd end, Make make) {
  ProfileStore::Entries entries = store.ReadSection(file, "games");
  const auto values = NumberedValues(entries, kMaxGames);
  std::vector<Listed> games;
  games.reserve(entries.size());
  for (int k = 1; k <= kMaxGames; ++k) {
    std::string name = AsRead(values[k], "none");
    if (name.empty()) continue;
    if (const std::string_view n = name; n == "none" || (end == GamesListEnd::NoneOrGames && n == "games")) break;
    make(games, k, name);
  }
  return games;
}

}  // namespace

std::vector<std::string*> NumberedValues(ProfileStore::Entries& entries, int last) {
  std::vector<std::string*> values(static_cast<std::size_t>(last) + 1, nullptr);
  for (auto& [key, value] : entries) {
    int k = 0;  // past last once it cannot be a key up to last
    for (const char c : key) k = c >= '0' && c <= '9' && k <= last ? k * 10 + (c - '0') : last + 1;
    if (key[0] != '0' && k >= 1 && k <= last && values[k] == nullptr) values[k] = &value;
  }
  return values;
}

Library::Library(ProfileStore& store, std::string file) : store_(store), file_(std::move(file)) {}

std::string Library::Read(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  std::optional<std::string> found = section.empty() ? std::nullopt : store_.Read(file_, section, key);
  return AsRead(found ? &*found : nullptr, defaultValue);
}

std::vector<std::string> Library::GamesList(GamesListEnd end) const {
  return ListOf<std::string>(store_, file_, end, [](auto& list, int, auto& name) { list.push_back(std::move(name)); });
}

std::vector<Library::ListedGame> Library::ListedGames(GamesListEnd end) const {
  return ListOf<ListedGame>(store_, file_, end, [](auto& list, int k, auto& name) {
    list.push_back({k, std::move(name)});
  });
}

// Keys "1" to "16" up to the first "none", missing key or alsoEnds; directions up to a NUL.
std::vector<std::string> Library::Words(std::string_view game, std::string_view alsoEnds,
                                        std::string* directions) const {
  ProfileStore::Entries entries = game.empty() ? ProfileStore::Entries() : store_.ReadSection(file_, game);
  const auto named = [](auto& entry) { return SameName(entry.first, kDirectionsKey); };
  const auto found = directions != nullptr ? std::find_if(entries.begin(), entries.end(), named) : entries.end();
  // Whole, so that a value the read would cut is seen as what it is.
  if (directions != nullptr) *directions = found != entries.end() ? found->second.c_str() : "";
  const auto values = NumberedValues(entries, kMaxWords);
  std::vector<std::string> cells;
  cells.reserve(kMaxWords);
  for (int n = 1; n <= kMaxWords; ++n) {
    std::string word = AsRead(values[n], "none");
    if (word == "none" || word == alsoEnds) break;
    cells.push_back(std::move(word));
  }
  return cells;
}

std::string Library::OwnSectionReason(std::string_view name) {
  const std::string_view found = SectionNameOf(name);
  if (SameName(found, "games")) return text::Message(text::Msg::OwnSectionGames);
  if (SameName(found, "settings")) return text::Message(text::Msg::OwnSectionSettings);
  return {};
}

std::string Library::Setting(std::string_view key) const {
  const bool onAtFirst = SameName(key, "Visible") || SameName(key, "AnswerKey");
  return Read("settings", key, onAtFirst ? "1" : "0");
}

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
