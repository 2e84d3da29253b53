#include "files/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#include "text/messages.h"

namespace glyphmaze::files {

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Under root, gives fd the owner and group of folder: what a file or folder
// of the user's gets when root makes it for them.
void TakeFolderOwner(int fd, const std::string& folder) {
  struct stat info {};
  if (geteuid() == 0 && stat(folder.c_str(), &info) == 0) fchown(fd, info.st_uid, info.st_gid);
}

// Under the lock no living writer of target is between making its temporary
// file and renaming it: those of ended processes are leftovers.
void RemoveLeftovers(const std::string& target) {
  const std::string prefix = target.substr(target.rfind('/') + 1) + ".tmp-";
  DIR* dir = opendir(FolderOf(target).c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    // "<prefix><pid>-<n>", digits only, as MakeTemporary names them.
    const std::string_view name = entry->d_name;
    const std::size_t dash = name.find('-', prefix.size());
    if (!name.starts_with(prefix) || dash == std::string_view::npos || dash == prefix.size() ||
        dash > prefix.size() + 9 || dash + 1 == name.size() ||
        name.find_first_not_of("0123456789-", prefix.size()) != std::string_view::npos ||
        name.find('-', dash + 1) != std::string_view::npos) {
      continue;
    }
    const auto pid = static_cast<pid_t>(std::atol(entry->d_name + prefix.size()));
    if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

// A file beside target that no other writer uses, made exclusively.
Descriptor MakeTemporary(const std::string& target, mode_t mode, std::string& name) {
  static unsigned made = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(made++);
    Descriptor fd(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (fd.get() >= 0 || errno != EEXIST) return fd;
  }
  return Descriptor();
}

// Where this process may not give the new file the old one's owner or group,
// they are its own, and the mode grants the new owner or group no more than
// it had as a user of the old file.
void KeepAccess(int fd, const struct stat& old) {
  bool owner = fchown(fd, old.st_uid, old.st_gid) == 0;
  bool group = owner;
  if (!owner) {
    owner = old.st_uid == geteuid();
    group = fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
  }
  mode_t mode = old.st_mode & (owner && group ? 07777 : 0777);
  const mode_t others = mode & 07;
  if (!group) mode &= ~070U | (others << 3);
  if (!owner) mode &= ~0700U | ((group_member(old.st_gid) != 0 ? (old.st_mode >> 3) & 07 : others) << 6);
  fchmod(fd, mode);  // failing, the file keeps the 0600 it was made with
}

// Opens path for reading without blocking and looks at what it is; its size
// in size, or why it cannot be read whole.
std::pair<Descriptor, int> OpenRegular(const std::string& path, std::size_t maxSize, std::size_t& size) {
  Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat info {};
  if (fd.get() < 0 || fstat(fd.get(), &info) != 0) return {Descriptor(), errno};
  if (!S_ISREG(info.st_mode)) return {Descriptor(), S_ISDIR(info.st_mode) ? EISDIR : kNotRegularFile};
  if (static_cast<std::uint64_t>(info.st_size) > maxSize) return {Descriptor(), EFBIG};
  size = static_cast<std::size_t>(info.st_size);
  return {std::move(fd), 0};
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  if (stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0) {
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  }
  std::error_code error;
  const std::filesystem::path one = std::filesystem::weakly_canonical(FollowLinks(a), error);
  if (error) return false;
  return one == std::filesystem::weakly_canonical(FollowLinks(b), error) && !error;
}

int MakeFolders(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0700) == 0) {
      const Descriptor made(open(part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      TakeFolderOwner(made.get(), FolderOf(part));
    } else if (errno != EEXIST) {
      return errno;
    }
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  return stat(folder.c_str(), &info) != 0 ? errno : (S_ISDIR(info.st_mode) ? 0 : ENOTDIR);
}

int CanLoadFile(const std::string& path, std::size_t maxSize) {
  std::size_t size = 0;
  return OpenRegular(path, maxSize, size).second;
}

int LoadFile(const std::string& path, std::size_t maxSize, Bytes& bytes) {
  std::size_t size = 0;
  const auto [fd, error] = OpenRegular(path, maxSize, size);
  if (error != 0) return error;
  // One byte more than the file held: the read that fills it tells that it grew.
  bytes.resize(size + 1);
  std::size_t done = 0;
  while (true) {
    const ssize_t n = read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;  // shrunk while being read: keep what is there
    done += static_cast<std::size_t>(n);
    if (done > maxSize) return EFBIG;
    if (done == bytes.size()) bytes.resize(std::min(maxSize, 2 * done) + 1);
  }
  bytes.resize(done);
  return 0;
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

int ReplaceFile(const std::string& path, const FillFile& fill, Leftovers leftovers) {
  const std::string target = FollowLinks(path);
  struct stat old {};
  const bool hadOld = stat(target.c_str(), &old) == 0;
  if (hadOld && S_ISDIR(old.st_mode)) return EISDIR;
  // The rename would replace a file that this user may not write (its mode,
  // or the immutable flag); such a file stays as it is.
  if (hadOld && access(target.c_str(), W_OK) != 0) return errno;
  if (leftovers == Leftovers::Remove) RemoveLeftovers(target);
  std::string temporary;
  // Readable by its writer alone until it has the old file's access; a
  // first file takes the umask.
  const Descriptor fd = MakeTemporary(target, hadOld ? 0600 : 0666, temporary);
  if (fd.get() < 0) return errno;
  hadOld ? KeepAccess(fd.get(), old) : TakeFolderOwner(fd.get(), FolderOf(target));
  errno = EIO;
  if (!fill(TemporaryFile{temporary, fd.get()}) || fsync(fd.get()) != 0 ||
      rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    return error;
  }
  // The new file is in place; a folder that cannot be flushed does not undo that.
  const Descriptor folder(open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) fsync(folder.get());
  return 0;
}

int ReplaceFile(const std::string& path, std::string_view text, Leftovers leftovers) {
  return ReplaceFile(
      path, [text](const TemporaryFile& file) { return WriteAll(file.fd, text); }, leftovers);
}

int TakeLock(const std::string& lockPath, std::chrono::milliseconds wait, Descriptor& lock) {
  lock = Descriptor(open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644));
  if (lock.get() < 0) return errno;
  // One made under a strict umask, or by root, would shut the file's other users out.
  struct stat info {};
  if (fstat(lock.get(), &info) == 0 && info.st_uid == geteuid() && (info.st_mode & 0444) != 0444) {
    fchmod(lock.get(), (info.st_mode & 0777) | 0444);
  }
  TakeFolderOwner(lock.get(), FolderOf(lockPath));
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR && (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline)) {
      const int error = errno;
      lock = Descriptor();
      return error;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return 0;
}

std::string DataFolder() {
  // A relative XDG_CONFIG_HOME is invalid by the XDG rules and is ignored.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
    return std::string(config).append("/glyphmaze");
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* entry = getpwuid(getuid());
    home = entry != nullptr ? entry->pw_dir : nullptr;
  }
  return home == nullptr || home[0] == '\0' ? std::string() : std::string(home).append("/.config/glyphmaze");
}

std::string ProfilePath(std::string_view fileName, std::string_view folder) {
  if (fileName.empty() || fileName == "." || fileName == ".." || fileName.ends_with('/')) return {};
  if (fileName.find('/') != std::string_view::npos) return std::string(fileName);
  if (folder.empty()) return {};
  return std::string(folder).append(folder.ends_with('/') ? "" : "/").append(fileName);
}

std::string SystemError(int error) {
  return error == kNotRegularFile ? text::Message(text::Msg::NotARegularFile) : std::strerror(error);
}

Descriptor::~Descriptor() {
  if (fd_ >= 0) close(fd_);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace glyphmaze::files
