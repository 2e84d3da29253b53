#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

#include "app/command_line.h"

namespace glyphmaze::storage {
class FileProfileStore;
}

namespace glyphmaze::app {

// What --worksheet asks of game: its puzzles, the board of --code first
// and the sheets' options; or why the code gives no board of game.
std::variant<games::SheetRequest, std::string> SheetRequestOf(const CommandLine& line, const games::Game& game);

// --worksheet: writes the class set of the game to the --output PDF, the
// sheets and then their keys. Needs a Qt application object for its fonts,
// but no window and no display. Returns the exit status: 0, or 1 with the
// reason on err and no file written.
int RunWorksheet(const CommandLine& line, std::string_view program, storage::FileProfileStore& store, std::ostream& out,
                 std::ostream& err);

}  // namespace glyphmaze::app
