#pragma once

// The two profile-file calls, for programs that keep their values through
// them. The game's windows use storage::Library instead. Each call works on
// the file it names through a file store of its own, made for that call and
// gone after it: a file name without a directory lies in the game's data
// folder ($XDG_CONFIG_HOME/glyphmaze, else ~/.config/glyphmaze); a name with a
// directory is used as given.

namespace glyphmaze::storage {
class ProfileStore;

// What the calls do, over a store given: the calls are these over a file store.
unsigned long GetProfileString(ProfileStore& store, const char* section, const char* key, const char* defaultValue,
                               char* buffer, unsigned long size, const char* fileName);
int WriteProfileString(ProfileStore& store, const char* section, const char* key, const char* value,
                       const char* fileName);
}  // namespace glyphmaze::storage

extern "C" {

// Places the value of key in section (or defaultValue when the file, section or
// key is missing) into buffer, cut to size - 1 characters and always ended by
// a NUL inside size; returns the number of characters placed, not counting the
// NUL. A null buffer or a size of 0 writes nothing and returns 0. Section and
// key names match without regard to letter case.
unsigned long GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                                       char* buffer, unsigned long size, const char* fileName);

// Sets key in section to value, creating the file, section and key as needed
// and leaving every other line as it was. Returns non-zero on success and 0
// when the write failed or was refused (a null or empty name, or a line break
// or NUL in a name or value); a failed write leaves the file as it was.
int WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* fileName);

}
