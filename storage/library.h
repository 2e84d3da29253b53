#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/profile_store.h"

// The rules of the game library file: which keys each reader visits, where it
// stops, and how its writes are grouped.
namespace glyphmaze::storage {

inline constexpr const char* kLibraryFile = "wsearch.ini";
inline constexpr int kMaxGames = 4096;
inline constexpr int kMaxWords = 16;
inline constexpr unsigned long kReadBufferSize = 32;  // every read: a fresh buffer of 32, so at most 31 characters

// Where a reader of the games list stops besides "none" and the first missing key.
enum class GamesListEnd {
  NoneOnly,     // the main window at start-up lists a value "games" like a name
  NoneOrGames,  // the designer, and the main window after the designer closes
};

// The game library: one profile file of a store. The windows reach the file
// only through it. A read outside an Action reads the file; inside one, the
// reads share one reading of it, so a window sees what another window (or
// program) wrote at its next action.
class Library {
 public:
  // file: a name without "/" lies in the store's data folder.
  explicit Library(ProfileStore& store, std::string file = kLibraryFile);

  // One read as through a fresh 32-character buffer: the value cut to 31
  // characters, or defaultValue when the file, section or key is missing or
  // the section name is empty.
  std::string Read(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // One write; false when it was refused or failed, which the game's callers
  // do not look at. Inside a Batch, whether the write was accepted.
  bool Write(std::string_view section, std::string_view key, std::string_view value);

  // Keys "1" to "4096" of section "games", skipping empty values.
  std::vector<std::string> GamesList(GamesListEnd end) const;
  // The same list with the key each name was read from, in key order.
  struct ListedGame {
    int key;
    std::string name;
  };
  std::vector<ListedGame> ListedGames(GamesListEnd end) const;
  // The words a new game plays: keys "1" to "16" of the game's section, up to
  // the first "none", missing key or empty value.
  std::vector<std::string> NewGameWords(std::string_view game) const { return Words(game, ""); }
  // The values the designer puts into word cells 1, 2, ...: keys "1" to "16",
  // up to the first "none", "games" or missing key; an empty value is an empty
  // cell and reading goes on. Cells past the returned ones keep what they held.
  std::vector<std::string> DesignerWordCells(std::string_view game) const { return Words(game, "games"); }
  // A single key of section "settings" ("Practice", "Visible", "Time", "Title")
  // with its default ("0", "1", "0", "0").
  std::string Setting(std::string_view key) const;

  // Whether name can be the name of a section of the file: not blank, no
  // line break and no NUL.
  static bool CanNameSection(std::string_view name);

  // Why the last write or batch that failed failed: the system's error text,
  // "another program holds the library's lock", or "the library would pass
  // its size limit of N bytes"; empty after one that succeeded.
  std::string LastError() const { return store_.LastError(); }

  // Writes made while a Batch lives reach the file once, when it is
  // committed or ends, all or nothing; reads inside it see them. The file's
  // lock is held from the batch's start to its end, so that what the batch
  // read stays true while it writes; no message box may wait meanwhile.
  class Batch {
   public:
    explicit Batch(Library& library);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // Ends the batch now; whether every write reached the file. Once only.
    bool Commit();

   private:
    ProfileStore* store_;
  };

  // The reads of one player action (an event handler, or one command-line
  // operation) made while it lives share one reading of the file. An Action
  // begun or ended inside another means that the player was waited for (a
  // modal window ran its own actions): the next read reads the file again.
  class Action {
   public:
    explicit Action(const Library& library);
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

   private:
    const Library& library_;
  };

 private:
  std::vector<std::string> Words(std::string_view game, std::string_view alsoEnds) const;

  ProfileStore& store_;
  std::string file_;
  mutable int actions_ = 0;
};

}  // namespace glyphmaze::storage
