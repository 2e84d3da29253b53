#include "storage/library.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "storage/profile.h"
#include "storage/profile_store.h"

namespace glyphmaze::storage {

namespace {

// A name as a C string; one that fits is copied to the stack, not the heap.
class CName {
 public:
  explicit CName(std::string_view name) {
    if (name.size() < inline_.size()) {
      *std::copy(name.begin(), name.end(), inline_.begin()) = '\0';
    } else {
      heap_.assign(name);
      text_ = heap_.c_str();
    }
  }
  CName(const CName&) = delete;
  CName& operator=(const CName&) = delete;
  const char* c_str() const { return text_; }

 private:
  std::array<char, 64> inline_;
  std::string heap_;
  const char* text_ = inline_.data();
};

// A key "1", "2", ... of the scans.
struct NumberKey {
  explicit NumberKey(int n) { *std::to_chars(text.data(), text.data() + text.size() - 1, n).ptr = '\0'; }
  std::array<char, 12> text;
};

std::string ReadLibraryText(const char* section, const char* key, const char* defaultValue) {
  std::array<char, kReadBufferSize> buffer;
  buffer.fill(' ');
  const unsigned long n = GetPrivateProfileStringA(section, key, defaultValue, buffer.data(), kReadBufferSize,
                                                   kLibraryFile);
  return std::string(buffer.data(), n);
}

}  // namespace

std::string ReadLibraryValue(std::string_view section, std::string_view key, std::string_view defaultValue) {
  const CName s(section), k(key), d(defaultValue);
  return ReadLibraryText(s.c_str(), k.c_str(), d.c_str());
}

void WriteLibraryValue(std::string_view section, std::string_view key, std::string_view value) {
  const CName s(section), k(key), v(value);
  WritePrivateProfileStringA(s.c_str(), k.c_str(), v.c_str(), kLibraryFile);
}

// Each scan runs as one batch: it reads one version of the file, and the store
// checks whether the file changed once for the scan rather than once a key.
std::vector<std::string> ReadGamesList(GamesListEnd end) {
  const ProfileBatch oneVersion;
  std::vector<std::string> games;
  for (int k = 1; k <= kMaxGames; ++k) {
    std::string name = ReadLibraryText("games", NumberKey(k).text.data(), "none");
    if (name.empty()) continue;
    if (name == "none" || (end == GamesListEnd::NoneOrGames && name == "games")) break;
    games.push_back(std::move(name));
  }
  return games;
}

std::vector<std::string> ReadNewGameWords(std::string_view game) {
  const ProfileBatch oneVersion;
  const CName section(game);
  std::vector<std::string> words;
  for (int n = 1; n <= kMaxWords; ++n) {
    std::string word = ReadLibraryText(section.c_str(), NumberKey(n).text.data(), "none");
    if (word.empty() || word == "none") break;
    words.push_back(std::move(word));
  }
  return words;
}

std::vector<std::string> ReadDesignerWordCells(std::string_view game) {
  const ProfileBatch oneVersion;
  const CName section(game);
  std::vector<std::string> cells;
  for (int i = 1; i <= kMaxWords; ++i) {
    std::string word = ReadLibraryText(section.c_str(), NumberKey(i).text.data(), "none");
    if (word == "none" || word == "games") break;
    cells.push_back(std::move(word));
  }
  return cells;
}

std::string ReadSetting(std::string_view key) {
  const std::string_view defaultValue = SameName(key, "Visible") ? "1" : "0";
  return ReadLibraryValue("settings", key, defaultValue);
}

}  // namespace glyphmaze::storage
