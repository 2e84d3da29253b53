#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

// The POSIX file operations beneath the file profile store. Those that can
// fail return 0 or the errno of the step that failed.
namespace glyphmaze::storage {

// The game's data folder: $XDG_CONFIG_HOME/glyphmaze when that variable holds
// an absolute path, else $HOME/.config/glyphmaze, else the same under the
// user's home directory from the password database; empty when none is
// known. The folder need not exist.
std::string DataFolder();

// Where a profile file name leads: a name holding "/" is used as given, any
// other lies in folder. Empty for a name that cannot be a file ("", ".", ".."
// or one ending in "/").
std::string ProfilePath(std::string_view fileName, std::string_view folder);

// Makes folder and its missing parents, readable by their owner only, who is
// the owner of the folder above when root makes them. 0 when it is there.
int MakeFolders(const std::string& folder);

// An open file descriptor, closed when the object goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);  // other closes the old one
    return *this;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();
  int get() const { return fd_; }

 private:
  int fd_;
};

// The whole file, read and closed. A file larger than maxSize, one that is
// not a regular file or cannot be read gives its error; no file gives
// ENOENT and no bytes.
struct LoadedFile {
  int error = 0;
  std::string bytes;
};
LoadedFile LoadFile(const std::string& path, std::size_t maxSize);

// Writes all of bytes to an open file; false, with errno set, on any failure.
using WriteBytes = std::function<bool(int fd, std::string_view bytes)>;
bool WriteAll(int fd, std::string_view bytes);

// Where path leads when every symbolic link at its end is followed; the last
// target need not exist.
std::string FollowLinks(std::string path);

// Replaces the file at target (no symbolic link) by one holding bytes: a
// temporary file of this writer's own beside it ("<target>.tmp-<pid>-<n>")
// is written with writeBytes, flushed to disk and renamed over it, then the
// folder is flushed. The new file keeps the old one's owner, group and mode
// where this process may set them, and never grants what the old one did
// not; a first file made by root takes the owner and group of its folder. An
// old file that may not be written is not replaced. Temporary files of
// writers that no longer run are removed first. On failure the old file is
// untouched. Precondition: the caller holds target's lock.
int ReplaceFile(const std::string& target, std::string_view bytes, const WriteBytes& writeBytes);

// An exclusive advisory lock (flock) on the file lockPath, made if missing
// and opened for reading only, so that every user who may read it can lock
// it. Waits at most `wait` for another holder.
class FileLock {
 public:
  FileLock(const std::string& lockPath, std::chrono::milliseconds wait);
  // 0 while held; EWOULDBLOCK when another held it all the wait.
  int Error() const { return error_; }

 private:
  Descriptor fd_;  // closing it releases the lock
  int error_ = 0;
};

}  // namespace glyphmaze::storage
