#pragma once

#include <sys/mount.h>

#include <string>
#include <utility>

namespace glyphmaze::testing {

// A 16 KB tmpfs mounted over an existing folder for as long as the object
// lives: a disk that fills up, for the tests of writes that run out of room.
// Mounting needs the right to (root, or a user namespace); where it is
// refused, Mounted() is false, errno says why, and nothing is mounted.
class SmallTmpfs {
 public:
  explicit SmallTmpfs(std::string folder) : folder_(std::move(folder)) {
    mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k,mode=0700") == 0;
  }
  ~SmallTmpfs() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  bool Mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

}  // namespace glyphmaze::testing
