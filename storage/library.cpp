#include "storage/library.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "text/utf8.h"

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

// A scan reads one version of the file: the store checks whether the file
// changed once for the scan rather than once a key.
struct OneVersion {
  explicit OneVersion(ProfileStore& s) : store(s) { store.BeginBatch(); }
  ~OneVersion() { store.EndBatch(); }
  OneVersion(const OneVersion&) = delete;
  OneVersion& operator=(const OneVersion&) = delete;
  ProfileStore& store;
};

}  // namespace

Library::Library(ProfileStore& store, std::string file) : store_(store), file_(std::move(file)) {}

// A character takes at most four bytes.
std::string Library::Read(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  std::array<char, kReadCharacters * 4> buffer;
  std::optional<std::size_t> found;
  if (!section.empty()) found = store_.ReadInto(file_, section, key, buffer.data(), buffer.size());
  const std::string_view value = found ? std::string_view(buffer.data(), *found) : defaultValue;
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
  const OneVersion oneVersion(store_);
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
  const OneVersion oneVersion(store_);
  std::vector<std::string> words;
  for (int n = 1; n <= kMaxWords; ++n) {
    std::string word = Read(game, NumberKey(n).View(), "none");
    if (word.empty() || word == "none") break;
    words.push_back(std::move(word));
  }
  return words;
}

std::vector<std::string> Library::DesignerWordCells(std::string_view game) const {
  const OneVersion oneVersion(store_);
  std::vector<std::string> cells;
  for (int i = 1; i <= kMaxWords; ++i) {
    std::string word = Read(game, NumberKey(i).View(), "none");
    if (word == "none" || word == "games") break;
    cells.push_back(std::move(word));
  }
  return cells;
}

std::string Library::GameDirections(std::string_view game) const { return Read(game, kDirectionsKey, ""); }

std::string Library::Setting(std::string_view key) const {
  const std::string_view defaultValue = SameName(key, "Visible") ? "1" : "0";
  return Read("settings", key, defaultValue);
}

bool Library::CanNameSection(std::string_view name) {
  return name.find_first_not_of(" \t") != std::string_view::npos && IsStorableText(name);
}

Library::Batch::Batch(Library& library) : store_(&library.store_) {
  store_->BeginBatch();
  store_->LockInBatch(library.file_);
}

Library::Batch::~Batch() { Commit(); }

bool Library::Batch::Commit() {
  return store_ == nullptr || std::exchange(store_, nullptr)->EndBatch();
}

}  // namespace glyphmaze::storage
