#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/library.h"

// Adding the games of one library file to another.
namespace glyphmaze::storage {

struct ImportResult {
  std::vector<std::string> added;     // in the order the other file lists them
  std::vector<std::string> skipped;   // a game of that name (any letter case) is listed already
  std::vector<std::string> refused;   // a name that would share the section of the games list or the options
  std::vector<std::string> noRoom;    // the games list is full (key 4096)
  bool written = true;                // whether the writes reached the file
};

// Adds every game that from's designer would list (keys "1" to "4096" of
// "games", ending at "none", "games" or a missing key) to into, with the
// words a new game of from plays. A game is added unless into lists a game
// of the same name already, compared without regard to letter case since
// both would share one section; the names in from are compared with each
// other the same way, so a game listed twice there is added once.
//
// New names take the keys from where into's list ends (its "none", "games"
// or first missing key) on; the key after the last new name is made to end
// the list for every reader. Each new game's section gets all 16 keys, the
// unused ones empty, so that the words of an earlier game of that name left
// in the file do not come back. All writes go to the file in one batch, all
// or nothing: written false means into is as it was.
ImportResult ImportGames(const Library& from, Library& into);

// Why the file at path cannot be read as a library, in the words of the
// system ("No such file or directory", "Is a directory", ...); nothing when
// it can. The store reads a missing or unreadable file as an empty library,
// so an import asks this first.
std::optional<std::string> WhyUnreadable(const std::string& path);

}  // namespace glyphmaze::storage
