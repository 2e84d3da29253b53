#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

// Files on disk as the game keeps them: where they lie, read whole, replaced whole beside the
// target of the links at their path, locked against other writers, and their
// folders made; under root, what it makes takes the owner and group of the
// folder it lies in, as a user's own file would have.
namespace glyphmaze::files {

// $XDG_CONFIG_HOME/glyphmaze when that is absolute, else ~/.config/glyphmaze
// ($HOME, else the password database's); empty when no home is known.
std::string DataFolder();

// A name holding "/" as given, any other in folder; empty for a name that
// cannot be a file ("", ".", ".." or one ending in "/").
std::string ProfilePath(std::string_view fileName, std::string_view folder);

// No errno value names a file that is neither a regular file nor a folder
// (a FIFO, a device, a socket): SystemError gives "Not a regular file".
inline constexpr int kNotRegularFile = -1;

// The system's text for an errno value, or kNotRegularFile's.
std::string SystemError(int error);

// An open file descriptor, closed when the object goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);  // other closes the old one
    return *this;
  }
  ~Descriptor();
  int get() const { return fd_; }

 private:
  int fd_ = -1;
};

// A file's bytes, read whole.
using Bytes = std::string;

// False, with errno set, when not all of bytes could be written.
using WriteBytes = std::function<bool(int fd, std::string_view bytes)>;
bool WriteAll(int fd, std::string_view bytes);

// Reading a file whole. Both open path without blocking, so that a FIFO or
// a device in its place cannot hang them, and look at what it is before any
// read: 0, or ENOENT when there is none, EISDIR for a folder,
// kNotRegularFile for any other file that is not a regular one, EFBIG for
// one larger than maxSize, or the system's error. CanLoadFile reads
// nothing; LoadFile puts the file's bytes in bytes, as many as it holds
// when read (a file that grows past maxSize meanwhile is EFBIG).
int CanLoadFile(const std::string& path, std::size_t maxSize);
int LoadFile(const std::string& path, std::size_t maxSize, Bytes& bytes);

// Where path leads once every symbolic link at its end is followed; the last
// target need not exist. A loop of links ends the walk where it stands.
std::string FollowLinks(std::string path);

// Whether a and b are one file: the same file once links are followed (its
// device and inode), or, where either is not there, the same place once the
// links and ".." of its folders are resolved.
bool SameFile(const std::string& a, const std::string& b);

// Makes folder and the folders above it that are missing (mode 0700): 0, or
// why it cannot be made or is no folder.
int MakeFolders(const std::string& folder);

// Replacing a file whole or not at all. The file replaced is the target of
// the links at path (FollowLinks), the links kept. A temporary file beside
// it ("<target>.tmp-<pid>-<n>") is filled, flushed to the disk and renamed
// over it. It has the old file's owner, group and mode where this process
// may give them (never more access than the old file gave), else, for a
// new file, the mode the umask allows. 0, or why it failed as an errno
// value (SystemError); on any failure the temporary file is gone and the
// target is as it was. A folder, or a file this user may not write, is
// refused (EISDIR; access(2)'s error, as EACCES or EROFS) and kept.
//
// The temporary file as its filler gets it: open for writing, empty.
struct TemporaryFile {
  const std::string& path;
  int fd;
};
// Writes the new content into file, through its descriptor or by its path
// (a writer that opens the file by name, as Qt's PDF writer does): false,
// with errno set where it knows why (else EIO), when it could not.
using FillFile = std::function<bool(const TemporaryFile& file)>;
// Remove: the temporary files of writers that ended (a killed process
// leaves its own) go first. Under the lock (TakeLock) that every writer of
// the target holds while replacing it, no living writer loses its file;
// without one, a writer that this process cannot see (another pid
// namespace) may find its temporary file gone and fail, the target kept.
enum class Leftovers { Keep, Remove };
int ReplaceFile(const std::string& path, const FillFile& fill, Leftovers leftovers = Leftovers::Keep);
// The same, the file's new content being text.
int ReplaceFile(const std::string& path, std::string_view text, Leftovers leftovers = Leftovers::Keep);

// An exclusive flock on lockPath, made if missing and opened for reading
// only, so that every user who may read it can lock it; waits at most `wait`.
// 0, or EWOULDBLOCK when another held it all the wait, or why it failed.
int TakeLock(const std::string& lockPath, std::chrono::milliseconds wait, Descriptor& lock);

}  // namespace glyphmaze::files
