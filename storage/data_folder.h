#pragma once

#include <string>
#include <string_view>

namespace glyphmaze::storage {

// The game's data folder: $XDG_CONFIG_HOME/glyphmaze when that variable holds
// an absolute path, else $HOME/.config/glyphmaze, else the same under the
// user's home directory from the password database. Empty when none of these
// is known. The folder need not exist.
std::string DataFolder();

// Where a profile file name leads: a name holding "/" is used as given, any
// other lies in folder. Empty for a name that cannot be a file ("", ".", ".."
// or one ending in "/").
std::string ProfilePath(std::string_view fileName, std::string_view folder);

// Makes folder and its missing parents: new ones readable by their owner
// only, who is, when root makes them, the owner of the folder above.
// False when the folder is not there afterwards.
bool MakeFolders(const std::string& folder);

}  // namespace glyphmaze::storage
