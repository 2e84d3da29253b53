#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "storage/file_io.h"
#include "storage/profile_store.h"

namespace glyphmaze::storage {

// Profile files on disk, in the form IniDocument reads and writes. Nothing
// is kept open, nor kept at all between snapshots: outside one every read
// reads the file.
//
// - A file name without "/" lies in the data folder, found when the store is
//   made and made on the first write to it; a name with "/" is used as given
//   and its folder is never made.
// - Each write is a read-modify-write under an advisory lock on
//   "<file>.lock" and an atomic replace (see ReplaceFile), both beside the
//   file that symbolic links at the path lead to, so a write either lands
//   whole or leaves the old file as it was, and writers in other processes,
//   through whichever path, lose nothing of each other's writes. The replace
//   breaks a hard link to the file.
// - A write that leaves the file's bytes as they are (the key holds the value
//   already, written the same way) takes no lock and does not replace the
//   file: it succeeds even where the file could not be written.
// - A lock held by another writer for longer than Options::lockWait fails
//   the write.
// - Writes refused (false, nothing written): a blank section or key, a key
//   that holds "=" or begins with "[", ";" or "#", a line break or NUL anywhere,
//   a file name that cannot be a file, and a write after which the file
//   would be larger than Options::maxFileSize. Reads find nothing under a
//   blank section or key.
// - A file larger than Options::maxFileSize, or one that cannot be read,
//   reads as missing and is never written over.
// - A batch holds the lock of each file from its first write to it (or from
//   Hold) to its end, and reads the file afresh under it; EndBatch writes
//   each changed file once. Inside a batch, Write returns whether the write
//   was accepted; EndBatch whether every file reached the disk. A store
//   destroyed inside a batch drops the batch's writes.
// - One thread at a time.
class FileProfileStore final : public ProfileStore {
 public:
  struct Options {
    std::string dataFolder{};  // empty: DataFolder()
    WriteBytes writeBytes{};   // writes the temporary file; empty: WriteAll
    std::size_t maxFileSize = std::size_t{64} << 20;  // at most 4 GiB
    std::chrono::milliseconds lockWait{2000};
  };

  FileProfileStore();
  explicit FileProfileStore(Options options);
  ~FileProfileStore() override;
  FileProfileStore(const FileProfileStore&) = delete;
  FileProfileStore& operator=(const FileProfileStore&) = delete;

  std::optional<std::string> Read(std::string_view file, std::string_view section,
                                  std::string_view key) override;
  std::optional<std::size_t> ReadInto(std::string_view file, std::string_view section, std::string_view key,
                                      char* out, std::size_t capacity) override;
  bool Write(std::string_view file, std::string_view section, std::string_view key,
             std::string_view value) override;
  void BeginBatch() override;
  bool EndBatch() override;
  void Hold(std::string_view file) override;
  void BeginSnapshot() override;
  void EndSnapshot() override;
  void ReadAfresh() override;
  std::string LastError() const override;

  // The path that file stands for; empty when it cannot be a file.
  std::string PathOf(std::string_view file) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace glyphmaze::storage
