#include "storage/file_io.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace glyphmaze::storage {

namespace {

FileIdentity IdentityFrom(const struct stat& info) {
  return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                      static_cast<std::int64_t>(info.st_size),
                      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A link is replaced through its target, so that the link itself survives.
std::string ResolveLink(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

bool ReadAll(int fd, std::string& bytes, std::size_t expected) {
  bytes.resize(expected);
  std::size_t done = 0;
  while (done < expected) {
    const ssize_t n = read(fd, bytes.data() + done, expected - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;  // shrunk while being read: keep what is there
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return true;
}

bool FlushFolder(const std::string& folder) {
  const Descriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.get() >= 0 && fsync(dir.get()) == 0;
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return IdentityFrom(info);
}

LoadedFile LoadFile(const std::string& path, std::size_t maxSize) {
  LoadedFile file;
  // Non-blocking, so that a FIFO in the file's place cannot hang the open.
  const Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) {
    file.status = errno == ENOENT ? LoadedFile::Status::Missing : LoadedFile::Status::Unreadable;
    return file;
  }
  struct stat info {};
  file.status = LoadedFile::Status::Unreadable;
  if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return file;
  if (static_cast<std::uint64_t>(info.st_size) > maxSize) return file;
  if (!ReadAll(fd.get(), file.bytes, static_cast<std::size_t>(info.st_size))) return file;
  file.identity = IdentityFrom(info);
  file.status = LoadedFile::Status::Loaded;
  return file;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::optional<FileIdentity> ReplaceFile(const std::string& path, std::string_view bytes,
                                        const WriteBytes& writeBytes) {
  const std::string target = ResolveLink(path);
  // The rename would replace a file that this user may not write (its mode,
  // or the immutable flag); such a file stays as it is.
  if (access(target.c_str(), F_OK) == 0 && access(target.c_str(), W_OK) != 0) return std::nullopt;
  const std::string temporary = target + ".tmp";
  unlink(temporary.c_str());  // left by a writer that was killed
  const Descriptor fd(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (fd.get() < 0) return std::nullopt;
  struct stat old {};
  struct stat written {};
  bool ok = true;
  if (stat(target.c_str(), &old) == 0) ok = fchmod(fd.get(), old.st_mode & 07777) == 0;
  ok = ok && writeBytes(fd.get(), bytes) && fsync(fd.get()) == 0 && fstat(fd.get(), &written) == 0 &&
       rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    return std::nullopt;
  }
  // The new file is in place; a folder that cannot be flushed does not undo that.
  FlushFolder(FolderOf(target));
  return IdentityFrom(written);
}

std::optional<FileLock> FileLock::Acquire(const std::string& lockPath) {
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
  if (fd < 0) return std::nullopt;
  while (flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      close(fd);
      return std::nullopt;
    }
  }
  return FileLock(fd);
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FileLock::~FileLock() {
  if (fd_ >= 0) close(fd_);  // closing the last descriptor releases the lock
}

std::int64_t NowNs() {
  timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace glyphmaze::storage
