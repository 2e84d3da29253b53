#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/names.h"

namespace glyphmaze::storage {

// A store of profile files: named sections of key=value lines. Section and key
// names match without regard to ASCII letter case.
class ProfileStore {
 public:
  virtual ~ProfileStore() = default;

  // The value, or nullopt when the file, the section or the key is missing.
  virtual std::optional<std::string> Read(std::string_view file, std::string_view section, std::string_view key) = 0;

  // The entries of the section in order, each key with the value Read gives
  // it (a key that repeats comes again: its first counts); empty when the
  // file or the section is missing.
  using Entries = std::vector<std::pair<std::string, std::string>>;
  virtual Entries ReadSection(std::string_view file, std::string_view section) = 0;

  // False when the write was refused or failed; the store is unchanged then.
  virtual bool Write(std::string_view file, std::string_view section, std::string_view key, std::string_view value) = 0;

  // Writes into the section each key with its value in turn, as Write does;
  // false when one was refused or failed, and the ones before it may be written.
  using KeyValue = std::pair<std::string_view, std::string_view>;
  using KeyValues = std::span<const KeyValue>;
  virtual bool WriteSection(std::string_view file, std::string_view section, KeyValues entries) {
    const auto write = [&](const auto& entry) { return Write(file, section, entry.first, entry.second); };
    return std::all_of(entries.begin(), entries.end(), write);
  }

  // Batches nest; the writes inside the outermost reach the medium once, at
  // its end, all or nothing, and reads inside see them. What the batch reads
  // of a file stays true to its end from Hold, or from its first write there.
  virtual void BeginBatch() {}
  virtual bool EndBatch() { return true; }
  virtual void Hold(std::string_view /*file*/) {}

  // Snapshots nest; while one lives, the reads of a file share one reading of
  // it, with the writes made since. ReadAfresh: the next reads read again.
  virtual void BeginSnapshot() {}
  virtual void EndSnapshot() {}
  virtual void ReadAfresh() {}

  // Why the last Write or EndBatch failed; empty after one that succeeded.
  virtual std::string LastError() const { return {}; }
};

// No line break and no NUL, which would forge lines of the file.
inline bool IsStorableText(std::string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](unsigned char c) { return c <= '\r' && (c == '\n' || c == '\r' || !c); });
}

// Section and key names match as text::SameName says.
using text::CompareNames;
using text::SameName;

}  // namespace glyphmaze::storage
