#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "storage/file_io.h"
#include "storage/profile_store.h"

namespace glyphmaze::storage {

// Profile files on disk, in the form IniDocument reads and writes.
//
// - A file name without "/" lies in the data folder, made on the first write
//   to it; a name with "/" is used as given and its folder is never made.
// - Each write is a read-modify-write under an advisory lock on "<file>.lock"
//   and an atomic replace through "<file>.tmp" (see ReplaceFile), so a write
//   either lands whole or leaves the old file as it was, and writers in other
//   processes that take the same lock lose nothing of each other's writes.
// - The parsed file is kept and reused while the file's identity (device,
//   inode, size, modification time) stays the same, so a read costs one
//   stat(2). A file rewritten by another program within one tick of the
//   filesystem's clock, keeping its size and inode, looks unchanged: a read
//   may then give the version before. A write trusts the kept copy only when
//   its modification time was two seconds old when it was read, and otherwise
//   reads the file again, so such a rewrite is never lost by a write.
// - A write that leaves the file's bytes as they are (the key holds the value
//   already, written the same way) checks the file under the lock like any
//   write but does not replace it: the file keeps its modification time, and
//   the write succeeds even where the file could not be written. Start-up
//   writes an option that is usually unchanged; a large library is then not
//   rewritten and flushed at every start.
// - Writes refused (false, nothing written): a blank section or key, a key
//   that holds "=" or begins with "[", ";" or "#", a line break or NUL anywhere,
//   a file name that cannot be a file. Reads find nothing under a blank
//   section or key.
// - A file larger than kMaxFileSize, or one that cannot be read, reads as
//   missing and is never written over.
// - Inside a batch, reads see one version of each file: its identity is
//   checked at the batch's first read of it, not at every read, so a scan of
//   thousands of keys costs one stat(2). Where a file name without "/" lies
//   is looked up at the batch's first call naming it.
// - Inside a batch, Write returns whether the write was accepted; EndBatch
//   whether every file reached the disk. A store destroyed inside a batch
//   drops the batch's writes.
class FileProfileStore final : public ProfileStore {
 public:
  static constexpr std::size_t kMaxFileSize = std::size_t{64} << 20;

  struct Options {
    std::string dataFolder;  // empty: DataFolder(), looked up at every call outside a batch
    WriteBytes writeBytes;   // writes the temporary file; empty: WriteAll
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

  // The path that file stands for; empty when it cannot be a file.
  std::string PathOf(std::string_view file) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace glyphmaze::storage
