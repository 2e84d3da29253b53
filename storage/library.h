#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/ini_document.h"
#include "storage/profile_store.h"

// The rules of the game library file: which keys each reader visits and
// where it stops.
namespace glyphmaze::storage {

inline constexpr const char* kLibraryFile = "wsearch.ini";
inline constexpr int kMaxGames = 4096;
inline constexpr int kMaxWords = 16;    // a game's words, keys "1" to "16"
inline constexpr int kWordLength = 15;  // characters of a word, as its designer cell holds
inline constexpr int kNameLength = 30;  // characters of a game's name, as the designer's name box holds
// A game's key of its directions (engine::Directions), beside the word keys;
// not a number, so no reader of the words "1" to "16" meets it.
inline constexpr const char* kDirectionsKey = "Directions";
inline constexpr unsigned long kReadBufferSize = 32;                 // every read: as through a fresh buffer of 32
inline constexpr std::size_t kReadCharacters = kReadBufferSize - 1;  // so at most 31 characters

// Where a reader of the games list stops besides "none" and the first missing key.
enum class GamesListEnd {
  NoneOnly,     // the main window at start-up lists a value "games" like a name
  NoneOrGames,  // the designer, and the main window after the designer closes
};

// A list's keys "1" to "last", read as one section: values[k] is the value
// Read would give key k (its first entry), null for a missing key. Digits
// have no letter case, so a key is k's when it is k written out.
std::vector<std::string*> NumberedValues(ProfileStore::Entries& entries, int last);

// The game library: one profile file of a store, which the windows reach
// only through it. Each read reads the file, or inside an Action the reading
// the action's reads share: a window sees what others wrote at its next action.
class Library {
 public:
  // file: a name without "/" lies in the store's data folder.
  explicit Library(ProfileStore& store, std::string file = kLibraryFile);

  // One read as through a fresh 32-character buffer: the value (up to a NUL)
  // cut to 31 characters (UTF-8 characters, text::FirstCharacters), else
  // defaultValue, also for an empty section name.
  std::string Read(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // Whether the write was made (inside a Batch: accepted).
  bool Write(std::string_view section, std::string_view key, std::string_view value) {
    return store_.Write(file_, section, key, value);
  }
  bool WriteSection(std::string_view section, ProfileStore::KeyValues entries) {
    return store_.WriteSection(file_, section, entries);
  }

  // Keys "1" to "4096" of section "games", skipping empty values.
  std::vector<std::string> GamesList(GamesListEnd end) const;
  // The same list with the key each name was read from, in key order.
  struct ListedGame {
    int key;
    std::string name;
  };
  std::vector<ListedGame> ListedGames(GamesListEnd end) const;
  // The words a new game plays: keys "1" to "16" of the game's section, up to
  // the first "none", missing key or empty value; and, from the same reading
  // of the section, the value of its key kDirectionsKey up to a NUL but not
  // cut to 31 characters (the empty text when it is missing), if asked. A game as a whole is read
  // through games::ReadGame.
  std::vector<std::string> NewGameWords(std::string_view game, std::string* directions = nullptr) const {
    return Words(game, "", directions);
  }
  // The values the designer puts into word cells 1, 2, ...: keys "1" to "16",
  // up to the first "none", "games" or missing key; an empty value is an empty
  // cell and reading goes on. Cells past the returned ones keep what they held.
  std::vector<std::string> DesignerWordCells(std::string_view game) const { return Words(game, "games", nullptr); }
  // A single key of section "settings" ("Practice", "Visible", "Time", "Title",
  // "AnswerKey") with its default ("0", "1", "0", "0", "1").
  std::string Setting(std::string_view key) const;

  // Not blank, no line break and no NUL.
  static bool CanNameSection(std::string_view name) { return IniDocument::IsStorableSection(name); }
  // The name as the file finds its section: without the blanks the file's
  // reader drops around it (spaces, tabs and carriage returns).
  static std::string_view SectionNameOf(std::string_view name) { return IniDocument::WithoutBlanks(name); }
  // Why no game can be called name (as the games list would hold it): the
  // file keeps its list or its options in the section it names. Empty for
  // any other name.
  static std::string OwnSectionReason(std::string_view name);

  // Why the last write or batch failed: the system's error text, "another
  // program holds the library's lock", or "the library would pass its size
  // limit of N bytes"; empty after one that succeeded.
  std::string LastError() const { return store_.LastError(); }

  // The writes made while a Batch lives reach the file once, at Commit or its
  // end, all or nothing; reads inside see them. It holds the file's lock from
  // start to end, so what it reads stays true: no message box may wait then.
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

  // The reads of one player action (an event handler, a command-line
  // operation) share one reading of the file. One begun or ended inside
  // another means the player was waited for: the next read reads again.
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
  std::vector<std::string> Words(std::string_view game, std::string_view alsoEnds, std::string* directions) const;

  ProfileStore& store_;
  std::string file_;
  mutable int actions_ = 0;
};

}  // namespace glyphmaze::storage
