/*
 * Turns a worksheet request into a PDF: the library is opened, the named game looked up, its words
 * made into sheets and the sheets written in one call. A puzzle code gives a single sheet; without
 * one, a random set sized by line.copies is made. Any failure on the way becomes a message on err
 * and exit status 1.
 */
#include "app/worksheet_command.h"

#include <cctype>
#include <optional>
#include <random>
#include <ostream>
#include <variant>

#include "engine/puzzle_code.h"
#include "engine/system_clock.h"
#include "platform/worksheet_page.h"
#include "play/worksheet.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"

namespace glyphmaze::app {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // toupper is undefined for negative values, which bytes above 127 are where char is signed,
    // hence the casts.
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The listed game of that name, letter case aside, as the list spells it.
std::optional<std::string> ListedGame(const storage::Library& library, std::string_view name) {
  for (const std::string& game : library.GamesList(storage::GamesListEnd::NoneOrGames)) {
    // If two listed names differ only in case, the earlier one wins.
    if (SameName(game, name)) return game;
  }
  return std::nullopt;
}

// The sheets asked for, or why there are none.
std::variant<std::vector<Worksheet>, std::string> Sheets(const CommandLine& line, const storage::Library& library,
                                                         const std::string& where) {
  const std::optional<std::string> game = ListedGame(library, line.worksheet);
  if (!game) return "no game " + line.worksheet + " is listed in " + where;
  // From here on the list's spelling is used, not the typed one: "fruit" looks up the words of
  // "FRUIT".
  const std::vector<std::string> words = library.NewGameWords(*game);
  if (words.empty()) return "the game " + *game + " has no words";
  const engine::Directions directions = engine::DirectionsOf(library.GameDirections(*game));
  if (line.code.empty()) {
    engine::SystemClock clock;
    // Two runs in the same moment still make other puzzles.
    engine::Random random(std::random_device{}(), clock);
    return MakeClassSet(*game, words, line.copies, random, directions);
  }
  // The code is checked against the words and directions the library holds now; line.copies plays
  // no part here.
  const auto code = engine::CodeForWords(line.code, words, directions);
  if (const auto* error = std::get_if<engine::CodeError>(&code)) {
    return line.code + ": " + engine::CodeErrorText(*error);
  }
  // Only the seed comes from the code.
  return std::vector<Worksheet>{
      MakeWorksheet({*game, words, std::get<engine::PuzzleCode>(code).seed, false, directions})};
}

}  // namespace

int RunWorksheet(const CommandLine& line, std::string_view program, storage::FileProfileStore& store, std::ostream& out,
                 std::ostream& err) {
  const storage::Library library(store, LibraryFile(line));
  // The same LibraryFile(line) as above, so an error names the file that was read.
  const auto sheets = Sheets(line, library, store.PathOf(LibraryFile(line)));
  if (const auto* why = std::get_if<std::string>(&sheets)) {
    err << program << ": " << *why << "\n";
    return 1;
  }
  const auto& made = std::get<std::vector<Worksheet>>(sheets);
  if (!platform::WriteWorksheetPdf(line.output, made, !line.noAnswers)) {
    err << program << ": could not write " << line.output << "\n";
    return 1;
  }
  // front() relies on the set holding at least one sheet.
  out << "Wrote " << made.size() << (made.size() == 1 ? " worksheet" : " worksheets")
      << (line.noAnswers ? "" : " with answer keys") << " of " << made.front().title << " to " << line.output << ":";
  for (const Worksheet& sheet : made) out << " " << sheet.code;
  out << "\n";
  return 0;
}

}  // namespace glyphmaze::app
