#include "storage/file_profile_store.h"

#include <cerrno>
#include <cstring>
#include <map>

#include "storage/data_folder.h"
#include "storage/ini_document.h"

namespace glyphmaze::storage {

namespace {

// What a snapshot or a batch knows of one file.
struct Open {
  bool read = false;                    // document is what the file held when last read
  std::optional<IniDocument> document;  // nullopt: there was no file
  std::optional<FileLock> lock;         // held for the batch
  std::string target;                   // where the links at the path lead
  bool changed = false;                 // the batch changed the document
  std::string error;                    // why the batch's writes to it cannot land
};

std::string SystemError(int error) { return std::strerror(error != 0 ? error : EIO); }

}  // namespace

struct FileProfileStore::Impl {
  Options options;
  std::string folder;                // the data folder
  std::map<std::string, Open> open;  // by path, while a snapshot or a batch lives
  int snapshots = 0, batches = 0;
  std::string lastError;
  IniDocument alone;  // what a read outside any snapshot or batch read

  bool Shared() const { return snapshots > 0 || batches > 0; }

  // Reads the file into o; its error when it cannot be read.
  std::string Reload(Open& o, const std::string& path) const {
    LoadedFile file = LoadFile(path, options.maxFileSize);
    o.read = true;
    o.document.reset();
    if (file.status == LoadedFile::Status::Unreadable) return SystemError(file.error);
    if (file.status == LoadedFile::Status::Loaded) o.document = IniDocument::Parse(std::move(file.bytes));
    return {};
  }

  // The file as this read sees it; nullptr when it is missing or unreadable.
  const IniDocument* Document(const std::string& path) {
    if (!Shared()) {
      LoadedFile file = LoadFile(path, options.maxFileSize);
      if (file.status != LoadedFile::Status::Loaded) return nullptr;
      alone = IniDocument::Parse(std::move(file.bytes));
      return &alone;
    }
    Open& o = open[path];
    if (!o.read) Reload(o, path);
    return o.document ? &*o.document : nullptr;
  }

  std::optional<std::string_view> Find(std::string_view file, std::string_view section, std::string_view key) {
    // Names that are blank or hold a line break are in no file.
    if (!IniDocument::IsStorableSection(section) || !IniDocument::IsStorableSection(key)) return std::nullopt;
    const std::string path = ProfilePath(file, folder);
    const IniDocument* document = path.empty() ? nullptr : Document(path);
    if (document == nullptr) return std::nullopt;
    return document->View(section, key);
  }

  // Takes the lock of path into o, making the data folder for a bare name
  // first; false with o.error set when it cannot.
  bool Lock(Open& o, const std::string& path, std::string_view file) const {
    if (file.find('/') == std::string_view::npos && !MakeFolders(folder)) {
      o.error = SystemError(errno);
      return false;
    }
    o.target = FollowLinks(path);
    o.lock.emplace(o.target + ".lock", options.lockWait);
    if (const int error = o.lock->Error(); error != 0) {
      o.error = error == EWOULDBLOCK ? "another program holds the library's lock" : SystemError(error);
      o.lock.reset();
    }
    return o.lock.has_value();
  }

  // Writes o's document when it changed and lets its lock go; false with
  // lastError set when the file could not be written.
  bool Land(Open& o) {
    std::string error;
    if (o.changed) {
      const std::string text = o.document->Text();
      if (text.size() > options.maxFileSize) {
        error = "the library would pass its size limit of " + std::to_string(options.maxFileSize) + " bytes";
      } else if (const int failed = ReplaceFile(o.target, text, options.writeBytes ? options.writeBytes : WriteAll)) {
        error = SystemError(failed);
      }
    }
    o.lock.reset();
    o.changed = false;
    o.read = o.read && error.empty();  // a document that did not land is read again
    if (!error.empty()) lastError = error;
    return error.empty();
  }

  bool WriteAlone(const std::string& path, std::string_view file, std::string_view section, std::string_view key,
                  std::string_view value) {
    Open o;
    if (std::string error = Reload(o, path); !error.empty()) return Fail(error);
    o.changed = !o.document || o.document->Set(section, key, value);
    if (o.changed) {
      if (!Lock(o, path, file)) return Fail(o.error);
      if (std::string error = Reload(o, path); !error.empty()) return Fail(error);
      if (!o.document) o.document.emplace();
      o.changed = o.document->Set(section, key, value);
      if (!Land(o)) return false;
    }
    if (Shared()) open[path] = std::move(o);
    return true;
  }

  bool Fail(std::string error) {
    lastError = std::move(error);
    return false;
  }
};

FileProfileStore::FileProfileStore() : FileProfileStore(Options{}) {}

FileProfileStore::FileProfileStore(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
  impl_->folder = impl_->options.dataFolder.empty() ? DataFolder() : impl_->options.dataFolder;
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
  const std::string path = ProfilePath(file, impl_->folder);
  if (!IniDocument::IsStorableSection(section) || !IniDocument::IsStorableKey(key) || !IsStorableText(value) ||
      path.empty()) {
    return impl_->Fail(SystemError(EINVAL));
  }
  if (impl_->batches == 0) return impl_->WriteAlone(path, file, section, key, value);
  Hold(file);
  Open& o = impl_->open[path];
  if (!o.error.empty()) return impl_->Fail(o.error);
  if (!o.document) o.document.emplace();
  o.changed = o.document->Set(section, key, value) || o.changed;
  return true;
}

void FileProfileStore::BeginBatch() { ++impl_->batches; }

void FileProfileStore::Hold(std::string_view file) {
  const std::string path = ProfilePath(file, impl_->folder);
  if (impl_->batches == 0 || path.empty()) return;
  Open& o = impl_->open[path];
  if (o.lock || !o.error.empty() || !impl_->Lock(o, path, file)) return;
  o.error = impl_->Reload(o, path);
}

bool FileProfileStore::EndBatch() {
  if (impl_->batches == 0) return false;
  if (--impl_->batches > 0) return true;
  bool ok = true;
  for (auto& [path, o] : impl_->open) {
    if (!o.error.empty()) {
      ok = impl_->Fail(o.error);
      o = Open{};
    } else if (o.lock) {
      ok = impl_->Land(o) && ok;
    }
  }
  if (impl_->snapshots == 0) impl_->open.clear();
  if (ok) impl_->lastError.clear();
  return ok;
}

void FileProfileStore::BeginSnapshot() { ++impl_->snapshots; }

void FileProfileStore::EndSnapshot() {
  if (impl_->snapshots > 0 && --impl_->snapshots == 0 && impl_->batches == 0) impl_->open.clear();
}

void FileProfileStore::ReadAfresh() {
  for (auto& [path, o] : impl_->open) {
    if (!o.lock && o.error.empty()) o.read = false;
  }
}

std::string FileProfileStore::LastError() const { return impl_->lastError; }

std::string FileProfileStore::PathOf(std::string_view file) const { return ProfilePath(file, impl_->folder); }

}  // namespace glyphmaze::storage
