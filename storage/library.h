#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/profile_store.h"

// The rules of the game library file: which keys each reader visits, where it
// stops, and how numbers are read and written.
namespace glyphmaze::storage {

inline constexpr const char* kLibraryFile = "wsearch.ini";
inline constexpr int kMaxGames = 4096;
inline constexpr int kMaxWords = 16;
// A game's key of its directions (engine::Directions), beside the word keys;
// not a number, so no reader of the words "1" to "16" meets it.
inline constexpr const char* kDirectionsKey = "Directions";
inline constexpr unsigned long kReadBufferSize = 32;  // every read: as through a fresh buffer of 32
inline constexpr std::size_t kReadCharacters = kReadBufferSize - 1;  // so at most 31 characters

// Where a reader of the games list stops besides "none" and the first missing key.
enum class GamesListEnd {
  NoneOnly,     // the main window at start-up lists a value "games" like a name
  NoneOrGames,  // the designer, and the main window after the designer closes
};

// The game library: one profile file of a store. The windows reach the file
// only through it. Every read goes to the store, so a window sees what
// another window (or program) wrote at its next read.
class Library {
 public:
  // file: a name without "/" lies in the store's data folder.
  explicit Library(ProfileStore& store, std::string file = kLibraryFile);

  // One read as through a fresh 32-character buffer: the value cut to 31
  // characters (UTF-8 characters, text::FirstCharacters), or defaultValue when the file, section or key is missing or
  // the section name is empty.
  std::string Read(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // One write; false when it was refused or failed, which the game's callers
  // do not look at. Inside a Batch, whether the write was accepted.
  bool Write(std::string_view section, std::string_view key, std::string_view value);
  // Why the last write or batch that failed did so (ProfileStore::LastError).
  std::string LastError() const { return store_.LastError(); }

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
  std::vector<std::string> NewGameWords(std::string_view game) const;
  // The values the designer puts into word cells 1, 2, ...: keys "1" to "16",
  // up to the first "none", "games" or missing key; an empty value is an empty
  // cell and reading goes on. Cells past the returned ones keep what they held.
  std::vector<std::string> DesignerWordCells(std::string_view game) const;
  // The value of the game's key kDirectionsKey as stored, the empty text when
  // it is missing: which directions its words are hidden in.
  std::string GameDirections(std::string_view game) const;
  // A single key of section "settings" ("Practice", "Visible", "Time", "Title")
  // with its default ("0", "1", "0", "0").
  std::string Setting(std::string_view key) const;

  // Whether name can be the name of a section of the file: not blank, no
  // line break and no NUL.
  static bool CanNameSection(std::string_view name);

  // Writes made while a Batch lives reach the file once, when it is
  // committed or ends, all or nothing; reads inside it see them. While it
  // lives no other process writes the file, so what it reads stays true
  // until its writes land; when the file cannot be had for it in time, its
  // writes are dropped and Commit fails. No message box may open while one
  // lives: another program would wait for the player.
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

  ProfileStore& Store() const { return store_; }
  const std::string& File() const { return file_; }

 private:
  ProfileStore& store_;
  std::string file_;
};

// The decimal number at the start of text (sign, point and exponent allowed,
// blanks before it skipped), else 0. Never depends on the locale.
double ReadNumber(std::string_view text);

// The general number form: at most 15 significant digits, "." as the point,
// no trailing zeros, and the exponent form (1.53935185185185E-03) when the
// plain form would need more than 15 digits after the point.
std::string FormatGeneralNumber(double value);

}  // namespace glyphmaze::storage
