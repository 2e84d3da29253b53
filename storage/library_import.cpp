#include "storage/library_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "storage/file_profile_store.h"

namespace glyphmaze::storage {

namespace {

bool Listed(const std::vector<std::string>& names, std::string_view name) {
  for (const std::string& listed : names) {
    if (SameName(listed, name)) return true;
  }
  return false;
}

// A game of this name would write its words over keys "1" to "16" of the
// games list or of the options.
bool SharesAFixedSection(std::string_view name) { return SameName(name, "games") || SameName(name, "settings"); }

// The key at which the designer's reading of the games list stops: its
// "none", "games" or first missing key; past kMaxGames when it never stops.
int EndOfList(const Library& library) {
  for (int k = 1; k <= kMaxGames; ++k) {
    const std::string name = library.Read("games", std::to_string(k), "none");
    if (name == "none" || name == "games") return k;
  }
  return kMaxGames + 1;
}

}  // namespace

ImportResult ImportGames(const Library& from, Library& into) {
  ImportResult result;
  const std::vector<std::string> games = from.GamesList(GamesListEnd::NoneOrGames);
  Library::Batch batch(into);
  // Every name the main window lists at start-up, which reads on past a
  // "games" marker: a superset of the designer's list.
  std::vector<std::string> listed = into.GamesList(GamesListEnd::NoneOnly);
  int key = EndOfList(into);
  bool accepted = true;
  for (const std::string& name : games) {
    if (Listed(listed, name)) {
      result.skipped.push_back(name);
      continue;
    }
    if (SharesAFixedSection(name) || !Library::CanNameSection(name)) {
      result.refused.push_back(name);
      continue;
    }
    if (key > kMaxGames) {
      result.noRoom.push_back(name);
      continue;
    }
    const std::vector<std::string> words = from.NewGameWords(name);
    accepted = into.Write("games", std::to_string(key), name) && accepted;
    for (int n = 1; n <= kMaxWords; ++n) {
      const std::size_t i = static_cast<std::size_t>(n) - 1;
      accepted = into.Write(name, std::to_string(n), i < words.size() ? words[i] : "") && accepted;
    }
    ++key;
    listed.push_back(name);
    result.added.push_back(name);
  }
  // A free slot or an old name after the new ones would let the list go on.
  if (!result.added.empty() && key <= kMaxGames && into.Read("games", std::to_string(key), "none") != "none") {
    accepted = into.Write("games", std::to_string(key), "none") && accepted;
  }
  result.written = batch.Commit() && accepted;
  return result;
}

std::optional<std::string> WhyUnreadable(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::strerror(errno);
  struct stat info {};
  const int statError = fstat(fd, &info) == 0 ? 0 : errno;
  close(fd);
  if (statError != 0) return std::strerror(statError);
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(info.st_mode)) return std::string("Not a regular file");
  if (static_cast<std::size_t>(info.st_size) > FileProfileStore::Options{}.maxFileSize) return std::strerror(EFBIG);
  return std::nullopt;
}

}  // namespace glyphmaze::storage
