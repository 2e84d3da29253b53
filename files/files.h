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

// The system's text for an errno value.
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

// An allocator for memory that is filled at once, as a whole file's bytes
// are: a block of 256 KiB or more lies in 2 MiB pages where the kernel gives
// them (transparent huge pages), as the first touch of each fresh 4 KiB page
// costs a fault of some microseconds, more than reading a file into it.
// Smaller blocks come from the heap.
void* AllocateLargeBlock(std::size_t size);
void FreeLargeBlock(void* block, std::size_t size);
template <typename T>
struct LargeBlocks {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;
  LargeBlocks() = default;
  template <typename U>
  LargeBlocks(const LargeBlocks<U>& /*other*/) {}  // NOLINT(google-explicit-constructor): allocators convert
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateLargeBlock(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) { FreeLargeBlock(block, n * sizeof(T)); }
  friend bool operator==(LargeBlocks /*a*/, LargeBlocks /*b*/) { return true; }
};
using Bytes = std::basic_string<char, std::char_traits<char>, LargeBlocks<char>>;

// False, with errno set, when not all of bytes could be written.
using WriteBytes = std::function<bool(int fd, std::string_view bytes)>;
bool WriteAll(int fd, std::string_view bytes);

// Reads the whole file into bytes: 0, ENOENT when there is none, or another
// error for one larger than maxSize, no regular file, or one that cannot be
// read. A FIFO in the file's place cannot hang it.
int LoadFile(const std::string& path, std::size_t maxSize, Bytes& bytes);

// Where path leads once every symbolic link at its end is followed; the last
// target need not exist. A loop of links ends the walk where it stands.
std::string FollowLinks(std::string path);

// Makes folder and the folders above it that are missing (mode 0700): 0, or
// why it cannot be made or is no folder.
int MakeFolders(const std::string& folder);

// Puts bytes in target's place whole or not at all: a temporary file beside
// it ("<target>.tmp-<pid>-<n>"), written by writeBytes, flushed and renamed
// over it, with the old file's owner, group and mode where this process may
// give them (never more access than the old file gave), else the umask's.
// Leftovers of writers that ended are removed first, so call it under the
// target's lock. 0, or why it failed; target is as it was then.
int ReplaceFile(const std::string& target, std::string_view bytes, const WriteBytes& writeBytes);

// An exclusive flock on lockPath, made if missing and opened for reading
// only, so that every user who may read it can lock it; waits at most `wait`.
// 0, or EWOULDBLOCK when another held it all the wait, or why it failed.
int TakeLock(const std::string& lockPath, std::chrono::milliseconds wait, Descriptor& lock);

}  // namespace glyphmaze::files
