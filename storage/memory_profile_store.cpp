/*
 * Keeps each file as a vector of sections and each section as a vector of entries, in the order of
 * creation. Name maps beside them hold positions in those vectors, so a lookup need not scan.
 * Write adds whatever file, section or key is missing; Find takes the same path through the maps,
 * and Read copies what it points at. Nothing is removed, so a stored position stays right.
 */
#include "storage/memory_profile_store.h"

#include <algorithm>

#include "storage/ini_document.h"

namespace glyphmaze::storage {

// The pointer leads into the store's own entry, which a later Write may change or move as the
// vector grows.
const std::string* MemoryProfileStore::Find(std::string_view file, std::string_view section,
                                            std::string_view key) const {
  // File names match byte for byte, unlike section and key names.
  const auto f = files_.find(file);
  if (f == files_.end()) return nullptr;
  const auto s = f->second.sectionIndex.find(IniDocument::TrimName(section));
  if (s == f->second.sectionIndex.end()) return nullptr;
  const NameIndex& keys = f->second.keyIndex[s->second];
  const auto k = keys.find(IniDocument::TrimName(key));
  if (k == keys.end()) return nullptr;
  return &f->second.sections[s->second].entries[k->second].second;
}

std::optional<std::string> MemoryProfileStore::Read(std::string_view file, std::string_view section,
                                                    std::string_view key) {
  if (const std::string* value = Find(file, section, key)) return *value;
  return std::nullopt;
}

// Names follow the file store's rules, so that a test against memory shows
// what the file would do: a file never holds two sections, nor a section two
// keys, of one name.
bool MemoryProfileStore::Write(std::string_view file, std::string_view section, std::string_view key,
                               std::string_view value) {
  // All checks come before the first change, so a refused write leaves no empty file or section
  // behind and is not counted.
  if (file.empty() || !IniDocument::IsStorableSection(section) || !IniDocument::IsStorableKey(key) ||
      !IsStorableText(value)) {
    return false;
  }
  section = IniDocument::TrimName(section);
  key = IniDocument::TrimName(key);
  ++writes_;
  auto f = files_.find(file);
  if (f == files_.end()) f = files_.emplace(std::string(file), File{}).first;
  File& stored = f->second;
  auto s = stored.sectionIndex.find(section);
  if (s == stored.sectionIndex.end()) {
    // The size before push_back is the new section's position; sections and keyIndex grow
    // together, so one position serves both.
    s = stored.sectionIndex.emplace(std::string(section), stored.sections.size()).first;
    stored.sections.push_back(Section{std::string(section), {}});
    stored.keyIndex.emplace_back();
  }
  auto& entries = stored.sections[s->second].entries;
  NameIndex& keys = stored.keyIndex[s->second];
  if (const auto k = keys.find(key); k != keys.end()) {
    entries[k->second].second = value;
    return true;
  }
  keys.emplace(std::string(key), entries.size());
  entries.emplace_back(std::string(key), std::string(value));
  return true;
}

const std::vector<MemoryProfileStore::Section>& MemoryProfileStore::Sections(std::string_view file) const {
  // Static, so that the reference returned for an unknown file stays valid.
  static const std::vector<Section> kNone;
  auto f = files_.find(file);
  return f == files_.end() ? kNone : f->second.sections;
}

}  // namespace glyphmaze::storage
