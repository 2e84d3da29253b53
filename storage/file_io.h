#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The POSIX file operations beneath the file profile store.
namespace glyphmaze::storage {

// What tells one version of a file from another without reading it.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;
  bool operator==(const FileIdentity&) const = default;
  // Whether the file system keeps times finer than seconds; a time with no
  // fraction of a second is taken for a coarse one.
  bool HasFineTimes() const { return modifiedNs % 1'000'000'000 != 0 || changedNs % 1'000'000'000 != 0; }
};

// An open file descriptor, closed when the object goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();
  int get() const { return fd_; }

 private:
  int fd_;
};

// The identity of the regular file at path; nullopt when there is none or it
// cannot be reached.
std::optional<FileIdentity> IdentityOf(const std::string& path);

struct LoadedFile {
  enum class Status { Loaded, Missing, Unreadable };
  Status status = Status::Missing;
  std::string bytes;
  FileIdentity identity;  // of the version read, when Loaded
  Descriptor file;        // that version, still open
};

// Reads the whole file. A file that is larger than maxSize, not a regular
// file, or cannot be read is Unreadable; no file at all is Missing.
LoadedFile LoadFile(const std::string& path, std::size_t maxSize);

// Writes all of bytes to an open file; false on any failure.
using WriteBytes = std::function<bool(int fd, std::string_view bytes)>;
bool WriteAll(int fd, std::string_view bytes);

// Where path leads when every symbolic link at its end is followed; the last
// target need not exist.
std::string FollowLinks(std::string path);

struct ReplacedFile {
  FileIdentity identity;
  Descriptor file;  // the new version, still open
};

// Replaces the file at target (no symbolic link) by one holding bytes: a
// temporary file of this writer's own beside it is written with writeBytes,
// flushed to disk and renamed over it, then the folder is flushed. The new
// file keeps the old one's owner, group, access list and mode where this
// process may set them, and never grants what the old one did not; an old
// file that may not be written is not replaced. Temporary files that killed
// writers left beside target are removed first. Returns nullopt with the old
// file untouched on failure. Precondition: the caller holds target's lock.
std::optional<ReplacedFile> ReplaceFile(const std::string& target, std::string_view bytes,
                                        const WriteBytes& writeBytes);

// An exclusive advisory lock (flock) on the file lockPath, made if missing
// and opened for reading only, so that every user who may read it can lock
// it. Waits at most `wait` for another holder; nullopt then or on failure.
class FileLock {
 public:
  static std::optional<FileLock> Acquire(const std::string& lockPath, std::chrono::milliseconds wait);

 private:
  explicit FileLock(Descriptor fd) : fd_(std::move(fd)) {}
  Descriptor fd_;  // closing it releases the lock
};

}  // namespace glyphmaze::storage
