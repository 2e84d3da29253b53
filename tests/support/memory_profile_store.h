#pragma once

#include <map>
#include <string>

#include "storage/ini_document.h"
#include "storage/profile_store.h"

namespace glyphmaze::storage {

// Keeps each file as the text the file store would write, in memory; for
// tests and as the reference behaviour. One thread and nothing to lock:
// batches and snapshots change nothing.
class MemoryProfileStore final : public ProfileStore {
 public:
  std::optional<std::string> Read(std::string_view file, std::string_view section, std::string_view key) override {
    const auto f = files_.find(file);
    return f == files_.end() ? std::nullopt : f->second.Get(section, key);
  }
  Entries ReadSection(std::string_view file, std::string_view section) override {
    const auto f = files_.find(file);
    return f == files_.end() ? Entries() : f->second.Entries(section);
  }
  // Takes and refuses names as the file store does (see FileProfileStore).
  bool Write(std::string_view file, std::string_view section, std::string_view key, std::string_view value) override {
    if (file.empty() || !IniDocument::IsStorableSection(section) || !IniDocument::IsStorableKey(key) ||
        !IsStorableText(value))
      return false;
    ++writes_;
    files_[std::string(file)].Set(section, key, value);
    return true;
  }
  // The file as the file store would write it; empty when there is none.
  std::string Text(std::string_view file) const {
    const auto f = files_.find(file);
    return f == files_.end() ? std::string() : std::string(std::string_view(f->second.Text()));
  }
  int WriteCount() const { return writes_; }

 private:
  std::map<std::string, IniDocument, std::less<>> files_;
  int writes_ = 0;
};

}  // namespace glyphmaze::storage
