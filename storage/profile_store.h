#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  // copied, nothing when the value is missing; adds no NUL. The profile calls
  // read through it, since they only copy the value out.
  virtual std::optional<std::size_t> ReadInto(std::string_view file, std::string_view section, std::string_view key,
                                              char* out, std::size_t capacity);

  // False when the write was refused or failed; the store is unchanged then.
  virtual bool Write(std::string_view file, std::string_view section, std::string_view key,
                     std::string_view value) = 0;

  // Batches nest; writes made inside the outermost one reach the backing
  // medium once, when it ends, all or nothing. Reads inside see the writes.
  virtual void BeginBatch() {}
  virtual bool EndBatch() { return true; }
  // Inside a batch: keeps other processes from writing file until the
  // outermost batch ends, and lets the batch's reads see it as it is from
  // now on, so that a read, a check and a write inside the batch are one
  // step for them. When that cannot be had in time, the batch's writes to
  // file are dropped and EndBatch fails. A store only one process reaches
  // has nothing to do.
  virtual void LockInBatch(std::string_view /*file*/) {}

  // Why the last Write or outermost EndBatch that failed did so: the
  // system's error text ("No space left on device", ...), "another program
  // holds the library's lock", or "the library would pass its size limit of
  // N bytes". Empty after one that succeeded, and in a store that cannot fail.
  virtual std::string LastError() const { return {}; }

 protected:
  // What ReadInto copies of value.
  static std::size_t CopyOut(std::string_view value, char* out, std::size_t capacity);
};

// Whether a section, key or value may be stored: no line break and no NUL,
// which would forge lines of the file.
bool IsStorableText(std::string_view text);

// Orders names by their bytes with ASCII letters taken in lower case.
// Ordered lookups cost the same whatever names they hold. Inline: every step
// of a lookup runs it.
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

// Keeps everything in memory; for tests and as the reference behaviour. Takes
// and refuses names as the file store does (see FileProfileStore).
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
  using NameIndex = std::map<std::string, std::size_t, NameLess>;
  const std::string* Find(std::string_view file, std::string_view section, std::string_view key) const;
  struct File {
    std::vector<Section> sections;
    NameIndex sectionIndex;            // section by name
    std::vector<NameIndex> keyIndex;   // per section: entry by key
  };
  std::map<std::string, File, std::less<>> files_;
  int writes_ = 0;
};

// The store the profile calls use: the file store unless a test has put
// another in its place.
ProfileStore& CurrentProfileStore();

// Puts a store in place of the current one for as long as it lives.
class ScopedProfileStore {
 public:
  explicit ScopedProfileStore(ProfileStore& store);
  ~ScopedProfileStore();
  ScopedProfileStore(const ScopedProfileStore&) = delete;
  ScopedProfileStore& operator=(const ScopedProfileStore&) = delete;

 private:
  ProfileStore* previous_;
};

// Writes made while it lives reach the current store's medium once, at its end.
class ProfileBatch {
 public:
  ProfileBatch() : store_(CurrentProfileStore()) { store_.BeginBatch(); }
  ~ProfileBatch() { store_.EndBatch(); }
  ProfileBatch(const ProfileBatch&) = delete;
  ProfileBatch& operator=(const ProfileBatch&) = delete;

 private:
  ProfileStore& store_;
};

}  // namespace glyphmaze::storage
