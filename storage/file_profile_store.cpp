#include "storage/file_profile_store.h"

#include <cerrno>

#include "text/messages.h"

namespace glyphmaze::storage {

using files::DataFolder;
using files::SystemError;

FileProfileStore::FileProfileStore(Options options)
    : options_(std::move(options)), folder_(options_.dataFolder.empty() ? DataFolder() : options_.dataFolder) {}

// Reads the file into open; its error when it cannot be read.
std::string FileProfileStore::Reload(Open& open, const std::string& path) const {
  files::Bytes bytes;
  const int error = files::LoadFile(path, options_.maxFileSize, bytes);
  open.read = true;
  open.document.reset();
  if (error == 0) open.document = IniDocument::Parse(std::move(bytes));
  return error == 0 || error == ENOENT ? std::string() : SystemError(error);
}

const std::string& FileProfileStore::Path(std::string_view file) {
  if (file != lastFile_) {
    lastFile_ = file;
    lastPath_ = PathOf(file);
  }
  return lastPath_;
}

// The file as the snapshot or batch read it, else as it is now, in alone.
const std::optional<IniDocument>& FileProfileStore::Reading(const std::string& path, Open& alone) {
  Open& open = Shared() ? open_[path] : alone;
  if (!open.read) Reload(open, path);
  return open.document;
}

// Names that are blank or hold a line break are in no file.
std::optional<std::string> FileProfileStore::Read(std::string_view file, std::string_view section,
                                                  std::string_view key) {
  const std::lock_guard lock(mutex_);
  const std::string& path = Path(file);
  if (path.empty() || !IniDocument::IsStorableSection(section) || !IniDocument::IsStorableSection(key)) return {};
  Open alone;
  const auto& document = Reading(path, alone);
  return document ? document->Get(section, key) : std::nullopt;
}

ProfileStore::Entries FileProfileStore::ReadSection(std::string_view file, std::string_view section) {
  const std::lock_guard lock(mutex_);
  const std::string& path = Path(file);
  if (!IniDocument::IsStorableSection(section) || path.empty()) return {};
  Open alone;
  const auto& document = Reading(path, alone);
  return document ? document->Entries(section) : Entries();
}

// The batch's reading of the file, made under its lock the first time, after
// making the data folder for a bare name; with error set when it cannot be.
FileProfileStore::Open& FileProfileStore::Held(const std::string& path, std::string_view file) {
  Open& open = open_[path];
  if (open.lock.get() >= 0 || !open.error.empty()) return open;
  if (const int error = file.find('/') == std::string_view::npos ? files::MakeFolders(folder_) : 0) {
    open.error = SystemError(error);
    return open;
  }
  open.target = files::FollowLinks(path);
  if (const int error = files::TakeLock(open.target + ".lock", options_.lockWait, open.lock)) {
    open.error = error == EWOULDBLOCK ? text::Message(text::Msg::LibraryLocked) : SystemError(error);
  } else {
    open.error = Reload(open, path);
  }
  return open;
}

// Writes the document when it changed and lets the lock go; false with
// lastError_ set when the file could not be written.
bool FileProfileStore::Land(Open& open) {
  std::string error;
  if (open.changed) {
    const files::Bytes text = open.document->Text();
    if (text.size() > options_.maxFileSize) {
      error = text::Message(text::Msg::LibraryPastSizeLimit, {std::to_string(options_.maxFileSize)});
    } else {
      const files::WriteBytes& write = options_.writeBytes ? options_.writeBytes : files::WriteAll;
      const auto fill = [&](const files::TemporaryFile& file) { return write(file.fd, text); };
      const int failed = files::ReplaceFile(open.target, fill, files::Leftovers::Remove);
      if (failed != 0) error = SystemError(failed);
    }
  }
  open.lock = files::Descriptor();
  open.changed = false;
  open.read = open.read && error.empty();  // a document that did not land is read again
  return error.empty() || Fail(error);
}

bool FileProfileStore::Fail(std::string error) {
  lastError_ = std::move(error);
  return false;
}

bool FileProfileStore::WriteSection(std::string_view file, std::string_view section, KeyValues entries) {
  const std::lock_guard lock(mutex_);
  lastError_.clear();
  const std::string& path = Path(file);
  const auto storable = [](const auto& e) { return IniDocument::IsStorableKey(e.first) && IsStorableText(e.second); };
  if (path.empty() || !IniDocument::IsStorableSection(section) || !std::ranges::all_of(entries, storable)) {
    return Fail(SystemError(EINVAL));
  }
  if (batches_ == 0) {
    // A write that changes nothing takes no lock. Inside an action, the
    // action's reading of the file tells; elsewhere it is read afresh, unlocked.
    const Open* seen = Shared() ? &open_[path] : nullptr;
    const auto held = [&](const auto& e) { return seen->document->Get(section, e.first) == e.second; };
    if (seen != nullptr && seen->read && seen->document && std::ranges::all_of(entries, held)) return true;
    Open fresh;
    if (std::string error = Reload(fresh, path); !error.empty()) return Fail(error);
    if (fresh.document && !fresh.document->Set(section, entries)) {
      if (Shared()) open_[path] = std::move(fresh);
      return true;
    }
    BeginBatch();
    const bool staged = WriteSection(file, section, entries);
    return EndBatch() && staged;
  }
  Open& open = Held(path, file);
  if (!open.error.empty()) return Fail(open.error);
  if (!open.document) open.document.emplace();
  open.changed = open.document->Set(section, entries) || open.changed;
  return true;
}

void FileProfileStore::Hold(std::string_view file) {
  const std::lock_guard lock(mutex_);
  if (const std::string& path = Path(file); batches_ > 0 && !path.empty()) Held(path, file);
}

bool FileProfileStore::EndBatch() {
  const std::lock_guard lock(mutex_);
  if (batches_ == 0) return false;
  if (--batches_ > 0) return true;
  bool ok = true;
  for (auto& [path, open] : open_) {
    if (!open.error.empty()) {
      ok = Fail(open.error);
      open = Open();
    } else if (open.lock.get() >= 0) {
      ok = Land(open) && ok;
    }
  }
  if (snapshots_ == 0) Forget();
  if (ok) lastError_.clear();
  return ok;
}

void FileProfileStore::EndSnapshot() {
  const std::lock_guard lock(mutex_);
  if (snapshots_ > 0 && --snapshots_ == 0 && batches_ == 0) Forget();
}

void FileProfileStore::ReadAfresh() {
  const std::lock_guard lock(mutex_);
  for (auto& [path, open] : open_) open.read = open.read && (open.lock.get() >= 0 || !open.error.empty());
}

}  // namespace glyphmaze::storage