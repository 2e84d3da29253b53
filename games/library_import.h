#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/files.h"
#include "engine/picture.h"
#include "games/import_progress.h"
#include "storage/library.h"
#include "storage/profile_store.h"

// Adding the games of one library file to another.
namespace glyphmaze::games {

// Why an entry of the other file's games list was not added.
enum class Skip {
  AlreadyListed,        // a game of that name (any letter case, blanks at its ends aside) is listed already
  ListMark,             // the value "games", which ends the list for the designer: no game
  FilesOwnSection,      // "games" or "settings" in any case: its words would land on the list or the options
  UnkeepableCharacter,  // a line break or a NUL, which no section name of the file can hold
  Blank,                // nothing but blanks
  TooLong,              // more than the 31 characters a read gives back: its words could not be found
  ListFull,             // the games list holds key 4096 already
};

// A game added under another name than its own, and why.
struct Renamed {
  std::string name;  // its own, as stored
  std::string as;    // the name it was added under
  std::string why;
};

// A game not added since a value of it cannot be kept as it is.
struct UnkeptValue {
  std::string game;  // as the other file has it
  std::string key;
  std::string why;
};

// A word of an added game that is not stored as the other file has it.
struct ChangedWord {
  std::string game;    // as added
  std::string word;    // as the other file has it
  std::string stored;  // what it became, as the designer's Save stores it; empty: left out
  std::string why;     // for a word left out
};

// The most letters a word on the board has: a line of it but for its ends.
inline constexpr std::size_t kLongestBoardWord = kBoardSize - 2;

// A word of an added game that no board can hold, as stored.
struct LongWord {
  std::string game;
  std::string word;
};

struct ImportResult {
  // In the order the other file lists them, as the designer's Save names a
  // game (in capitals, without blanks at their ends), with their words.
  std::vector<std::string> added;
  std::vector<std::size_t> wordCounts;  // of each game added
  // In the order the other file lists them; a name too long is kept as its
  // first characters and "...".
  std::vector<std::pair<Skip, std::string>> skipped;
  std::vector<ChangedWord> changed;
  std::vector<LongWord> tooLongForBoard;  // more letters than kLongestBoardWord, in the games' order
  std::vector<Renamed> renamed;
  std::vector<UnkeptValue> unkept;
  bool listsNoGame = false;  // the other file's list holds no entry but "games": nothing was written
  bool written = true;       // whether the writes reached the file
  bool cancelled = false;    // stopped before any write: nothing else is set
  std::string error;         // why they did not (Library::LastError)

  std::vector<std::string> Skipped(Skip why) const;
};

struct WordList;

// Adds every game that the main window of `fromFile` (a file of store) lists
// at start-up (keys "1" to "4096" of "games", ending at "none" or a missing
// key, skipping empty values) to into, with the words a new game of that
// file plays. A name is taken without the blanks at its ends, as the file
// would name its section, and is added unless into's main window lists a
// game of that name already, compared without regard to letter case since
// both would share one section; the names of fromFile are compared with each
// other the same way, so a game listed twice there is added once.
//
// New names take the keys from where into's list ends for every reader (its
// first "none" or missing key) on; the key after the last new name is made
// to end the list, over a free slot or a name no reader lists. Each new
// game's section gets all 16 keys, the unused ones empty, so that the words
// of an earlier game of that name left in the file do not come back, and
// its directions key what the other file holds. Names and words are stored
// as the designer's Save stores them (StoredName, StoredWord, but up to the
// 31 characters a read gives back); a word that gives no letters or more
// than a word cell holds is left out. A name that is, once stored, that of a
// section the file uses for itself is added as that name and " LIST"; a game
// whose directions the file could not give back whole is not added. Every
// value is checked before the first write, and all reads and writes of into
// are one batch, all or nothing: written false means into is as it was.
// It tells progress how far it has gone; when progress says stop, nothing is
// written and the result is only cancelled.
ImportResult ImportGames(storage::ProfileStore& store, const std::string& fromFile, storage::Library& into,
                         const ImportProgress& progress = {});

// Adds the games of a library file, given as its bytes, to into as
// ImportGames adds them: the file is read once, by whoever read the bytes.
ImportResult ImportLibraryText(files::Bytes bytes, storage::Library& into, const ImportProgress& progress = {});

// Adds the games of a word list to into as ImportGames adds a library's, in
// one batch; a game whose name is listed already is skipped.
ImportResult ImportWordList(const WordList& list, storage::Library& into, const ImportProgress& progress = {});

}  // namespace glyphmaze::games
