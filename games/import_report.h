#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "games/library_import.h"

// What --import prints when its writes reached the library.
namespace glyphmaze::games {

// "Added N games to <library>: NAME (N words), ...", then a line for each
// reason some were skipped, then each word stored otherwise or left out. Names come from another file, so they are
// printed as Printable makes them.
std::vector<std::string> ImportedLines(const ImportResult& result, std::string_view library);
void PrintImported(const ImportResult& result, std::string_view library, std::ostream& out);

// text as a terminal may be given it: every control character (C0, DEL, C1)
// and every byte that is no part of a UTF-8 character as \xHH, so that no
// escape sequence reaches the terminal.
std::string Printable(std::string_view text);

}  // namespace glyphmaze::games
