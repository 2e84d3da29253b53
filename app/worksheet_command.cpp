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
#include "text/messages.h"

namespace glyphmaze::app {

namespace {

using text::Message;
using text::Msg;

// The sheets asked for, or why there are none.
std::variant<std::vector<games::Worksheet>, std::string> Sheets(const CommandLine& line,
                                                                const storage::Library& library,
                                                                const std::string& where) {
  const std::optional<games::Game> game = games::FindListedGame(library, line.worksheet);
  if (!game) return Message(Msg::NoGameListedIn, {line.worksheet, where});
  if (game->words.empty()) return Message(Msg::GameHasNoWords, {game->name});
  games::SheetRequest request{.game = *game, .puzzles = line.copies};
  request.ownBlocked = games::ReadOwnBlockedWords(games::OwnBlockedPath(where));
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

// "Wrote 2 worksheets with answer keys of ANIMALS to sheets.pdf: <code> <code>".
std::string WroteLine(const std::vector<games::Worksheet>& made, const CommandLine& line) {
  std::string codes;
  for (const games::Worksheet& sheet : made) codes.append(codes.empty() ? "" : " ").append(sheet.code);
  const std::string& title = made.front().title;
  if (made.size() == 1) {
    return Message(line.noAnswers ? Msg::WroteOneWorksheet : Msg::WroteOneWorksheetWithKeys,
                   {title, line.output, codes});
  }
  return Message(line.noAnswers ? Msg::WroteManyWorksheets : Msg::WroteManyWorksheetsWithKeys,
                 {std::to_string(made.size()), title, line.output, codes});
}

}  // namespace

int RunWorksheet(const CommandLine& line, std::string_view program, storage::FileProfileStore& store, std::ostream& out,
                 std::ostream& err) {
  const storage::Library library(store, LibraryFile(line));
  const auto sheets = Sheets(line, library, store.PathOf(LibraryFile(line)));
  if (const auto* why = std::get_if<std::string>(&sheets)) {
    err << Message(Msg::ProgramFailed, {program, *why}) << "\n";
    return 1;
  }
  const auto& made = std::get<std::vector<games::Worksheet>>(sheets);
  if (!platform::WriteWorksheetPdf(line.output, made, !line.noAnswers)) {
    err << Message(Msg::ProgramFailed, {program, Message(Msg::CouldNotWrite, {line.output})}) << "\n";
    return 1;
  }
  out << WroteLine(made, line) << "\n";
  return 0;
}

}  // namespace glyphmaze::app
