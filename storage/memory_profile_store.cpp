#include <algorithm>

#include "storage/ini_document.h"
#include "storage/profile_store.h"

namespace glyphmaze::storage {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IsStorableText(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// Names follow the file store's rules, so that a test against memory shows
// what the file would do.
std::optional<std::string> MemoryProfileStore::Read(std::string_view file, std::string_view section,
                                                    std::string_view key) {
  section = IniDocument::TrimName(section);
  key = IniDocument::TrimName(key);
  auto f = files_.find(file);
  if (f == files_.end()) return std::nullopt;
  for (const Section& s : f->second) {
    if (!SameName(s.name, section)) continue;
    for (const auto& [k, v] : s.entries) {
      if (SameName(k, key)) return v;
    }
    return std::nullopt;  // the first section of that name wins
  }
  return std::nullopt;
}

bool MemoryProfileStore::Write(std::string_view file, std::string_view section, std::string_view key,
                               std::string_view value) {
  if (file.empty() || !IniDocument::IsStorableSection(section) || !IniDocument::IsStorableKey(key)) return false;
  if (!IsStorableText(value)) return false;
  section = IniDocument::TrimName(section);
  key = IniDocument::TrimName(key);
  ++writes_;
  auto f = files_.find(file);
  if (f == files_.end()) f = files_.emplace(std::string(file), std::vector<Section>{}).first;
  auto s = std::find_if(f->second.begin(), f->second.end(), [&](const Section& x) { return SameName(x.name, section); });
  if (s == f->second.end()) {
    f->second.push_back(Section{std::string(section), {}});
    s = std::prev(f->second.end());
  }
  for (auto& [k, v] : s->entries) {
    if (SameName(k, key)) {
      v = value;
      return true;
    }
  }
  s->entries.emplace_back(std::string(key), std::string(value));
  return true;
}

const std::vector<MemoryProfileStore::Section>& MemoryProfileStore::Sections(std::string_view file) const {
  static const std::vector<Section> kNone;
  auto f = files_.find(file);
  return f == files_.end() ? kNone : f->second;
}

}  // namespace glyphmaze::storage
