#include "storage/library.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "storage/profile.h"
#include "storage/profile_store.h"

namespace glyphmaze::storage {

std::string ReadLibraryValue(std::string_view section, std::string_view key, std::string_view defaultValue) {
  const std::string s(section), k(key), d(defaultValue);
  std::array<char, kReadBufferSize> buffer;
  buffer.fill(' ');
  const unsigned long n = GetPrivateProfileStringA(s.c_str(), k.c_str(), d.c_str(), buffer.data(),
                                                   kReadBufferSize, kLibraryFile);
  return std::string(buffer.data(), n);
}

void WriteLibraryValue(std::string_view section, std::string_view key, std::string_view value) {
  const std::string s(section), k(key), v(value);
  WritePrivateProfileStringA(s.c_str(), k.c_str(), v.c_str(), kLibraryFile);
}

// Each scan runs as one batch: it reads one version of the file, and the store
// checks whether the file changed once for the scan rather than once a key.
std::vector<std::string> ReadGamesList(GamesListEnd end) {
  const ProfileBatch oneVersion;
  std::vector<std::string> games;
  for (int k = 1; k <= kMaxGames; ++k) {
    std::string name = ReadLibraryValue("games", std::to_string(k), "none");
    if (name.empty()) continue;
    if (name == "none" || (end == GamesListEnd::NoneOrGames && name == "games")) break;
    games.push_back(std::move(name));
  }
  return games;
}

std::vector<std::string> ReadNewGameWords(std::string_view game) {
  const ProfileBatch oneVersion;
  std::vector<std::string> words;
  for (int n = 1; n <= kMaxWords; ++n) {
    std::string word = ReadLibraryValue(game, std::to_string(n), "none");
    if (word.empty() || word == "none") break;
    words.push_back(std::move(word));
  }
  return words;
}

std::vector<std::string> ReadDesignerWordCells(std::string_view game) {
  const ProfileBatch oneVersion;
  std::vector<std::string> cells;
  for (int i = 1; i <= kMaxWords; ++i) {
    std::string word = ReadLibraryValue(game, std::to_string(i), "none");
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
