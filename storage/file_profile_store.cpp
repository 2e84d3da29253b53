#include "storage/file_profile_store.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <set>

#include "storage/data_folder.h"
#include "storage/ini_document.h"

namespace glyphmaze::storage {

namespace {

// How long after a change a file system that keeps whole seconds may still
// show the same times: two seconds on FAT.
constexpr std::int64_t kCoarseTickNs = 2'000'000'000;

// The wall-clock time, the clock file times are taken from.
std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A version of a file, held open so that its inode is not given to another.
struct Version {
  FileIdentity identity;
  Descriptor file;
  std::int64_t readAtNs = 0;  // when these bytes were known to be the file's
};

bool Trusted(const Version& kept, const std::optional<FileIdentity>& now) {
  return now && kept.identity == *now && (now->HasFineTimes() || kept.readAtNs - now->changedNs >= kCoarseTickNs);
}

struct Kept {
  Version version;
  IniDocument document;
};

// The writes to one file not yet on disk, applied to the version of the file
// they started from; replayed over a newer version if another writer came
// between.
struct Pending {
  std::optional<Version> base;  // nullopt: there was no file
  IniDocument document;
  std::string edits;  // "section\0key\0value\0" for each, in order; names and values hold no NUL
  bool changed = false;      // whether the edits changed the document's text
  std::string folderToMake;  // the data folder, for a file name without "/"
};

}  // namespace

struct FileProfileStore::Impl {
  Options options;
  std::map<std::string, Kept> kept;  // by path
  std::map<std::string, Pending> pending;
  std::set<std::string> checkedInBatch;  // the batch's later reads take the kept copy as it is
  // The locks the batch holds, by path; nullopt: not had in time, so the
  // batch's writes to that file are dropped.
  std::map<std::string, std::optional<FileLock>> batchLocks;
  std::map<std::string, std::string> batchLockErrors;  // why a lock was not had
  int depth = 0;
  std::string lastError;  // of the last write or batch

  // The last file named and where it lies, for the lookups of a scan.
  std::string lastFile, lastFolder, lastPath;

  std::string Folder() const { return options.dataFolder.empty() ? DataFolder() : options.dataFolder; }

  const std::string& PathOf(std::string_view name) {
    if (options.dataFolder.empty() || name != lastFile || lastFolder != options.dataFolder) {
      lastFolder = Folder();
      lastPath = ProfilePath(name, lastFolder);
      lastFile = name;
    }
    return lastPath;
  }

  std::optional<FileIdentity> Identity(const std::string& path) const {
    auto identity = IdentityOf(path);
    if (identity && options.seeIdentity) options.seeIdentity(*identity);
    return identity;
  }

  LoadedFile Load(const std::string& path) const {
    LoadedFile file = LoadFile(path, options.maxFileSize);
    if (file.status == LoadedFile::Status::Loaded && options.seeIdentity) options.seeIdentity(file.identity);
    return file;
  }

  // The file as it is now, read again when it changed; nullptr when there is
  // none or it cannot be read, which unreadable then tells.
  Kept* Current(const std::string& path, bool* unreadable = nullptr) {
    const auto it = kept.find(path);
    if (depth > 0 && it != kept.end() && checkedInBatch.contains(path)) return &it->second;
    if (depth > 0) checkedInBatch.insert(path);
    if (it != kept.end() && Trusted(it->second.version, Identity(path))) return &it->second;
    const std::int64_t readAt = NowNs();
    LoadedFile file = Load(path);
    if (unreadable != nullptr) *unreadable = file.status == LoadedFile::Status::Unreadable;
    if (file.status != LoadedFile::Status::Loaded) {
      if (it != kept.end()) kept.erase(it);
      return nullptr;
    }
    Kept fresh{Version{file.identity, std::move(file.file), readAt}, IniDocument::Parse(std::move(file.bytes))};
    return &kept.insert_or_assign(path, std::move(fresh)).first->second;
  }

  // The value a read sees, as a view into the document that holds it.
  std::optional<std::string_view> Find(std::string_view file, std::string_view section, std::string_view key) {
    // Names that are blank or hold a line break are in no file.
    if (!IniDocument::IsStorableSection(section) || !IniDocument::IsStorableSection(key)) return std::nullopt;
    const std::string& path = PathOf(file);
    if (path.empty()) return std::nullopt;
    if (const auto p = pending.find(path); p != pending.end()) return p->second.document.View(section, key);
    const Kept* current = Current(path);
    if (current == nullptr) return std::nullopt;
    return current->document.View(section, key);
  }

  // The file's pending writes, begun from its kept copy; nullptr when the
  // file cannot be read.
  Pending* Stage(const std::string& path, std::string_view folderToMake) {
    if (const auto p = pending.find(path); p != pending.end()) return &p->second;
    bool unreadable = false;
    Kept* current = Current(path, &unreadable);
    if (unreadable) return nullptr;
    Pending p;
    p.folderToMake = folderToMake;
    if (current != nullptr) {
      p.base = std::move(current->version);
      p.document = std::move(current->document);
      kept.erase(path);
    }
    return &pending.emplace(path, std::move(p)).first->second;
  }

  // Puts the file's current version under the pending writes.
  bool Rebase(const std::string& path, Pending& p) const {
    const std::int64_t readAt = NowNs();
    LoadedFile file = Load(path);
    if (file.status == LoadedFile::Status::Unreadable) return false;
    const bool loaded = file.status == LoadedFile::Status::Loaded;
    p.document = loaded ? IniDocument::Parse(std::move(file.bytes)) : IniDocument();
    p.changed = false;
    const std::string_view edits = p.edits;
    for (std::size_t at = 0; at < edits.size();) {
      std::string_view part[3];
      for (std::string_view& field : part) {
        const std::size_t end = edits.find('\0', at);
        field = edits.substr(at, end - at);
        at = end + 1;
      }
      p.changed = p.document.Set(part[0], part[1], part[2]) || p.changed;
    }
    p.base.reset();
    if (loaded) p.base = Version{file.identity, std::move(file.file), readAt};
    return true;
  }

  bool Fail(std::string reason) {
    lastError = std::move(reason);
    return false;
  }
  // errno is the failed call's; a failure that set none is told as an I/O error.
  bool FailWithErrno() { return Fail(std::strerror(errno != 0 ? errno : EIO)); }

  bool Keep(const std::string& path, Pending& p) {
    if (p.base) kept.insert_or_assign(path, Kept{std::move(*p.base), std::move(p.document)});
    return true;
  }

  bool Commit(const std::string& path, Pending& p) {
    const auto held = batchLocks.find(path);
    if (held != batchLocks.end() && !held->second) return Fail(batchLockErrors[path]);
    // Writes that change nothing take no lock, unless the file changed since.
    if (!p.changed && p.base && Trusted(*p.base, Identity(path))) return Keep(path, p);
    errno = 0;
    if (!p.folderToMake.empty() && !MakeFolders(p.folderToMake)) return FailWithErrno();
    const std::string target = FollowLinks(path);
    std::optional<FileLock> lock;
    if (held == batchLocks.end()) {
      lock = FileLock::Acquire(target + ".lock", options.lockWait);
      if (!lock && errno == EWOULDBLOCK) return Fail("another program holds the library's lock");
      if (!lock) return FailWithErrno();
    }
    const auto now = Identity(path);
    if ((p.base ? !Trusted(*p.base, now) : now.has_value()) && !Rebase(path, p)) return FailWithErrno();
    if (!p.changed) return Keep(path, p);
    const std::string text = p.document.Text();
    if (text.size() > options.maxFileSize) {
      return Fail("the library would pass its size limit of " + std::to_string(options.maxFileSize) + " bytes");
    }
    auto replaced = ReplaceFile(target, text, options.writeBytes ? options.writeBytes : WriteAll);
    if (!replaced) return FailWithErrno();
    if (options.seeIdentity) options.seeIdentity(replaced->identity);
    Version written{replaced->identity, std::move(replaced->file), NowNs()};
    kept.insert_or_assign(path, Kept{std::move(written), std::move(p.document)});
    return true;
  }
};

FileProfileStore::FileProfileStore() : FileProfileStore(Options{}) {}

FileProfileStore::FileProfileStore(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

FileProfileStore::~FileProfileStore() = default;

std::optional<std::string> FileProfileStore::Read(std::string_view file, std::string_view section,
                                                  std::string_view key) {
  if (const auto value = impl_->Find(file, section, key)) return std::string(*value);
  return std::nullopt;
}

std::optional<std::size_t> FileProfileStore::ReadInto(std::string_view file, std::string_view section,
                                                      std::string_view key, char* out, std::size_t capacity) {
  if (const auto value = impl_->Find(file, section, key)) return CopyOut(*value, out, capacity);
  return std::nullopt;
}

bool FileProfileStore::Write(std::string_view file, std::string_view section, std::string_view key,
                             std::string_view value) {
  impl_->lastError.clear();
  if (!IniDocument::IsStorableSection(section) || !IniDocument::IsStorableKey(key) || !IsStorableText(value)) {
    return impl_->Fail(std::strerror(EINVAL));
  }
  const std::string& path = impl_->PathOf(file);
  if (path.empty()) return impl_->Fail(std::strerror(EINVAL));
  errno = 0;
  Pending* p = impl_->Stage(path, file.find('/') == std::string_view::npos ? impl_->lastFolder : std::string_view());
  if (p == nullptr) return impl_->FailWithErrno();
  p->changed = p->document.Set(section, key, value) || p->changed;
  p->edits.append(section).append(1, '\0').append(key).append(1, '\0').append(value).append(1, '\0');
  if (impl_->depth > 0) return true;
  auto node = impl_->pending.extract(path);
  return impl_->Commit(path, node.mapped());
}

void FileProfileStore::BeginBatch() { ++impl_->depth; }

// The lock file lies beside the file, in the data folder for a name without
// "/", which the batch's first write would make anyway.
void FileProfileStore::LockInBatch(std::string_view file) {
  if (impl_->depth == 0) return;
  const std::string path = impl_->PathOf(file);
  if (path.empty() || impl_->batchLocks.contains(path)) return;
  if (file.find('/') == std::string_view::npos) MakeFolders(impl_->lastFolder);
  errno = 0;
  auto lock = FileLock::Acquire(FollowLinks(path) + ".lock", impl_->options.lockWait);
  if (!lock) {
    impl_->batchLockErrors[path] = errno == EWOULDBLOCK || errno == 0 ? "another program holds the library's lock"
                                                                      : std::strerror(errno);
  }
  impl_->batchLocks.emplace(path, std::move(lock));
  // What the batch read before it held the lock is looked at again.
  impl_->checkedInBatch.erase(path);
}

// The locks go only once every file is written.
bool FileProfileStore::EndBatch() {
  if (impl_->depth == 0) return impl_->Fail(std::strerror(EINVAL));
  if (--impl_->depth > 0) return true;
  impl_->lastError.clear();
  impl_->checkedInBatch.clear();
  auto batch = std::move(impl_->pending);
  impl_->pending.clear();
  bool ok = true;
  for (auto& [path, p] : batch) ok = impl_->Commit(path, p) && ok;
  for (const auto& [path, lock] : impl_->batchLocks) ok = ok && lock.has_value();
  impl_->batchLocks.clear();
  return ok;
}

ProfileStore& DefaultProfileStore() {
  static FileProfileStore store;
  return store;
}

std::string FileProfileStore::LastError() const { return impl_->lastError; }

std::string FileProfileStore::PathOf(std::string_view file) const { return ProfilePath(file, impl_->Folder()); }

}  // namespace glyphmaze::storage
