// Faults of the disk and the file system under the library file: each test
// starts the main window, plays a game and writes, then finds the old file
// (or folder) exactly as it was.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "storage/file_profile_store.h"
#include "tests/faults/fault_fixture.h"

namespace glyphmaze::faults {
namespace {

using DiskFaultTest = FaultTest;

// No temporary file of a failed write is left behind to fill the disk.
void ExpectOnlyTheLibraryAndItsLock(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "wsearch.ini" || name == "wsearch.ini.lock") << "left behind: " << name;
  }
}

// A library of about 10 KB: the part the game reads, then comment lines.
std::string PaddedLibrary() {
  std::string library = kTwoGames;
  while (library.size() < 10 * 1024) library += "; " + std::string(60, '-') + "\n";
  return library;
}

TEST_F(DiskFaultTest, fullDiskKeepsTheLibraryAsItWas) {
  fs::create_directories(folder_);
  // 16 KB: the library fits, a second copy of it (the write's temporary file) does not.
  if (mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k,mode=0700") != 0) {
    GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                 << "); the injected write errors below stand in for a full disk";
  }
  struct Unmount {
    fs::path where;
    ~Unmount() { umount2(where.c_str(), MNT_DETACH); }
  } unmount{folder_};
  const std::string library = PaddedLibrary();
  WriteLibrary(library);

  StartPlayAndWrite();

  EXPECT_EQ(form_->List2.ListCount(), 2);
  EXPECT_EQ(ReadBytes(file_), library);
  ExpectOnlyTheLibraryAndItsLock(folder_);
}

struct InjectedWrite {
  const char* name;
  files::WriteBytes writeBytes;
};

void PrintTo(const InjectedWrite& c, std::ostream* os) { *os << c.name; }

class InjectedWriteFaultTest : public FaultTest, public ::testing::WithParamInterface<InjectedWrite> {};

TEST_P(InjectedWriteFaultTest, failedWriteKeepsTheLibraryAsItWas) {
  UseStore({.dataFolder = {}, .writeBytes = GetParam().writeBytes});
  WriteLibrary(kTwoGames);

  StartPlayAndWrite();

  EXPECT_EQ(form_->List2.ListCount(), 2);
  EXPECT_EQ(ReadBytes(file_), kTwoGames);
  ExpectOnlyTheLibraryAndItsLock(folder_);
}

INSTANTIATE_TEST_SUITE_P(Writers, InjectedWriteFaultTest,
                         ::testing::Values(InjectedWrite{"nothingWritten",
                                                         [](int, std::string_view) {
                                                           errno = ENOSPC;
                                                           return false;
                                                         }},
                                           InjectedWrite{"halfWritten",
                                                         [](int fd, std::string_view bytes) {
                                                           files::WriteAll(fd, bytes.substr(0, bytes.size() / 2));
                                                           errno = ENOSPC;
                                                           return false;
                                                         }},
                                           InjectedWrite{"ioErrorAfterAll",
                                                         [](int fd, std::string_view bytes) {
                                                           files::WriteAll(fd, bytes);
                                                           errno = EIO;
                                                           return false;
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Root may write any file whatever its mode; the immutable flag stops root too.
bool SetImmutable(const fs::path& path, bool on) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  close(fd);
  return ok;
}

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr uid_t kNobody = 65534;

// Root writes any file whatever its mode, so the game runs as an ordinary
// user there: in a child process that gives root up.
TEST_F(DiskFaultTest, libraryReadOnlyByItsModeIsKeptAsItWas) {
  WriteLibrary(kTwoGames);
  fs::permissions(file_, kReadOnly);
  if (geteuid() != 0) {
    StartPlayAndWrite();
    EXPECT_EQ(form_->List2.ListCount(), 2);
    EXPECT_EQ(ReadBytes(file_), kTwoGames);
    return;
  }
  for (const fs::path& p : {home_, folder_, file_}) ASSERT_EQ(lchown(p.c_str(), kNobody, kNobody), 0) << p;
  EXPECT_EXIT(
      {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) std::_Exit(2);
        StartPlayAndWrite();
        const bool kept = form_->List2.ListCount() == 2 && ReadBytes(file_) == kTwoGames;
        std::_Exit(!HasFailure() && kept ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(file_), kTwoGames);
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all, kReadOnly);
}

TEST_F(DiskFaultTest, immutableLibraryIsKeptAsItWas) {
  WriteLibrary(kTwoGames);
  struct Mutable {
    fs::path file;
    bool immutable = false;
    ~Mutable() {
      if (immutable) SetImmutable(file, false);
    }
  } guard{file_};
  guard.immutable = SetImmutable(file_, true);
  if (!guard.immutable) GTEST_SKIP() << "the immutable flag cannot be set here (it needs root)";

  StartPlayAndWrite();

  EXPECT_EQ(form_->List2.ListCount(), 2);
  EXPECT_EQ(ReadBytes(file_), kTwoGames);
}

TEST_F(DiskFaultTest, directoryInPlaceOfTheLibraryIsKeptAsItWas) {
  fs::create_directories(file_);
  WriteBytes(file_ / "inside", "[games]\n1=A\n");

  StartPlayAndWrite();

  EXPECT_EQ(form_->List2.ListCount(), 0);
  EXPECT_TRUE(fs::is_directory(file_));
  EXPECT_EQ(ReadBytes(file_ / "inside"), "[games]\n1=A\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(file_), fs::directory_iterator()), 1);
}

// Nothing writes into the pipe, so a read that waited for a writer would hang.
TEST_F(DiskFaultTest, pipeInPlaceOfTheLibraryIsKeptAsItWas) {
  fs::create_directories(folder_);
  ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);

  StartPlayAndWrite();

  EXPECT_EQ(form_->List2.ListCount(), 0);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(file_)));
}

// The data folder cannot be made when a regular file stands where one of its
// parents would go; the game starts with the defaults and writes nothing.
struct BlockedFolder {
  const char* name;
  std::function<void(const fs::path& blocker)> point;
};

void PrintTo(const BlockedFolder& c, std::ostream* os) { *os << c.name; }

class BlockedFolderFaultTest : public FaultTest, public ::testing::WithParamInterface<BlockedFolder> {
 protected:
  void TearDown() override {
    if (oldHome_) setenv("HOME", oldHome_->c_str(), 1);
    FaultTest::TearDown();
  }
  std::optional<std::string> oldHome_ = std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME"))
                                                            : std::nullopt;
};

TEST_P(BlockedFolderFaultTest, folderThatCannotBeMadeLeavesEverythingAsItWas) {
  const fs::path blocker = home_ / "blocker";
  WriteBytes(blocker, "not a folder\n");
  GetParam().point(blocker);
  UseStore();  // finds the data folder anew

  StartPlayAndWrite();

  EXPECT_EQ(form_->List2.ListCount(), 0);
  EXPECT_EQ(form_->Check2.Value(), 1);
  EXPECT_EQ(ReadBytes(blocker), "not a folder\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(home_), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Places, BlockedFolderFaultTest,
                         ::testing::Values(BlockedFolder{"configHomeUnderAFile",
                                                         [](const fs::path& blocker) {
                                                           setenv("XDG_CONFIG_HOME", (blocker / "config").c_str(), 1);
                                                         }},
                                           BlockedFolder{"homeIsAFile",
                                                         [](const fs::path& blocker) {
                                                           setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
                                                           setenv("HOME", blocker.c_str(), 1);
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glyphmaze::faults
