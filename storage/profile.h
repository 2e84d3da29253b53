#pragma once

// The two profile-file calls. The game's windows use storage::Library; these
// serve other programs. Each call works on the file it names through a file
// store made for that call alone: a name without a directory lies in the
// data folder ($XDG_CONFIG_HOME/glyphmaze, else ~/.config/glyphmaze).

namespace glyphmaze::storage {
class ProfileStore;
// What the calls do, over any store.
unsigned long GetProfileString(ProfileStore& store, const char* section, const char* key, const char* defaultValue,
                               char* buffer, unsigned long size, const char* fileName);
int WriteProfileString(ProfileStore& store, const char* section, const char* key, const char* value,
                       const char* fileName);
}  // namespace glyphmaze::storage

extern "C" {
// Places the value of key in section (defaultValue when the file, section or
// key is missing), up to its first NUL and cut to size - 1 characters, in
// buffer with a NUL after it; returns its length. A null buffer or a size of
// 0 gets nothing. Names match without regard to letter case.
unsigned long GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue, char* buffer,
                                       unsigned long size, const char* fileName);
// Sets key in section to value, creating the file, section and key as needed
// and leaving every other line as it was. 0 when the write failed or was
// refused (a null or blank name, a line break or NUL in any part); the file
// is as it was then.
int WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* fileName);
}
