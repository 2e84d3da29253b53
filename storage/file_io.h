#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The POSIX file operations beneath the file profile store.
namespace glyphmaze::storage {

// What tells one version of a file from another without reading it.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the regular file at path; nullopt when there is none or it
// cannot be reached.
std::optional<FileIdentity> IdentityOf(const std::string& path);

struct LoadedFile {
  enum class Status { Loaded, Missing, Unreadable };
  Status status = Status::Missing;
  std::string bytes;
  FileIdentity identity;  // of the version read, when Loaded
};

// Reads the whole file. A file that is larger than maxSize, not a regular
// file, or cannot be read is Unreadable; no file at all is Missing.
LoadedFile LoadFile(const std::string& path, std::size_t maxSize);

// Writes all of bytes to an open file; false on any failure.
using WriteBytes = std::function<bool(int fd, std::string_view bytes)>;
bool WriteAll(int fd, std::string_view bytes);

// Replaces the file at path (or the file a symbolic link there points to) by
// one holding bytes: a temporary file beside it is written with writeBytes, flushed
// to disk and renamed over it, then the folder is flushed. The mode of the old
// file is kept; an old file that may not be written is not replaced. Returns
// the identity of the new file, or nullopt with the old file untouched. Callers hold the lock of path, since the temporary file's
// name is fixed.
std::optional<FileIdentity> ReplaceFile(const std::string& path, std::string_view bytes,
                                        const WriteBytes& writeBytes);

// An exclusive advisory lock (flock) on the file lockPath, made if missing;
// held until the object is destroyed.
class FileLock {
 public:
  static std::optional<FileLock> Acquire(const std::string& lockPath);
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_;
};

// The wall-clock time in nanoseconds, the clock file times are taken from.
std::int64_t NowNs();

}  // namespace glyphmaze::storage
