#include "storage/file_profile_store.h"

#include <cerrno>
#include <cstring>

namespace glyphmaze::storage {

namespace {

std::string SystemError(int error) { return std::strerror(error); }

}  // namespace

FileProfileStore::FileProfileStore(Options options)
    : options_(std::move(options)), folder_(options_.dataFolder.empty() ? DataFolder() : options_.dataFolder) {}

// Reads the file into open; its error when it cannot be read.
std::string FileProfileStore::Reload(Open& open, const std::string& path) const {
  LoadedFile file = LoadFile(path, options_.maxFileSize);
  open.read = true;
  open.document.reset();
  if (file.error == 0) open.document = IniDocument::Parse(std::move(file.bytes));
  return file.error == 0 || file.error == ENOENT ? std::string() : SystemError(file.error);
}

std::optional<std::string> FileProfileStore::Read(std::string_view file, std::string_view section,
                                                  std::string_view key) {
  // Names that are blank or hold a line break are in no file.
  const std::string path = PathOf(file);
  if (!IniDocument::IsStorableSection(section) || !IniDocument::IsStorableSection(key) || path.empty()) {
    return std::nullopt;
  }
  Open alone;
  Open& open = Shared() ? open_[path] : alone;
  if (!open.read) Reload(open, path);
  return open.document ? open.document->Get(section, key) : std::nullopt;
}

// Takes the lock of path into open, making the data folder for a bare name
// first; false with open.error set when it cannot.
bool FileProfileStore::Lock(Open& open, const std::string& path, std::string_view file) const {
  if (const int error = file.find('/') == std::string_view::npos ? MakeFolders(folder_) : 0) {
    open.error = SystemError(error);
    return false;
  }
  open.target = FollowLinks(path);
  open.lock.emplace(open.target + ".lock", options_.lockWait);
  if (const int error = open.lock->Error()) {
    open.error = error == EWOULDBLOCK ? "another program holds the library's lock" : SystemError(error);
    open.lock.reset();
  }
  return open.lock.has_value();
}

// Writes the document when it changed and lets the lock go; false with
// lastError_ set when the file could not be written.
bool FileProfileStore::Land(Open& open) {
  std::string error;
  if (open.changed) {
    const std::string text = open.document->Text();
    if (text.size() > options_.maxFileSize) {
      error = "the library would pass its size limit of " + std::to_string(options_.maxFileSize) + " bytes";
    } else if (const int failed = ReplaceFile(open.target, text, options_.writeBytes ? options_.writeBytes : WriteAll)) {
      error = SystemError(failed);
    }
  }
  open.lock.reset();
  open.changed = false;
  open.read = open.read && error.empty();  // a document that did not land is read again
  return error.empty() || Fail(error);
}

bool FileProfileStore::WriteAlone(const std::string& path, std::string_view file, std::string_view section,
                                  std::string_view key, std::string_view value) {
  Open open;
  if (std::string error = Reload(open, path); !error.empty()) return Fail(error);
  if (!open.document || open.document->Set(section, key, value)) {
    if (!Lock(open, path, file)) return Fail(open.error);
    if (std::string error = Reload(open, path); !error.empty()) return Fail(error);
    if (!open.document) open.document.emplace();
    open.changed = open.document->Set(section, key, value);
    if (!Land(open)) return false;
  }
  if (Shared()) open_[path] = std::move(open);
  return true;
}

bool FileProfileStore::Fail(std::string error) {
  lastError_ = std::move(error);
  return false;
}

bool FileProfileStore::Write(std::string_view file, std::string_view section, std::string_view key,
                             std::string_view value) {
  lastError_.clear();
  const std::string path = PathOf(file);
  if (!IniDocument::IsStorableSection(section) || !IniDocument::IsStorableKey(key) || !IsStorableText(value) ||
      path.empty()) {
    return Fail(SystemError(EINVAL));
  }
  if (batches_ == 0) return WriteAlone(path, file, section, key, value);
  Hold(file);
  Open& open = open_[path];
  if (!open.error.empty()) return Fail(open.error);
  if (!open.document) open.document.emplace();
  open.changed = open.document->Set(section, key, value) || open.changed;
  return true;
}

void FileProfileStore::Hold(std::string_view file) {
  const std::string path = PathOf(file);
  if (batches_ == 0 || path.empty()) return;
  Open& open = open_[path];
  if (open.lock || !open.error.empty() || !Lock(open, path, file)) return;
  open.error = Reload(open, path);
}

bool FileProfileStore::EndBatch() {
  if (batches_ == 0) return false;
  if (--batches_ > 0) return true;
  bool ok = true;
  for (auto& [path, open] : open_) {
    if (!open.error.empty()) {
      ok = Fail(open.error);
      open = Open{};
    } else if (open.lock) {
      ok = Land(open) && ok;
    }
  }
  if (snapshots_ == 0) open_.clear();
  if (ok) lastError_.clear();
  return ok;
}

void FileProfileStore::EndSnapshot() {
  if (snapshots_ > 0 && --snapshots_ == 0 && batches_ == 0) open_.clear();
}

void FileProfileStore::ReadAfresh() {
  for (auto& [path, open] : open_) open.read = open.read && (open.lock || !open.error.empty());
}

}  // namespace glyphmaze::storage
