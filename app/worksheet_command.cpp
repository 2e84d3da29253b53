/*
 * Makes the worksheets of one game and writes them to a PDF. RunWorksheet opens the library, has
 * Sheets find the game and build the puzzles, and passes them to Unwritten, which writes the file.
 * Each step hands back either its result or a reason in words, and RunWorksheet alone prints and
 * picks the exit status. It relies on a line that ParseCommandLine accepted, with an output file
 * and at least one copy.
 */
#include "app/worksheet_command.h"

#include <optional>
#include <ostream>
#include <random>
#include <variant>

#include "games/worksheet.h"
#include "files/files.h"
#include "platform/pdf_file.h"
#include "seams/system_clock.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "text/letters.h"
#include "text/messages.h"

namespace glyphmaze::app {

namespace {

using text::Message;
using text::Msg;

// The sheets asked for, or why there are none.
std::variant<std::vector<games::Worksheet>, std::string> Sheets(const CommandLine& line,
                                                                const storage::Library& library,
                                                                const std::string& where) {
  // The string in the result is the reason for a refusal. The name has to fit exactly one game:
  // none and several are refused with different messages, so front() below is the only match.
  const std::vector<std::string> named = games::GamesNamed(library, line.worksheet);
  if (named.empty()) return Message(Msg::NoGameListedIn, {text::Echoed(line.worksheet), where});
  if (named.size() > 1) return games::SeveralGamesNamed(line.worksheet, named);
  const games::Game game = games::ReadGame(library, named.front());
  if (game.words.empty()) return Message(Msg::GameHasNoWords, {text::Printable(game.name)});
  auto request = SheetRequestOf(line, game);
  if (const auto* why = std::get_if<std::string>(&request)) return *why;
  // The blocked words are added here and not in SheetRequestOf, which works from its arguments and
  // does not need the library's path.
  std::get<games::SheetRequest>(request).ownBlocked = games::ReadOwnBlockedWords(games::OwnBlockedPath(where));
  SystemClock clock;
  // Two runs in the same moment still make other puzzles.
  engine::Random random(std::random_device{}(), clock.Ticks());
  return games::MakeSheets(std::get<games::SheetRequest>(request), random, clock.Ticks());
}

// "Wrote 2 worksheets with answer keys of ANIMALS to sheets.pdf: <code> <code>".
std::string WroteLine(const std::vector<games::Worksheet>& made, const CommandLine& line) {
  // made must not be empty, since front() supplies the title; copies is at least 1. The codes are
  // joined with single spaces, with none before the first.
  std::string codes;
  for (const games::Worksheet& sheet : made) codes.append(codes.empty() ? "" : " ").append(sheet.code);
  const std::string title = text::Printable(made.front().title);
  const std::string output = text::Printable(line.output);
  if (made.size() == 1) {
    return Message(line.noAnswers ? Msg::WroteOneWorksheet : Msg::WroteOneWorksheetWithKeys, {title, output, codes});
  }
  return Message(line.noAnswers ? Msg::WroteManyWorksheets : Msg::WroteManyWorksheetsWithKeys,
                 {std::to_string(made.size()), title, output, codes});
}

// Writes the sheets to the output file, never over the library: why it could not.
std::optional<std::string> Unwritten(const CommandLine& line, const std::vector<games::Worksheet>& made,
                                     const std::string& libraryPath) {
  // Has to come before the write, which would otherwise replace the player's library when --output
  // names the same file.
  if (files::SameFile(line.output, libraryPath)) return Message(Msg::ExportIsLibrary);
  // Zero means success; another value is a system error number, which is turned into words.
  if (const int error = platform::WriteWorksheetsPdf(line.output, made, !line.noAnswers)) {
    return files::SystemError(error);
  }
  return std::nullopt;
}

}  // namespace

// A plain request leaves first unset. With a code, that board becomes the first puzzle, and
// parsing has made sure that copies is then 1.
std::variant<games::SheetRequest, std::string> SheetRequestOf(const CommandLine& line, const games::Game& game) {
  games::SheetRequest request{.game = game, .puzzles = line.copies, .options = line.sheet};
  if (!line.code.empty()) {
    auto board = games::BoardOfCode(game, line.code);
    // why points into board, so the board is moved out only after this test.
    if (const auto* why = std::get_if<std::string>(&board)) return *why;
    request.first = std::get<games::BoardSource>(std::move(board));
  }
  return request;
}

int RunWorksheet(const CommandLine& line, std::string_view program, storage::FileProfileStore& store, std::ostream& out,
                 std::ostream& err) {
  const storage::Library library(store, LibraryFile(line));
  const auto sheets = Sheets(line, library, store.PathOf(LibraryFile(line)));
  if (const auto* why = std::get_if<std::string>(&sheets)) {
    err << Message(Msg::ProgramFailed, {program, *why}) << "\n";
    return 1;
  }
  // A reference into sheets, which therefore has to outlive the writing and the closing line.
  const auto& made = std::get<std::vector<games::Worksheet>>(sheets);
  if (const std::optional<std::string> why = Unwritten(line, made, store.PathOf(LibraryFile(line)))) {
    err << Message(Msg::ProgramFailed, {program, Message(Msg::CouldNotWriteWhy, {text::Printable(line.output), *why})})
        << "\n";
    return 1;
  }
  // Reached only after the file is written, so the line on out never announces a PDF that failed.
  out << WroteLine(made, line) << "\n";
  return 0;
}

}  // namespace glyphmaze::app
