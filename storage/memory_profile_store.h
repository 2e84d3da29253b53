#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "storage/profile_store.h"

namespace glyphmaze::storage {

// Keeps everything in memory; for tests and as the reference behaviour. Takes
// and refuses names as the file store does (see FileProfileStore). One
// thread and nothing to lock: batches and snapshots change nothing.
class MemoryProfileStore final : public ProfileStore {
 public:
  std::optional<std::string> Read(std::string_view file, std::string_view section,
                                  std::string_view key) override;
  bool Write(std::string_view file, std::string_view section, std::string_view key,
             std::string_view value) override;

  // Sections in the order they were created, each with its keys in order; the
  // names keep the letter case of the write that created them.
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  const std::vector<Section>& Sections(std::string_view file) const;
  int WriteCount() const { return writes_; }

 private:
  struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareNames(a, b) < 0; }
  };
  using NameIndex = std::map<std::string, std::size_t, NameLess>;
  const std::string* Find(std::string_view file, std::string_view section, std::string_view key) const;
  struct File {
    std::vector<Section> sections;
    NameIndex sectionIndex;           // section by name
    std::vector<NameIndex> keyIndex;  // per section: entry by key
  };
  std::map<std::string, File, std::less<>> files_;
  int writes_ = 0;
};

}  // namespace glyphmaze::storage
