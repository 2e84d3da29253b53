#include "storage/profile.h"

#include <cstring>

#include "storage/profile_store.h"

namespace glyphmaze::storage {

ProfileStore& DefaultProfileStore();  // the file store, file_profile_store.cpp

namespace {
ProfileStore* g_override = nullptr;
}

ProfileStore& CurrentProfileStore() { return g_override != nullptr ? *g_override : DefaultProfileStore(); }

ScopedProfileStore::ScopedProfileStore(ProfileStore& store) : previous_(g_override) { g_override = &store; }
ScopedProfileStore::~ScopedProfileStore() { g_override = previous_; }

}  // namespace glyphmaze::storage

extern "C" unsigned long GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                                                  char* buffer, unsigned long size, const char* fileName) {
  if (buffer == nullptr || size == 0) return 0;
  unsigned long length = 0;
  std::optional<std::size_t> found;
  if (section != nullptr && key != nullptr && fileName != nullptr && *section != '\0' && *fileName != '\0') {
    // A value that holds a NUL is cut there: the caller sees a C string.
    found = glyphmaze::storage::CurrentProfileStore().ReadInto(fileName, section, key, buffer, size - 1);
  }
  if (found) {
    length = static_cast<unsigned long>(*found);
  } else {
    const char* text = defaultValue != nullptr ? defaultValue : "";
    length = std::strlen(text);
    if (length > size - 1) length = size - 1;
    std::memcpy(buffer, text, length);
  }
  buffer[length] = '\0';
  return length;
}

extern "C" int WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                          const char* fileName) {
  if (section == nullptr || key == nullptr || value == nullptr || fileName == nullptr) return 0;
  return glyphmaze::storage::CurrentProfileStore().Write(fileName, section, key, value) ? 1 : 0;
}
