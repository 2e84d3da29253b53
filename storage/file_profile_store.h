#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "files/files.h"
#include "storage/ini_document.h"
#include "storage/profile_store.h"

namespace glyphmaze::storage {

// Profile files on disk, in the form IniDocument reads and writes. Nothing
// is held open, nor kept past the snapshot or batch that read it.
// - A name without "/" lies in the data folder, found when the store is made
//   and made at the first write; a name with "/" is used as given.
// - A write reads the file under an advisory lock on "<file>.lock" and
//   replaces it atomically, both beside the file that links at the path lead
//   to: it lands whole or not at all, and loses nothing that other writers,
//   through whichever path, wrote before it. A write that changes no byte
//   takes no lock and succeeds wherever the file lies.
// - Refused: a blank section or key, a key holding "=" or beginning with
//   "[", ";" or "#", a line break or NUL anywhere, a name that cannot be a
//   file, a lock held by another past lockWait, and a file that would pass
//   maxFileSize. A larger file, or one that cannot be read, reads as missing
//   and is never written over.
// - A batch holds each file's lock from Hold, or its first write to it, to
//   its end, and reads the file afresh under it. A store destroyed inside a
//   batch drops the batch's writes.
// - Its calls may come from more than one thread (an import running aside
//   while the window's actions begin and end): each holds the store's own
//   lock. Snapshots and batches are the store's, whichever thread began them.
class FileProfileStore final : public ProfileStore {
 public:
  struct Options {
    std::string dataFolder{};                         // empty: DataFolder()
    files::WriteBytes writeBytes{};                   // writes the temporary file; empty: WriteAll
    std::size_t maxFileSize = std::size_t{64} << 20;  // at most 4 GiB
    std::chrono::milliseconds lockWait{2000};
  };

  FileProfileStore() : FileProfileStore(Options{}) {}
  explicit FileProfileStore(Options options);

  std::optional<std::string> Read(std::string_view file, std::string_view section, std::string_view key) override;
  Entries ReadSection(std::string_view file, std::string_view section) override;
  bool Write(std::string_view file, std::string_view section, std::string_view key, std::string_view value) override {
    return WriteSection(file, section, std::array{KeyValue{key, value}});
  }
  bool WriteSection(std::string_view file, std::string_view section, KeyValues entries) override;
  void BeginBatch() override {
    const std::lock_guard lock(mutex_);
    ++batches_;
  }
  bool EndBatch() override;
  void Hold(std::string_view file) override;
  void BeginSnapshot() override {
    const std::lock_guard lock(mutex_);
    ++snapshots_;
  }
  void EndSnapshot() override;
  void ReadAfresh() override;
  std::string LastError() const override {
    const std::lock_guard lock(mutex_);
    return lastError_;
  }

  std::string PathOf(std::string_view file) const { return files::ProfilePath(file, folder_); }

 private:
  // What a snapshot or a batch knows of one file.
  struct Open {
    bool read = false;                    // document is what the file held when last read
    std::optional<IniDocument> document;  // nullopt: there was no file
    files::Descriptor lock;               // held for the batch: closing it lets the lock go
    std::string target;                   // where the links at the path lead
    bool changed = false;                 // the batch changed the document
    std::string error;                    // why the batch's writes to it cannot land
  };

  bool Shared() const { return snapshots_ > 0 || batches_ > 0; }
  const std::string& Path(std::string_view file);
  const std::optional<IniDocument>& Reading(const std::string& path, Open& alone);
  void Forget() { open_.clear(); }
  std::string Reload(Open& open, const std::string& path) const;
  Open& Held(const std::string& path, std::string_view file);
  bool Land(Open& open);
  bool Fail(std::string error);

  mutable std::recursive_mutex mutex_;  // held by every call
  Options options_;
  std::string folder_;                // the data folder
  std::map<std::string, Open> open_;  // by path, while a snapshot or a batch lives
  int snapshots_ = 0, batches_ = 0;
  std::string lastError_;
  std::string lastFile_, lastPath_;  // the file named last and its path
};

}  // namespace glyphmaze::storage
