#include "storage/library.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace glyphmaze::storage {

namespace {

// A key "1", "2", ... of the scans.
class NumberKey {
 public:
  explicit NumberKey(int n) : end_(std::to_chars(text_.data(), text_.data() + text_.size(), n).ptr) {}
  std::string_view View() const { return {text_.data(), static_cast<std::size_t>(end_ - text_.data())}; }

 private:
  std::array<char, 12> text_{};
  char* end_;
};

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

std::string Library::Read(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  std::array<char, kReadBufferSize> buffer;
  std::optional<std::size_t> found;
  if (!section.empty()) found = store_.ReadInto(file_, section, key, buffer.data(), kReadBufferSize - 1);
  if (found) return std::string(buffer.data(), *found);
  return std::string(defaultValue.substr(0, kReadBufferSize - 1));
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
    std::string name = Read("games", NumberKey(k).View(), "none");
    if (name.empty()) continue;
    if (name == "none" || (end == GamesListEnd::NoneOrGames && name == "games")) break;
    games.push_back({k, std::move(name)});
  }
  return games;
}

std::vector<std::string> Library::NewGameWords(std::string_view game) const {
  const OneReading oneReading(store_);
  std::vector<std::string> words;
  for (int n = 1; n <= kMaxWords; ++n) {
    std::string word = Read(game, NumberKey(n).View(), "none");
    if (word.empty() || word == "none") break;
    words.push_back(std::move(word));
  }
  return words;
}

std::vector<std::string> Library::DesignerWordCells(std::string_view game) const {
  const OneReading oneReading(store_);
  std::vector<std::string> cells;
  for (int i = 1; i <= kMaxWords; ++i) {
    std::string word = Read(game, NumberKey(i).View(), "none");
    if (word == "none" || word == "games") break;
    cells.push_back(std::move(word));
  }
  return cells;
}

std::string Library::Setting(std::string_view key) const {
  const std::string_view defaultValue = SameName(key, "Visible") ? "1" : "0";
  return Read("settings", key, defaultValue);
}

bool Library::CanNameSection(std::string_view name) {
  return name.find_first_not_of(" \t") != std::string_view::npos && IsStorableText(name);
}

Library::Batch::Batch(Library& library) : store_(&library.store_) {
  store_->BeginBatch();
  store_->Hold(library.file_);
}

Library::Batch::~Batch() { Commit(); }

bool Library::Batch::Commit() {
  return store_ == nullptr || std::exchange(store_, nullptr)->EndBatch();
}

Library::Action::Action(const Library& library) : library_(library) {
  library_.store_.BeginSnapshot();
  if (++library_.actions_ > 1) library_.store_.ReadAfresh();
}

Library::Action::~Action() {
  if (--library_.actions_ > 0) library_.store_.ReadAfresh();
  library_.store_.EndSnapshot();
}

}  // namespace glyphmaze::storage
