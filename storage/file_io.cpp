#include "storage/file_io.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace glyphmaze::storage {

namespace {

constexpr const char* kAccessList = "system.posix_acl_access";

std::int64_t Ns(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

FileIdentity IdentityFrom(const struct stat& info) {
  return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                      static_cast<std::int64_t>(info.st_size), Ns(info.st_mtim), Ns(info.st_ctim)};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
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

// Under the lock no writer of target is between making its temporary file
// and renaming it, so any there are were left by writers that were killed:
// "<name>.tmp-*", and "<name>.tmp" of writers that used one name for all.
void RemoveLeftovers(const std::string& target) {
  const std::string prefix = target.substr(target.rfind('/') + 1) + ".tmp";
  DIR* dir = opendir(FolderOf(target).c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == prefix || (name.starts_with(prefix) && name[prefix.size()] == '-')) unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

// A file beside target that no other writer uses: made exclusively, under a
// name holding the process id and a count.
Descriptor MakeTemporary(const std::string& target, mode_t mode, std::string& name) {
  static unsigned made = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::array<char, 32> suffix;
    std::snprintf(suffix.data(), suffix.size(), ".tmp-%x-%x", static_cast<unsigned>(getpid()), made++);
    name = target + suffix.data();
    Descriptor fd(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (fd.get() >= 0 || errno != EEXIST) return fd;
  }
  return Descriptor();
}

bool InGroup(gid_t group) {
  if (getegid() == group) return true;
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
  groups.resize(static_cast<std::size_t>(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Where this process may not give the new file the old one's owner or group,
// they are its own, and the mode grants the new owner or group no more than
// it had as a user of the old file.
void KeepAccess(int fd, const std::string& target, const struct stat& old) {
  bool owner = fchown(fd, old.st_uid, old.st_gid) == 0;
  bool group = owner;
  if (!owner) {
    owner = old.st_uid == geteuid();
    group = fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
  }
  mode_t mode = old.st_mode & (owner && group ? 07777 : 0777);
  const mode_t others = mode & 07;
  if (!group) mode &= ~070U | (others << 3);
  if (!owner) mode &= ~0700U | ((InGroup(old.st_gid) ? (old.st_mode >> 3) & 07 : others) << 6);
  fchmod(fd, mode);  // failing, the file keeps the 0600 it was made with
  if (!owner || !group) return;  // the access list names the old owner's rights
  const ssize_t size = getxattr(target.c_str(), kAccessList, nullptr, 0);
  if (size <= 0) return;
  std::string list(static_cast<std::size_t>(size), '\0');
  const ssize_t got = getxattr(target.c_str(), kAccessList, list.data(), list.size());
  if (got > 0) fsetxattr(fd, kAccessList, list.data(), static_cast<std::size_t>(got), 0);
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

Descriptor::~Descriptor() {
  if (fd_ >= 0) close(fd_);
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return IdentityFrom(info);
}

LoadedFile LoadFile(const std::string& path, std::size_t maxSize) {
  LoadedFile file;
  // Non-blocking, so that a FIFO in the file's place cannot hang the open.
  Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) {
    file.status = errno == ENOENT ? LoadedFile::Status::Missing : LoadedFile::Status::Unreadable;
    return file;
  }
  struct stat info {};
  file.status = LoadedFile::Status::Unreadable;
  if (fstat(fd.get(), &info) != 0) return file;
  // errno tells a writer why the file is not written over.
  if (!S_ISREG(info.st_mode)) {
    errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    return file;
  }
  if (static_cast<std::uint64_t>(info.st_size) > maxSize) {
    errno = EFBIG;
    return file;
  }
  if (!ReadAll(fd.get(), file.bytes, static_cast<std::size_t>(info.st_size))) return file;
  file.identity = IdentityFrom(info);
  file.file = std::move(fd);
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

std::string FollowLinks(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {  // as many as the kernel follows
    std::array<char, PATH_MAX> target;
    const ssize_t n = readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || n == PATH_MAX) return path;  // not a link, or gone
    const std::string_view next(target.data(), static_cast<std::size_t>(n));
    path = next.starts_with('/') ? std::string(next) : FolderOf(path).append("/").append(next);
  }
  return path;
}

std::optional<ReplacedFile> ReplaceFile(const std::string& target, std::string_view bytes,
                                        const WriteBytes& writeBytes) {
  struct stat old {};
  const bool hadOld = stat(target.c_str(), &old) == 0;
  // The rename would replace a file that this user may not write (its mode,
  // or the immutable flag); such a file stays as it is.
  if (hadOld && access(target.c_str(), W_OK) != 0) return std::nullopt;
  RemoveLeftovers(target);
  std::string temporary;
  // Readable by its writer alone until it has the old file's access; a
  // first file takes the umask.
  Descriptor fd = MakeTemporary(target, hadOld ? 0600 : 0666, temporary);
  if (fd.get() < 0) return std::nullopt;
  if (hadOld) KeepAccess(fd.get(), target, old);
  if (!writeBytes(fd.get(), bytes) || fsync(fd.get()) != 0 || rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;  // the caller tells it
    unlink(temporary.c_str());
    errno = error;
    return std::nullopt;
  }
  // The new file is in place; a folder that cannot be flushed does not undo
  // that. The rename changes the file's change time, so it is read after.
  FlushFolder(FolderOf(target));
  struct stat written {};
  fstat(fd.get(), &written);
  return ReplacedFile{IdentityFrom(written), std::move(fd)};
}

std::optional<FileLock> FileLock::Acquire(const std::string& lockPath, std::chrono::milliseconds wait) {
  Descriptor fd(open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644));
  if (fd.get() < 0) return std::nullopt;
  // One made under a strict umask would shut the file's other users out.
  struct stat info {};
  if (fstat(fd.get(), &info) == 0 && info.st_uid == geteuid() && (info.st_mode & 0444) != 0444) {
    fchmod(fd.get(), (info.st_mode & 0777) | 0444);
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return FileLock(std::move(fd));
}

}  // namespace glyphmaze::storage
