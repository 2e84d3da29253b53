#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "storage/file_io.h"
#include "storage/ini_document.h"
#include "storage/profile_store.h"

namespace glyphmaze::storage {

// Profile files on disk, in the form IniDocument reads and writes. Nothing
// is held open, nor kept past the snapshot or batch that read it: outside
// both, every read reads the file.
//
// - A file name without "/" lies in the data folder, found when the store is
//   made and made on the first write to it; a name with "/" is used as given
//   and its folder is never made.
// - Each write is a read-modify-write under an advisory lock on
//   "<file>.lock" and an atomic replace (see ReplaceFile), both beside the
//   file that symbolic links at the path lead to, so a write lands whole or
//   leaves the old file as it was, and writers in other processes, through
//   whichever path, lose nothing of each other's writes.
// - A write that leaves the file's bytes as they are takes no lock and does
//   not replace the file: it succeeds even where the file could not be written.
// - Refused (false, nothing written): a blank section or key, a key that
//   holds "=" or begins with "[", ";" or "#", a line break or NUL anywhere, a
//   file name that cannot be a file, a lock held by another for longer than
//   lockWait, and a write after which the file would pass maxFileSize.
// - A file larger than maxFileSize, or one that cannot be read, reads as
//   missing and is never written over.
// - A batch holds each file's lock from Hold, or its first write to it, to
//   its end, reading the file afresh under it, and writes it once at its
//   end. A store destroyed inside a batch drops the batch's writes.
// - One thread at a time.
class FileProfileStore final : public ProfileStore {
 public:
  struct Options {
    std::string dataFolder{};  // empty: DataFolder()
    WriteBytes writeBytes{};   // writes the temporary file; empty: WriteAll
    std::size_t maxFileSize = std::size_t{64} << 20;  // at most 4 GiB
    std::chrono::milliseconds lockWait{2000};
  };

  FileProfileStore() : FileProfileStore(Options{}) {}
  explicit FileProfileStore(Options options);

  std::optional<std::string> Read(std::string_view file, std::string_view section,
                                  std::string_view key) override;
  bool Write(std::string_view file, std::string_view section, std::string_view key,
             std::string_view value) override;
  void BeginBatch() override { ++batches_; }
  bool EndBatch() override;
  void Hold(std::string_view file) override;
  void BeginSnapshot() override { ++snapshots_; }
  void EndSnapshot() override;
  void ReadAfresh() override;
  std::string LastError() const override { return lastError_; }

  // The path that file stands for; empty when it cannot be a file.
  std::string PathOf(std::string_view file) const { return ProfilePath(file, folder_); }

 private:
  // What a snapshot or a batch knows of one file.
  struct Open {
    bool read = false;                    // document is what the file held when last read
    std::optional<IniDocument> document;  // nullopt: there was no file
    std::optional<FileLock> lock;         // held for the batch
    std::string target;                   // where the links at the path lead
    bool changed = false;                 // the batch changed the document
    std::string error;                    // why the batch's writes to it cannot land
  };

  bool Shared() const { return snapshots_ > 0 || batches_ > 0; }
  std::string Reload(Open& open, const std::string& path) const;
  bool Lock(Open& open, const std::string& path, std::string_view file) const;
  bool Land(Open& open);
  bool WriteAlone(const std::string& path, std::string_view file, std::string_view section, std::string_view key,
                  std::string_view value);
  bool Fail(std::string error);

  Options options_;
  std::string folder_;               // the data folder
  std::map<std::string, Open> open_;  // by path, while a snapshot or a batch lives
  int snapshots_ = 0, batches_ = 0;
  std::string lastError_;
};

}  // namespace glyphmaze::storage
