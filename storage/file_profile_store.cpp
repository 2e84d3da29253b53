#include "storage/file_profile_store.h"

#include <map>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "storage/data_folder.h"
#include "storage/ini_document.h"

namespace glyphmaze::storage {

namespace {

// How much older than the moment it was read a file's modification time must
// be before a writer may trust that an unchanged identity means unchanged
// bytes; covers coarse filesystem clocks (two seconds on FAT).
constexpr std::int64_t kSettledNs = 2'000'000'000;

struct Snapshot {
  FileIdentity identity;
  std::int64_t readAtNs = 0;
  IniDocument document;
};

struct Edit {
  std::string section, key, value;
};

// The writes to one file not yet on disk, applied to the version of the file
// they started from; replayed over a newer version if another writer came
// between.
struct Pending {
  std::optional<FileIdentity> base;  // nullopt: there was no file
  std::int64_t baseReadAtNs = 0;
  IniDocument document;
  std::vector<Edit> edits;
  bool changed = false;  // whether the edits changed the document's text
  std::string folderToMake;  // the data folder, for a file name without "/"
};

bool StillCurrent(const Pending& p, const std::optional<FileIdentity>& now) {
  if (!p.base) return !now;
  return now && *now == *p.base && p.baseReadAtNs - now->modifiedNs >= kSettledNs;
}

// Names that are blank or hold a line break are in no file.
bool IsSearchableName(std::string_view name) { return IniDocument::IsStorableSection(name); }

}  // namespace

struct FileProfileStore::Impl {
  struct Found {
    LoadedFile::Status status;
    Snapshot* snapshot;  // when Loaded; owned by cache
  };

  Options options;
  std::mutex mutex;
  std::unordered_map<std::string, Snapshot> cache;
  std::map<std::string, Pending> pending;
  // Files whose identity a read of the current batch has checked already;
  // the batch's later reads take the kept copy as it is.
  std::unordered_set<std::string> checkedInBatch;
  int depth = 0;
  // The file last named and where it lies; inside a batch it is reused, so
  // that a scan looks up the data folder once.
  struct NamedFile {
    std::string file, folder, path;
  };
  std::optional<NamedFile> named;
  // Inside a batch, the version of the named file that its reads see, once a
  // read has found it; a scan then skips the lookups by path. Dropped when
  // another file is named, at every write and when the batch ends.
  const IniDocument* batchDocument = nullptr;

  std::string Folder() const { return options.dataFolder.empty() ? DataFolder() : options.dataFolder; }

  const NamedFile& Name(std::string_view file) {
    if (depth == 0 || !named || named->file != file) {
      std::string folder = Folder();
      std::string path = ProfilePath(file, folder);
      named = NamedFile{std::string(file), std::move(folder), std::move(path)};
      batchDocument = nullptr;
    }
    return *named;
  }

  Found Current(const std::string& path) {
    if (depth > 0 && checkedInBatch.contains(path)) {
      if (const auto kept = cache.find(path); kept != cache.end()) return {LoadedFile::Status::Loaded, &kept->second};
    }
    if (depth > 0) checkedInBatch.insert(path);
    const auto identity = IdentityOf(path);
    const auto kept = cache.find(path);
    if (identity && kept != cache.end() && kept->second.identity == *identity) {
      return {LoadedFile::Status::Loaded, &kept->second};
    }
    const std::int64_t readAt = NowNs();
    LoadedFile file = LoadFile(path, kMaxFileSize);
    if (file.status != LoadedFile::Status::Loaded) {
      if (kept != cache.end()) cache.erase(kept);
      return {file.status, nullptr};
    }
    Snapshot fresh{file.identity, readAt, IniDocument::Parse(std::move(file.bytes))};
    return {LoadedFile::Status::Loaded, &cache.insert_or_assign(path, std::move(fresh)).first->second};
  }

  // The value a read sees, as a view into the document that holds it; valid
  // while the lock is held.
  std::optional<std::string_view> Find(std::string_view file, std::string_view section, std::string_view key) {
    if (!IsSearchableName(section) || !IsSearchableName(key)) return std::nullopt;
    const std::string& path = Name(file).path;
    if (path.empty()) return std::nullopt;
    if (batchDocument != nullptr) return batchDocument->View(section, key);
    const IniDocument* document = nullptr;
    if (const auto p = pending.find(path); p != pending.end()) {
      document = &p->second.document;
    } else if (const Found found = Current(path); found.snapshot != nullptr) {
      document = &found.snapshot->document;
    }
    if (document == nullptr) return std::nullopt;
    if (depth > 0) batchDocument = document;
    return document->View(section, key);
  }

  // Applies the write to the file's pending copy, made from the kept one.
  bool Stage(const std::string& path, std::string folderToMake, Edit edit) {
    auto it = pending.find(path);
    if (it == pending.end()) {
      Pending p;
      const Found found = Current(path);
      if (found.status == LoadedFile::Status::Unreadable) return false;
      if (found.snapshot != nullptr) {
        p.base = found.snapshot->identity;
        p.baseReadAtNs = found.snapshot->readAtNs;
        p.document = std::move(found.snapshot->document);
        cache.erase(path);
      }
      p.folderToMake = std::move(folderToMake);
      it = pending.emplace(path, std::move(p)).first;
    }
    it->second.changed = it->second.document.Set(edit.section, edit.key, edit.value) || it->second.changed;
    it->second.edits.push_back(std::move(edit));
    return true;
  }

  // Puts the file's current version under the pending writes.
  static bool Rebase(const std::string& path, Pending& p) {
    const std::int64_t readAt = NowNs();
    LoadedFile file = LoadFile(path, kMaxFileSize);
    if (file.status == LoadedFile::Status::Unreadable) return false;
    const bool loaded = file.status == LoadedFile::Status::Loaded;
    // Edits that changed nothing in a copy of the very bytes the file holds
    // change nothing in a fresh parse either; the copy keeps its lookups.
    if (!loaded || !p.document.IsUneditedParseOf(file.bytes)) {
      IniDocument document = loaded ? IniDocument::Parse(std::move(file.bytes)) : IniDocument();
      p.changed = false;
      for (const Edit& e : p.edits) p.changed = document.Set(e.section, e.key, e.value) || p.changed;
      p.document = std::move(document);
    }
    p.base = loaded ? std::optional(file.identity) : std::nullopt;
    p.baseReadAtNs = readAt;
    return true;
  }

  bool Commit(const std::string& path, Pending& p) {
    if (!p.folderToMake.empty() && !MakeFolders(p.folderToMake)) return false;
    const auto lock = FileLock::Acquire(path + ".lock");
    if (!lock) return false;
    if (!StillCurrent(p, IdentityOf(path)) && !Rebase(path, p)) return false;
    if (!p.changed && p.base) {
      cache.insert_or_assign(path, Snapshot{*p.base, p.baseReadAtNs, std::move(p.document)});
      return true;
    }
    const auto identity = ReplaceFile(path, p.document.Text(), options.writeBytes ? options.writeBytes : WriteAll);
    if (!identity) return false;
    cache.insert_or_assign(path, Snapshot{*identity, NowNs(), std::move(p.document)});
    return true;
  }
};

FileProfileStore::FileProfileStore() : FileProfileStore(Options{}) {}

FileProfileStore::FileProfileStore(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

FileProfileStore::~FileProfileStore() = default;

std::string FileProfileStore::PathOf(std::string_view file) const { return ProfilePath(file, impl_->Folder()); }

std::optional<std::string> FileProfileStore::Read(std::string_view file, std::string_view section,
                                                  std::string_view key) {
  const std::lock_guard guard(impl_->mutex);
  const auto value = impl_->Find(file, section, key);
  if (!value) return std::nullopt;
  return std::string(*value);
}

std::optional<std::size_t> FileProfileStore::ReadInto(std::string_view file, std::string_view section,
                                                      std::string_view key, char* out, std::size_t capacity) {
  const std::lock_guard guard(impl_->mutex);
  const auto value = impl_->Find(file, section, key);
  if (!value) return std::nullopt;
  return CopyOut(*value, out, capacity);
}

bool FileProfileStore::Write(std::string_view file, std::string_view section, std::string_view key,
                             std::string_view value) {
  if (!IniDocument::IsStorableSection(section) || !IniDocument::IsStorableKey(key) || !IsStorableText(value)) {
    return false;
  }
  const std::lock_guard guard(impl_->mutex);
  impl_->batchDocument = nullptr;
  const Impl::NamedFile& named = impl_->Name(file);
  const std::string folder = named.folder;
  const std::string path = named.path;
  if (path.empty()) return false;
  const bool inDataFolder = file.find('/') == std::string_view::npos;
  Edit edit{std::string(section), std::string(key), std::string(value)};
  if (!impl_->Stage(path, inDataFolder ? folder : std::string(), std::move(edit))) return false;
  if (impl_->depth > 0) return true;
  auto node = impl_->pending.extract(path);
  return impl_->Commit(path, node.mapped());
}

void FileProfileStore::BeginBatch() {
  const std::lock_guard guard(impl_->mutex);
  ++impl_->depth;
}

bool FileProfileStore::EndBatch() {
  const std::lock_guard guard(impl_->mutex);
  if (impl_->depth == 0) return false;
  if (--impl_->depth > 0) return true;
  impl_->batchDocument = nullptr;
  impl_->checkedInBatch.clear();
  impl_->named.reset();
  auto batch = std::move(impl_->pending);
  impl_->pending.clear();
  bool ok = true;
  for (auto& [path, p] : batch) ok = impl_->Commit(path, p) && ok;
  return ok;
}

ProfileStore& DefaultProfileStore() {
  static FileProfileStore store;
  return store;
}

}  // namespace glyphmaze::storage
