#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/import_progress.h"
#include "storage/library.h"
#include "text/messages.h"

// Plain-text word lists: the games a list gives and what it leaves out.
namespace glyphmaze::games {

// Whether a file's text is a library file rather than a word list: it has a
// "[games]" section header (letter case and blanks around it aside).
bool IsLibraryText(std::string_view bytes);

// Why a word of a list is not in its games.
enum class LeftOutReason {
  OtherAlphabet,  // letters of another alphabet (Greek, Cyrillic, ...)
  NoLetters,      // no letter A to Z, even with accents folded
  TooShort,       // fewer than kShortestListWord letters
  TooLong,        // more than kLongestListWord letters
  Duplicate,      // the same letters as an earlier word of the list
};

inline constexpr std::size_t kLeftOutReasons = 5;
// The notes of one kind a report names; the rest it counts.
inline constexpr std::size_t kNamedNotes = 100;

inline constexpr std::size_t kShortestListWord = 2;
inline constexpr std::size_t kLongestListWord = storage::kWordLength;
inline constexpr std::size_t kLongestListName = storage::kNameLength;

struct LeftOutWord {
  std::string text;  // as the list has it, as well-formed UTF-8
  LeftOutReason reason;
  int line;             // from 1
  std::string letters;  // what it folded to (for a duplicate: the word it repeats)
};

// A word kept without some of its characters that are no letters ("T-Rex"
// as TREX); letter case and accents are not told.
struct StoredOtherwise {
  std::string text;  // as the list has it, as well-formed UTF-8
  int line;          // from 1
  std::string stored;
};

struct ListedGame {
  std::string name;
  std::vector<std::string> words;
};

struct WordList {
  // Why the file gives nothing at all (not text, empty, too large); the
  // games and the words left out are empty then.
  std::optional<std::string> refusal;
  std::string name;  // of the game, or the games before their numbers
  std::vector<ListedGame> games;
  // The first kNamedNotes of each reason, in the list's order; the others
  // are counted in moreLeftOut, by reason.
  std::vector<LeftOutWord> leftOut;
  std::array<std::size_t, kLeftOutReasons> moreLeftOut{};
  // The first kNamedNotes words stored otherwise, and how many more were.
  std::vector<StoredOtherwise> storedOtherwise;
  std::size_t moreStoredOtherwise = 0;
  // The first kNamedNotes lines (from 1) read as Windows-1252 in a file that
  // is UTF-8 elsewhere, and how many more were.
  std::vector<int> otherEncoding;
  std::size_t moreOtherEncoding = 0;
  bool cancelled = false;  // the reading was stopped: nothing else is set
};

// A word as the designer's Save stores it: accents folded, letters A to Z
// only, in capitals ("Crème brûlée" -> "CREMEBRULEE"); the empty text for a
// word of no such letters. What a library file's words become on import.
std::string StoredWord(std::string_view word);

// A name as a game is listed under: in capitals, control characters and
// runs of blanks made one blank, no blanks around it, at most length
// characters. The empty text for a name of blanks only.
std::string StoredName(std::string_view name, std::size_t length = kLongestListName);

// Reads a word list from a file's bytes; fileName names the game when no
// title line does. The text is UTF-8 (a byte-order mark skipped) or, when it
// holds no UTF-8 character of more than one byte, Windows-1252 (Latin-1 with
// its quotes); in a file that is UTF-8 but for some lines, those lines are
// read as Windows-1252 and listed. Words
// stand one a line or are separated by commas, semicolons or tabs; blank
// lines and lines whose first character (after blanks) is "#" are skipped,
// except that the first line that is not blank may be "# Title: NAME". Each
// word is stored as the designer's Save stores one: accents folded, letters
// A to Z only, in capitals. The games take at most 16 words each, as evenly
// as they can; more than one are named "NAME 1", "NAME 2", ... Names are in
// capitals, at most 30 characters, with control characters made blanks.
// It tells progress how far it has read, and stops when asked (cancelled).
WordList ReadWordList(std::string_view bytes, std::string_view fileName, std::size_t maxSize,
                      const ImportProgress& progress = {});

// The lines a player is shown: each game with its number of words, why the
// list was split, the lines read as Windows-1252 and the words left out with
// their line and their reason, the first kNamedNotes of each kind named and
// the rest counted; names and words with their control characters escaped.
std::vector<std::string> WordListReport(const WordList& list);
// The same without the games: why the list was split and the words left out.
std::vector<std::string> WordListNotes(const WordList& list);

// The message of one word or of many, as count says: "%1" of either is
// before, the last mark after, and many's "%2" the count.
// A count in groups of three digits, as the language writes it: "999,990".
std::string GroupedNumber(std::size_t count);
// The message of one, or of many with the count as "%1" so grouped.
std::string Counted(std::size_t count, text::Msg one, text::Msg many);

std::string CountedWords(std::size_t count, text::Msg one, text::Msg many, std::string_view before,
                         std::string_view after = {});

}  // namespace glyphmaze::games
