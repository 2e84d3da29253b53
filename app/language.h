#pragma once

#include <string>
#include <vector>

#include "text/catalogue.h"

namespace glyphmaze::app {

// Where the program looks for its catalogues, first first: the build tree's
// beside the program's folder (found only when it runs from the build tree)
// and the installed one. Each holds <language>/LC_MESSAGES/glyphmaze.mo.
std::vector<std::string> CatalogueFolders();

// Puts in use the catalogue of the first language the desktop asks for
// that the program has, and returns that language; "en", and the
// messages' own English, where English comes first or no catalogue
// matches or reads.
std::string UseDesktopLanguage(const text::Environment& environment, const std::vector<std::string>& folders);

// The process's own environment.
text::Environment ProcessEnvironment();

}  // namespace glyphmaze::app
