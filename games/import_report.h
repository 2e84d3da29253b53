#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/library_import.h"

// What --import prints when its writes reached the library.
namespace glyphmaze::games {

// "Added N games to <library>: NAME (N words), ...", then a line for each
// reason some were skipped, then each word stored otherwise or left out.
// Names come from another file, so they are shown as text::Printable makes
// them.
std::vector<std::string> ImportedLines(const ImportResult& result, std::string_view library);

}  // namespace glyphmaze::games
