#pragma once

#include <string>
#include <string_view>
#include <vector>

// The rules of the game library file: which keys each reader visits, where it
// stops, and how numbers are read and written.
namespace glyphmaze::storage {

inline constexpr const char* kLibraryFile = "wsearch.ini";
inline constexpr int kMaxGames = 4096;
inline constexpr int kMaxWords = 16;
inline constexpr unsigned long kReadBufferSize = 32;  // every read: a fresh buffer of 32, so at most 31 characters

// One read of the library file through a fresh 32-character buffer.
std::string ReadLibraryValue(std::string_view section, std::string_view key, std::string_view defaultValue);
// One write to the library file; its result is looked at by no caller.
void WriteLibraryValue(std::string_view section, std::string_view key, std::string_view value);

// Where a reader of the games list stops besides "none" and the first missing key.
enum class GamesListEnd {
  NoneOnly,     // the main window at start-up lists a value "games" like a name
  NoneOrGames,  // the designer, and the main window after the designer closes
};

// Keys "1" to "4096" of section "games", skipping empty values.
std::vector<std::string> ReadGamesList(GamesListEnd end);

// The words a new game plays: keys "1" to "16" of the game's section, up to
// the first "none", missing key or empty value.
std::vector<std::string> ReadNewGameWords(std::string_view game);

// The values the designer puts into word cells 1, 2, ...: keys "1" to "16",
// up to the first "none", "games" or missing key; an empty value is an empty
// cell and reading goes on. Cells past the returned ones keep what they held.
std::vector<std::string> ReadDesignerWordCells(std::string_view game);

// A single key of section "settings" ("Practice", "Visible", "Time", "Title")
// with its default ("0", "1", "0", "0").
std::string ReadSetting(std::string_view key);

// The decimal number at the start of text (sign, point and exponent allowed,
// blanks before it skipped), else 0. Never depends on the locale.
double ReadNumber(std::string_view text);

// The general number form: at most 15 significant digits, "." as the point,
// no trailing zeros, and the exponent form (1.53935185185185E-03) when the
// plain form would need more than 15 digits after the point.
std::string FormatGeneralNumber(double value);

}  // namespace glyphmaze::storage
