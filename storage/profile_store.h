#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace glyphmaze::storage {

// A store of profile files: named sections of key=value lines. Section and key
// names match without regard to ASCII letter case.
class ProfileStore {
 public:
  virtual ~ProfileStore() = default;

  // The value, or nullopt when the file, the section or the key is missing.
  virtual std::optional<std::string> Read(std::string_view file, std::string_view section,
                                          std::string_view key) = 0;

  // As Read, but copies the value into out without making a string: up to
  // its first NUL, and at most capacity characters. Returns how many it
  // copied, nothing when the value is missing; adds no NUL.
  virtual std::optional<std::size_t> ReadInto(std::string_view file, std::string_view section, std::string_view key,
                                              char* out, std::size_t capacity);

  // False when the write was refused or failed; the store is unchanged then.
  virtual bool Write(std::string_view file, std::string_view section, std::string_view key,
                     std::string_view value) = 0;

  // Batches nest; writes made inside the outermost one reach the backing
  // medium once, when it ends, all or nothing. Reads inside see the writes.
  virtual void BeginBatch() {}
  virtual bool EndBatch() { return true; }
  // Inside a batch: file is held for the batch from now on, as it is at its
  // first write otherwise, so that what the batch reads of it stays true
  // until the batch ends.
  virtual void Hold(std::string_view /*file*/) {}

  // Snapshots nest; while one lives, the reads of a file share one reading
  // of it, and a write is seen by the reads after it. ReadAfresh makes the
  // next read of each file read it again.
  virtual void BeginSnapshot() {}
  virtual void EndSnapshot() {}
  virtual void ReadAfresh() {}

  // Why the last Write or EndBatch that failed failed; empty after one that
  // succeeded.
  virtual std::string LastError() const { return {}; }

 protected:
  // What ReadInto copies of value.
  static std::size_t CopyOut(std::string_view value, char* out, std::size_t capacity);
};

// Whether a section, key or value may be stored: no line break and no NUL,
// which would forge lines of the file.
bool IsStorableText(std::string_view text);

// Orders names by their bytes with ASCII letters taken in lower case.
// Inline: every step of a lookup runs it.
inline int CompareNames(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] != b[i] && lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]) ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Case-insensitive (ASCII) equality of names.
inline bool SameName(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareNames(a, b) == 0; }

struct NameLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return CompareNames(a, b) < 0; }
};

}  // namespace glyphmaze::storage

// The store's reference implementation, which includers of this header have
// always had at hand.
#include "storage/memory_profile_store.h"  // IWYU pragma: export
