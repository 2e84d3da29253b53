/*
 * Checks text and copies values out for the stores; ReadInto goes through the store's own Read.
 */
#include "storage/profile_store.h"

#include <algorithm>

namespace glyphmaze::storage {

bool IsStorableText(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == '\0'; });
}

std::size_t ProfileStore::CopyOut(std::string_view value, char* out, std::size_t capacity) {
  // find gives npos when there is no NUL, so capacity is then the smaller of the two; no NUL is
  // added after the copy.
  value = value.substr(0, std::min(value.find('\0'), capacity));
  std::copy(value.begin(), value.end(), out);
  return value.size();
}

std::optional<std::size_t> ProfileStore::ReadInto(std::string_view file, std::string_view section,
                                                  std::string_view key, char* out, std::size_t capacity) {
  if (const auto value = Read(file, section, key)) return CopyOut(*value, out, capacity);
  return std::nullopt;
}

}  // namespace glyphmaze::storage
