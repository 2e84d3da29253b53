/*
 * Works out where the profile files live and creates that place on disk. DataFolder and
 * ProfilePath only compute paths, and an empty string means there is no usable one. MakeFolders
 * rejects such an empty path, so a failed lookup can be passed on to it.
 */
#include "storage/data_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/file_io.h"

namespace glyphmaze::storage {

namespace {

bool IsFolder(const std::string& path) {
  // stat follows symbolic links, so a link to a folder counts as one.
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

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
  if (home == nullptr || home[0] == '\0') return {};
  return std::string(home).append("/.config/glyphmaze");
}

std::string ProfilePath(std::string_view fileName, std::string_view folder) {
  if (fileName.empty() || fileName == "." || fileName == ".." || fileName.ends_with('/')) return {};
  if (fileName.find('/') != std::string_view::npos) return std::string(fileName);
  if (folder.empty()) return {};
  return std::string(folder).append(folder.ends_with('/') ? "" : "/").append(fileName);
}

bool MakeFolders(const std::string& folder) {
  if (folder.empty()) return false;
  if (IsFolder(folder)) return true;
  // Starts at 1 to skip a leading slash and makes parents first: "/a/b" gives "/a", then, with
  // slash at npos, the whole "/a/b".
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), 0700) == 0) {
      // Made by root for the user whose folder holds it.
      const Descriptor made(open(part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      TakeFolderOwner(made.get(), FolderOf(part));
    } else if (!part.empty() && errno != EEXIST) {
      return false;
    }
    if (slash == std::string::npos) break;
  }
  // mkdir also reports EEXIST when a plain file has the name, so only this check tells whether a
  // folder is really there.
  return IsFolder(folder);
}

}  // namespace glyphmaze::storage
