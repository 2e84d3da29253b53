// Several processes on one file: a writer killed at any moment, two writers
// at once, through one path or through a link and its target, and a reader
// of quick rewrites, also on a file system whose times are whole seconds.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/file_profile_store.h"
#include "storage/ini_document.h"
#include "tests/support/temp_folder.h"

namespace glyphmaze::storage {
namespace {

using testing::ReadWholeFile;

constexpr int kKeptKeys = 2000;
const std::string kChurnValue(31, 'W');

std::string KeptValue(int k) { return "KEPT-" + std::to_string(k); }

class FileStoreProcesses : public ::testing::Test {
 protected:
  // The lock is not handed over fairly: on a loaded machine one writer may
  // wait for another longer than the store's usual bound. These tests check
  // that no write is lost, not how long one waits.
  FileProfileStore::Options Options() const {
    return {.dataFolder = folder_.path(), .lockWait = std::chrono::seconds(60)};
  }
  std::string Path() const { return folder_ / "wsearch.ini"; }

  // Runs body in a child process, which ends when body returns.
  template <typename Body>
  pid_t Spawn(Body body) {
    const pid_t pid = fork();
    if (pid == 0) {
      body();
      _exit(0);
    }
    return pid;
  }

  static int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }

  testing::TempFolder folder_;
};

TEST_F(FileStoreProcesses, writerKilledAtAnyMomentLeavesTheFileWholeWithEveryOtherKey) {
  {
    FileProfileStore store(Options());
    store.BeginBatch();
    for (int k = 1; k <= kKeptKeys; ++k) store.Write("wsearch.ini", "kept", std::to_string(k), KeptValue(k));
    ASSERT_TRUE(store.EndBatch());
  }
  int momentsAfterAWrite = 0;
  for (int moment = 0; moment < 60; ++moment) {
    // The writer tells of its first finished write. Every other moment is
    // counted from then, so that some kills land after a write however slow
    // the disk is; the others from the writer's start.
    int written[2];
    ASSERT_EQ(pipe(written), 0);
    const pid_t writer = Spawn([this, &written] {
      close(written[0]);
      FileProfileStore store(Options());
      for (int n = 0;; ++n) {
        store.Write("wsearch.ini", "churn", std::to_string(n % 50), kChurnValue);
        if (n == 0) {
          [[maybe_unused]] const ssize_t sent = write(written[1], "w", 1);
        }
      }
    });
    close(written[1]);
    if (moment % 2 == 1) {
      char mark;
      [[maybe_unused]] const ssize_t got = read(written[0], &mark, 1);
    }
    close(written[0]);
    usleep(static_cast<useconds_t>(moment * 173));
    kill(writer, SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(Wait(writer)));

    const std::string text = ReadWholeFile(Path());
    ASSERT_TRUE(text.ends_with('\n')) << "moment " << moment;
    const IniDocument document = IniDocument::Parse(files::Bytes(text));
    for (int k = 1; k <= kKeptKeys; ++k) {
      ASSERT_EQ(document.Get("kept", std::to_string(k)), KeptValue(k)) << "moment " << moment;
    }
    for (int n = 0; n < 50; ++n) {
      const auto churn = document.Get("churn", std::to_string(n));
      if (churn) {
        ASSERT_EQ(*churn, kChurnValue) << "moment " << moment;
      }
    }
    if (document.Get("churn", "0")) ++momentsAfterAWrite;
  }
  EXPECT_GT(momentsAfterAWrite, 0) << "the writer was never killed after it had written";
  FileProfileStore after(Options());
  EXPECT_TRUE(after.Write("wsearch.ini", "kept", "1", "AFTER")) << "no lock or temporary file stays in the way";
  EXPECT_EQ(FileProfileStore(Options()).Read("wsearch.ini", "kept", "1"), "AFTER");
}

TEST_F(FileStoreProcesses, twoProcessesWritingDifferentKeysAtOnceLoseNothing) {
  constexpr int kKeysEach = 300;
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  auto writer = [&](char prefix, int batchSize) {
    return Spawn([&, prefix, batchSize] {
      close(start[1]);
      char go;
      [[maybe_unused]] const ssize_t got = read(start[0], &go, 1);  // returns when the parent closes its end
      FileProfileStore store(Options());
      for (int k = 1; k <= kKeysEach; k += batchSize) {
        store.BeginBatch();
        for (int i = k; i < k + batchSize && i <= kKeysEach; ++i) {
          store.Write("wsearch.ini", "games", prefix + std::to_string(i), "V" + std::to_string(i));
        }
        if (!store.EndBatch()) _exit(1);
      }
    });
  };
  const pid_t single = writer('a', 1);
  const pid_t batched = writer('b', 7);
  close(start[0]);
  close(start[1]);
  EXPECT_EQ(Wait(single), 0);
  EXPECT_EQ(Wait(batched), 0);

  FileProfileStore reader(Options());
  int missing = 0;
  for (const char prefix : {'a', 'b'}) {
    for (int i = 1; i <= kKeysEach; ++i) {
      if (reader.Read("wsearch.ini", "games", prefix + std::to_string(i)) != "V" + std::to_string(i)) ++missing;
    }
  }
  EXPECT_EQ(missing, 0);
}

// A second copy of the game reaches the library through a link in its data
// folder, the first through the file itself; both write at once.
TEST_F(FileStoreProcesses, writersThroughALinkAndThroughItsTargetLoseNothing) {
  constexpr int kKeysEach = 300;
  const std::string dotfiles = folder_ / "dotfiles", data = folder_ / "data";
  std::filesystem::create_directories(dotfiles);
  std::filesystem::create_directories(data);
  testing::WriteWholeFile(dotfiles + "/wsearch.ini", "[kept]\n1=A\n2=B\n");
  std::filesystem::create_symlink("../dotfiles/wsearch.ini", data + "/wsearch.ini");
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  auto writer = [&](const std::string& folder, const char* section) {
    return Spawn([&, folder, section] {
      close(start[1]);
      char go;
      [[maybe_unused]] const ssize_t got = read(start[0], &go, 1);
      // As Options(): the wait is not what is checked.
      FileProfileStore store({.dataFolder = folder, .lockWait = std::chrono::seconds(60)});
      int failed = 0;
      for (int k = 1; k <= kKeysEach; ++k)
        failed += store.Write("wsearch.ini", section, std::to_string(k), "V") ? 0 : 1;
      _exit(failed == 0 ? 0 : 1);
    });
  };
  const pid_t throughTheLink = writer(data, "link");
  const pid_t throughTheTarget = writer(dotfiles, "target");
  close(start[0]);
  close(start[1]);
  EXPECT_EQ(Wait(throughTheLink), 0) << "writes through the link failed";
  EXPECT_EQ(Wait(throughTheTarget), 0) << "writes to the target failed";

  FileProfileStore reader({.dataFolder = dotfiles});
  int missing = 0;
  for (const char* section : {"link", "target"}) {
    for (int k = 1; k <= kKeysEach; ++k) missing += reader.Read("wsearch.ini", section, std::to_string(k)) ? 0 : 1;
  }
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(reader.Read("wsearch.ini", "kept", "2"), "B");
  EXPECT_TRUE(std::filesystem::is_symlink(data + "/wsearch.ini"));
  for (const auto& entry : std::filesystem::directory_iterator(dotfiles)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "wsearch.ini" || name == "wsearch.ini.lock") << "left behind: " << name;
  }
}

// Another copy of the game writes twice within one second, keeping the
// file's size; the second file may be given the first one's inode. The
// reader must see the second value every time.
int StaleReads(const std::string& folder) {
  FileProfileStore reader({.dataFolder = folder});
  if (!reader.Write("wsearch.ini", "s", "k", "V0000")) return -1;
  int stale = 0;
  for (int round = 1; round <= 50; ++round) {
    char first[8], second[8];
    std::snprintf(first, sizeof first, "A%04d", round);
    std::snprintf(second, sizeof second, "B%04d", round);
    if (!reader.Read("wsearch.ini", "s", "k")) return -1;
    const pid_t writer = fork();
    if (writer == 0) {
      FileProfileStore store({.dataFolder = folder});
      _exit(store.Write("wsearch.ini", "s", "k", first) && store.Write("wsearch.ini", "s", "k", second) ? 0 : 1);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    if (reader.Read("wsearch.ini", "s", "k") != second) ++stale;
  }
  return stale;
}

TEST_F(FileStoreProcesses, readerOnAFileSystemWithOneSecondTimesNeverSeesAnOldValue) {
  if (geteuid() != 0 || std::system("command -v mkfs.ext4 >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "mounting a file system image needs root and mkfs.ext4; the test below stands in";
  }
  // ext4 with 128-byte inodes keeps whole seconds.
  const std::string image = folder_ / "seconds.img", mountPoint = folder_ / "seconds";
  std::filesystem::create_directory(mountPoint);
  const std::string make = "truncate -s 16M " + image + " && mkfs.ext4 -q -F -I 128 " + image + " >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0 ||
      std::system(("mount -o loop " + image + " " + mountPoint + " 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "cannot mount a file system image here; the test below stands in";
  }
  struct Unmount {
    std::string where;
    ~Unmount() { umount2(where.c_str(), MNT_DETACH); }
  } unmount{mountPoint};
  EXPECT_EQ(StaleReads(mountPoint), 0);
}

TEST_F(FileStoreProcesses, readerNeverSeesAnOldValueOfAQuickRewrite) { EXPECT_EQ(StaleReads(folder_.path()), 0); }

}  // namespace
}  // namespace glyphmaze::storage
