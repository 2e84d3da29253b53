#include "storage/profile.h"

#include <algorithm>
#include <cstring>

#include "storage/file_profile_store.h"

namespace glyphmaze::storage {

unsigned long GetProfileString(ProfileStore& store, const char* section, const char* key, const char* defaultValue,
                               char* buffer, unsigned long size, const char* fileName) {
  if (buffer == nullptr || size == 0) return 0;
  std::optional<std::size_t> found;
  if (section != nullptr && key != nullptr && fileName != nullptr && *section != '\0' && *fileName != '\0') {
    // A value that holds a NUL is cut there: the caller sees a C string.
    found = store.ReadInto(fileName, section, key, buffer, size - 1);
  }
  if (!found) {
    const char* text = defaultValue != nullptr ? defaultValue : "";
    found = std::min<std::size_t>(std::strlen(text), size - 1);
    std::memcpy(buffer, text, *found);
  }
  buffer[*found] = '\0';
  return static_cast<unsigned long>(*found);
}

int WriteProfileString(ProfileStore& store, const char* section, const char* key, const char* value,
                       const char* fileName) {
  if (section == nullptr || key == nullptr || value == nullptr || fileName == nullptr) return 0;
  return store.Write(fileName, section, key, value) ? 1 : 0;
}

}  // namespace glyphmaze::storage

extern "C" unsigned long GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                                                  char* buffer, unsigned long size, const char* fileName) {
  glyphmaze::storage::FileProfileStore store;
  return glyphmaze::storage::GetProfileString(store, section, key, defaultValue, buffer, size, fileName);
}

extern "C" int WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                          const char* fileName) {
  glyphmaze::storage::FileProfileStore store;
  return glyphmaze::storage::WriteProfileString(store, section, key, value, fileName);
}
