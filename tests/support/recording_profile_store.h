#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/memory_profile_store.h"

namespace glyphmaze::testing {

// An in-memory profile store that also keeps every read and write in the
// order they came, so a test can check which values were written and in what
// order (the in-memory store's sections only show the order keys were created).
class RecordingProfileStore final : public storage::ProfileStore {
 public:
  struct WriteCall {
    std::string section, key, value;
    bool operator==(const WriteCall&) const = default;
  };
  std::optional<std::string> Read(std::string_view file, std::string_view section, std::string_view key) override {
    events.push_back("read " + std::string(section) + " " + std::string(key));
    return memory.Read(file, section, key);
  }
  Entries ReadSection(std::string_view file, std::string_view section) override {
    events.push_back("read section " + std::string(section));
    return memory.ReadSection(file, section);
  }
  bool Write(std::string_view file, std::string_view section, std::string_view key, std::string_view value) override {
    writes.push_back({std::string(section), std::string(key), std::string(value)});
    events.push_back("write " + std::string(section) + " " + std::string(key) + "=" + std::string(value));
    return memory.Write(file, section, key, value);
  }
  // Puts a value in place without recording it: the file as it was before the run.
  void Prepare(std::string_view section, std::string_view key, std::string_view value) {
    memory.Write("wsearch.ini", section, key, value);
  }

  storage::MemoryProfileStore memory;
  std::vector<WriteCall> writes;
  std::vector<std::string> events;  // reads and writes in one sequence, "read games 1", "write Settings Visible=1"
};

}  // namespace glyphmaze::testing
