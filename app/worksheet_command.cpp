#include "app/worksheet_command.h"

#include <optional>
#include <ostream>
#include <random>
#include <variant>

#include "games/worksheet.h"
#include "platform/worksheet_page.h"
#include "seams/system_clock.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"

namespace glyphmaze::app {

namespace {

// The sheets asked for, or why there are none.
std::variant<std::vector<games::Worksheet>, std::string> Sheets(const CommandLine& line,
                                                                const storage::Library& library,
                                                                const std::string& where) {
  const std::optional<games::Game> game = games::FindListedGame(library, line.worksheet);
  if (!game) return "no game " + line.worksheet + " is listed in " + where;
  if (game->words.empty()) return "the game " + game->name + " has no words";
  games::SheetRequest request{.game = *game, .puzzles = line.copies};
  if (!line.code.empty()) {
    auto board = games::BoardOfCode(*game, line.code);
    if (const auto* why = std::get_if<std::string>(&board)) return *why;
    request.first = std::get<games::BoardSource>(std::move(board));
  }
  SystemClock clock;
  // Two runs in the same moment still make other puzzles.
  engine::Random random(std::random_device{}(), clock.Ticks());
  return games::MakeSheets(request, random, clock.Ticks());
}

}  // namespace

int RunWorksheet(const CommandLine& line, std::string_view program, storage::FileProfileStore& store, std::ostream& out,
                 std::ostream& err) {
  const storage::Library library(store, LibraryFile(line));
  const auto sheets = Sheets(line, library, store.PathOf(LibraryFile(line)));
  if (const auto* why = std::get_if<std::string>(&sheets)) {
    err << program << ": " << *why << "\n";
    return 1;
  }
  const auto& made = std::get<std::vector<games::Worksheet>>(sheets);
  if (!platform::WriteWorksheetPdf(line.output, made, !line.noAnswers)) {
    err << program << ": could not write " << line.output << "\n";
    return 1;
  }
  out << "Wrote " << made.size() << (made.size() == 1 ? " worksheet" : " worksheets")
      << (line.noAnswers ? "" : " with answer keys") << " of " << made.front().title << " to " << line.output << ":";
  for (const games::Worksheet& sheet : made) out << " " << sheet.code;
  out << "\n";
  return 0;
}

}  // namespace glyphmaze::app
