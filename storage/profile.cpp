/*
 * Gives C callers one value of a profile file at a time, and sets one. Each extern "C" function
 * makes a FileProfileStore that lives for the one call and passes it, with its arguments
 * unchanged, to the function of the namespace. Null pointers are sorted out there, before they
 * could become the string_views the store takes.
 */
#include "storage/profile.h"

#include <algorithm>
#include <cstring>

#include "storage/file_profile_store.h"

namespace glyphmaze::storage {

unsigned long GetProfileString(ProfileStore& store, const char* section, const char* key, const char* defaultValue,
                               char* buffer, unsigned long size, const char* fileName) {
  if (buffer == nullptr || size == 0) return 0;
  // An empty section or file name counts as missing, so the default is given without asking the
  // store; an empty key is still looked up.
  const bool named = section != nullptr && key != nullptr && fileName != nullptr && *section && *fileName;
  const std::optional<std::string> found = named ? store.Read(fileName, section, key) : std::nullopt;
  // A value that holds a NUL is cut there: the caller sees a C string.
  const char* const text = found ? found->c_str() : (defaultValue != nullptr ? defaultValue : "");
  // Size is at least 1 here, so size - 1 cannot wrap. "APPLE" with size 5 gives min(5, 4) = 4:
  // "APPL", the NUL, and 4 returned.
  const std::size_t length = std::min<std::size_t>(std::strlen(text), size - 1);
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return static_cast<unsigned long>(length);
}

int WriteProfileString(ProfileStore& store, const char* section, const char* key, const char* value,
                       const char* fileName) {
  // Null is refused here, but empty strings go on to the store, which decides about them.
  const bool given = section != nullptr && key != nullptr && value != nullptr && fileName != nullptr;
  return given && store.Write(fileName, section, key, value) ? 1 : 0;
}

}  // namespace glyphmaze::storage

extern "C" unsigned long GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                                                  char* buffer, unsigned long size, const char* fileName) {
  glyphmaze::storage::FileProfileStore ownStore;
  return glyphmaze::storage::GetProfileString(ownStore, section, key, defaultValue, buffer, size, fileName);
}

extern "C" int WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                          const char* fileName) {
  glyphmaze::storage::FileProfileStore ownStore;
  return glyphmaze::storage::WriteProfileString(ownStore, section, key, value, fileName);
}
