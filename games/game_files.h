#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/files.h"
#include "games/import_progress.h"
#include "storage/library.h"
#include "storage/profile_store.h"

// The files a player hands games in and out with: a library file or a word
// list to import, one game's own library file to pass on, the sample games.
namespace glyphmaze::games {

// What an import or an export did, told in lines for a terminal or a
// message box; on failure (status 1) why, and that nothing was changed.
struct Outcome {
  int status = 0;
  std::vector<std::string> lines;
};

// The whole file at path, or why it cannot be read (the system's words, "Not
// a regular file", "File too large"). A FIFO or a device is refused before
// any read, so none blocks.
std::optional<std::string> ReadImportFile(const std::string& path, files::Bytes& bytes);

// Why the file at path cannot be read as a library, as ReadImportFile tells
// it, without reading it; nothing when it can. The store reads a missing or
// unreadable file as an empty library, so a command that names a library
// asks this first.
std::optional<std::string> WhyUnreadable(const std::string& path);

// The most games a word list makes without asking; a library file is not
// so limited.
inline constexpr std::size_t kMaxListGames = 64;

// Asked with the number of games when a word list would make more than
// kMaxListGames: whether to import them all. Unset: no.
using ConfirmManyGames = std::function<bool(std::size_t games)>;

// Adds the games of the file at path to into: a library file (it has a
// "[games]" section) through ImportLibraryText, else a word list through
// ReadWordList and ImportWordList. shownPath names the file in the lines,
// libraryPath the library. Nothing is written when nothing can be added, or
// when progress says stop (status 1, "The import was cancelled"), or when
// a list of too many games is not confirmed (status 1).
Outcome ImportFile(const std::string& path, std::string_view shownPath, storage::Library& into,
                   std::string_view libraryPath, const ImportProgress& progress = {},
                   const ConfirmManyGames& confirm = {});

// Writes a library file holding game alone (its name, the words a new game
// of it plays, its directions) to path: a temporary file beside it, then a
// rename, so that path holds the old file or the whole new one. Refused for
// a game the library does not list and for the library file itself.
Outcome ExportGame(const storage::Library& from, std::string_view game, const std::string& path,
                   const std::string& libraryPath);

// Adds the installed sample games (SampleGamesFile) to into as ImportFile
// adds a file's; refused when they are not installed.
Outcome AddSampleGames(storage::Library& into, std::string_view libraryPath);

// A plain file name for a game's export: "<name>.ini", without "/", NULs,
// control characters or a leading dot.
std::string ExportFileName(std::string_view game);

// The installed sample games: beside the program (../share/glyphmaze/examples),
// in the data folder it was built for, else in the source tree it was built
// from; empty when none is there.
std::string SampleGamesFile();
// Where the package installs them.
std::string InstalledSampleGamesFile();

}  // namespace glyphmaze::games
