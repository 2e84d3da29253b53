// Other writers of the library file: another copy of the game holding the
// lock, and a run of the game as root in the user's data folder.
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>

#include "tests/faults/fault_fixture.h"

namespace glyphmaze::faults {
namespace {

using WriterFaultTest = FaultTest;

// Another process holds the lock of the file until the object goes.
class HeldLock {
 public:
  explicit HeldLock(const fs::path& lockFile) {
    int ready[2];
    if (pipe(ready) != 0) return;
    holder_ = fork();
    if (holder_ == 0) {
      const int fd = open(lockFile.c_str(), O_RDONLY | O_CREAT, 0644);
      if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
      [[maybe_unused]] const ssize_t sent = write(ready[1], "l", 1);
      pause();
      _exit(0);
    }
    close(ready[1]);
    char mark;
    held_ = read(ready[0], &mark, 1) == 1;
    close(ready[0]);
  }
  ~HeldLock() {
    if (holder_ <= 0) return;
    kill(holder_, SIGKILL);
    waitpid(holder_, nullptr, 0);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  bool held() const { return held_; }

 private:
  pid_t holder_ = -1;
  bool held_ = false;
};

// A start-up that waited for the lock would be ended by the alarm.
constexpr unsigned kHangSeconds = 20;

// Start-up writes "Visible" = "1", which the file holds already: the write
// changes nothing and takes no lock, however long the other holds it.
TEST_F(WriterFaultTest, startUpWritingTheStoredValueDoesNotWaitForAHeldLock) {
  WriteLibrary(kTwoGames);
  UseStore({.lockWait = std::chrono::hours(1)});
  const HeldLock lock(folder_ / "wsearch.ini.lock");
  ASSERT_TRUE(lock.held());
  EXPECT_EXIT(
      {
        alarm(kHangSeconds);
        StartUp();
        std::_Exit(form_->List2.ListCount() == 2 && form_->Check2.Value() == 1 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(file_), kTwoGames);
}

// With no file, start-up's write must take the lock: it gives up after the
// store's wait and fails, and the window shows with the defaults.
TEST_F(WriterFaultTest, startUpThatMustWriteGivesUpOnAHeldLockAndShowsTheWindow) {
  fs::create_directories(folder_);
  const HeldLock lock(folder_ / "wsearch.ini.lock");
  ASSERT_TRUE(lock.held());
  EXPECT_EXIT(
      {
        alarm(kHangSeconds);
        StartUp();
        std::_Exit(form_->List2.ListCount() == 0 && form_->Check2.Value() == 1 && !fs::exists(file_) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(fs::exists(file_)) << "a write that gave up on the lock wrote the file";
}

constexpr uid_t kNobody = 65534;

// A run as root replaces the user's file: the new file keeps the user as its
// owner and the old mode, and the lock file it leaves does not shut the user
// out, so the user's next run writes as before.
TEST_F(WriterFaultTest, runAsRootLeavesTheUsersLibraryWritableByTheUser) {
  if (geteuid() != 0) GTEST_SKIP() << "runs the game as root and then as nobody, so it needs root";
  WriteLibrary(kTwoGames);
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  for (const fs::path& p : {home_, folder_, file_}) ASSERT_EQ(lchown(p.c_str(), kNobody, kNobody), 0) << p;

  StartPlayAndWrite();  // as root: practice mode on

  struct stat info {};
  ASSERT_EQ(stat(file_.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNobody);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  ASSERT_NE(ReadBytes(file_)->find("Practice=1"), std::string::npos) << "root's write did not land";
  EXPECT_EXIT(
      {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) std::_Exit(2);
        UseStore();
        StartPlayAndWrite();  // as the user: practice mode off again
        std::_Exit(ReadBytes(file_)->find("Practice=0") != std::string::npos ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  ASSERT_EQ(stat(file_.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
}

// The user may not give the new file the old one's group (root's): the new
// file has the user's group, which gets no more than others had.
TEST_F(WriterFaultTest, writerThatMayNotKeepTheGroupGrantsItNoMoreThanOthersHad) {
  if (geteuid() != 0) GTEST_SKIP() << "makes a file of root's group for nobody to write, so it needs root";
  WriteLibrary(kTwoGames);
  for (const fs::path& p : {home_, folder_}) ASSERT_EQ(lchown(p.c_str(), kNobody, kNobody), 0) << p;
  ASSERT_EQ(lchown(file_.c_str(), kNobody, 0), 0);
  ASSERT_EQ(chmod(file_.c_str(), 0664), 0);
  EXPECT_EXIT(
      {
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) std::_Exit(2);
        UseStore();
        StartPlayAndWrite();
        std::_Exit(ReadBytes(file_)->find("Practice=1") != std::string::npos ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  struct stat info {};
  ASSERT_EQ(stat(file_.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNobody);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// Root runs the game with a user's HOME that holds no data folder yet, not
// even ~/.config: the folders and the library it makes are the user's, so
// the user's own runs save as before.
TEST_F(WriterFaultTest, runAsRootInAHomeWithoutConfigMakesTheUsersFolders) {
  if (geteuid() != 0) GTEST_SKIP() << "runs the game as root in nobody's home, so it needs root";
  const fs::path home = home_ / "user";
  fs::create_directories(home);
  for (const fs::path& p : {home_, home}) ASSERT_EQ(lchown(p.c_str(), kNobody, kNobody), 0) << p;
  ASSERT_EQ(chmod(home.c_str(), 0755), 0);
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome != nullptr ? oldHome : "";
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  UseStore();
  StartUp();  // as root: writes "Visible" into a new library
  setenv("HOME", savedHome.c_str(), 1);
  const fs::path library = home / ".config/glyphmaze/wsearch.ini";
  for (const fs::path& made : {home / ".config", home / ".config/glyphmaze", library, fs::path(library) += ".lock"}) {
    struct stat info {};
    ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
    EXPECT_EQ(info.st_uid, kNobody) << made;
    EXPECT_EQ(info.st_gid, kNobody) << made;
  }
  // A first file named by the path of another folder of the user's.
  const fs::path given = home / "elsewhere.ini";
  ASSERT_TRUE(storage::FileProfileStore().Write(given.string(), "games", "1", "FRUIT"));
  struct stat info {};
  ASSERT_EQ(stat(given.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EXIT(
      {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) std::_Exit(2);
        storage::FileProfileStore user({.dataFolder = (home / ".config/glyphmaze").string()});
        const bool saved = user.Write("wsearch.ini", "settings", "Practice", "1") &&
                           storage::FileProfileStore().Write(given.string(), "games", "2", "VEG");
        std::_Exit(saved ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace glyphmaze::faults
