// Why a write failed: the store's LastError, forwarded by the library, for
// the failures a player meets (a full disk, a held lock, the size limit, a
// file or a file system that may not be written, a link to nowhere). Each
// failure leaves the file as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "storage/profile_store.h"
#include "tests/support/temp_folder.h"
#include "tests/support/memory_profile_store.h"

namespace glyphmaze::storage {
namespace {

namespace fs = std::filesystem;
using Options = FileProfileStore::Options;

const std::string kLibrary = "[games]\n1=FRUIT\n[FRUIT]\n1=APPLE\n";

// The reason a write and a batch of writes to file give, and that the file
// is as it was after both.
void ExpectBothFailWith(FileProfileStore& store, const std::string& file, const std::string& reason) {
  const std::string before = testing::ReadWholeFile(file);
  Library library(store, file);

  EXPECT_FALSE(library.Write("games", "2", "TREES"));
  EXPECT_EQ(library.LastError(), reason);
  EXPECT_EQ(store.LastError(), reason);
  {
    Library::Batch batch(library);
    library.Write("games", "2", "TREES");
    library.Write("TREES", "1", "OAK");
    EXPECT_FALSE(batch.Commit());
  }
  EXPECT_EQ(library.LastError(), reason);
  EXPECT_EQ(testing::ReadWholeFile(file), before);
}

struct Failure {
  const char* name;
  // Sets the scene in folder, which holds kLibrary as "wsearch.ini", and
  // gives the store's options.
  std::function<Options(const testing::TempFolder& folder)> scene;
  std::string reason;
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

class WriteError : public ::testing::TestWithParam<Failure> {};

TEST_P(WriteError, writeAndBatchTellWhyTheyFailed) {
  testing::TempFolder folder;
  testing::WriteWholeFile(folder / "wsearch.ini", kLibrary);
  FileProfileStore store(GetParam().scene(folder));
  ExpectBothFailWith(store, folder / "wsearch.ini", GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, WriteError,
    ::testing::Values(Failure{"diskFull",
                              [](const testing::TempFolder& folder) {
                                return Options{.dataFolder = folder.path(), .writeBytes = [](int, std::string_view) {
                                                 errno = ENOSPC;
                                                 return false;
                                               }};
                              },
                              "No space left on device"},
                      Failure{"sizeLimit",
                              [](const testing::TempFolder& folder) {
                                return Options{.dataFolder = folder.path(), .maxFileSize = kLibrary.size() + 4};
                              },
                              "the library would pass its size limit of " + std::to_string(kLibrary.size() + 4) +
                                  " bytes"},
                      Failure{"danglingLink",
                              [](const testing::TempFolder& folder) {
                                fs::remove(folder / "wsearch.ini");
                                fs::create_symlink(folder / "gone/wsearch.ini", folder / "wsearch.ini");
                                return Options{.dataFolder = folder.path()};
                              },
                              "No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteErrorOfAMode, fileThatMayNotBeWrittenIsToldAsSuch) {
  testing::TempFolder folder;
  testing::WriteWholeFile(folder / "wsearch.ini", kLibrary);
  fs::permissions(folder / "wsearch.ini", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto expectRefused = [&] {
    FileProfileStore store(Options{.dataFolder = folder.path()});
    ExpectBothFailWith(store, folder / "wsearch.ini", "Permission denied");
  };
  if (geteuid() != 0) {
    expectRefused();
    return;
  }
  // Root writes a file whatever its mode: an ordinary user does, in a child process.
  constexpr uid_t kNobody = 65534;
  for (const std::string& path : {folder.path(), folder / "wsearch.ini"}) {
    ASSERT_EQ(lchown(path.c_str(), kNobody, kNobody), 0) << path;
  }
  EXPECT_EXIT(
      {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) std::_Exit(2);
        expectRefused();
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(WriteErrorOfALock, lockHeldByAnotherProgramIsToldAsSuch) {
  testing::TempFolder folder;
  testing::WriteWholeFile(folder / "wsearch.ini", kLibrary);
  // flock locks belong to an open file: one of this process's own stands for another program.
  const int held = open((folder / "wsearch.ini.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  FileProfileStore store(Options{.dataFolder = folder.path(), .lockWait = std::chrono::milliseconds(20)});

  ExpectBothFailWith(store, folder / "wsearch.ini", "another program holds the library's lock");
  close(held);
}

// Real small file systems, where this process may mount them (as root).
TEST(WriteErrorOnAFileSystem, fullDiskNoFreeInodesAndReadOnlyAreToldInTheSystemsWords) {
  const struct {
    const char* name;
    const char* mountOptions;
    bool remountReadOnly;
    std::string reason;
  } cases[] = {
      {"fullDisk", "size=8k", false, "No space left on device"},
      // The folder, the library and its lock take the three.
      {"noFreeInodes", "nr_inodes=3", false, "No space left on device"},
      {"readOnly", "size=64k", true, "Read-only file system"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const std::string where = folder / "fs";
    fs::create_directory(where);
    if (mount("tmpfs", where.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, c.mountOptions) != 0) {
      GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << ")";
    }
    struct Unmount {
      std::string where;
      ~Unmount() { umount2(where.c_str(), MNT_DETACH); }
    } unmount{where};
    // The library fills most of the disk: a second copy of it does not fit.
    testing::WriteWholeFile(where + "/wsearch.ini", kLibrary + std::string(5000, ';') + "\n");
    FileProfileStore store(Options{.dataFolder = where});
    if (c.remountReadOnly) {
      ASSERT_EQ(mount(nullptr, where.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    }
    ExpectBothFailWith(store, where + "/wsearch.ini", c.reason);
  }
}

TEST(WriteErrorAfterSuccess, aWriteOrBatchThatSucceedsLeavesNoReason) {
  testing::TempFolder folder;
  FileProfileStore store(Options{.dataFolder = folder.path(), .maxFileSize = 64});
  Library library(store);
  const std::string tooLong(80, 'X');
  EXPECT_FALSE(library.Write("games", "1", tooLong));
  EXPECT_NE(library.LastError(), "");

  EXPECT_TRUE(library.Write("games", "1", "FRUIT"));
  EXPECT_EQ(library.LastError(), "");

  EXPECT_FALSE(library.Write("games", "2", tooLong));
  {
    Library::Batch batch(library);
    library.Write("games", "2", "TREES");
    EXPECT_TRUE(batch.Commit());
  }
  EXPECT_EQ(library.LastError(), "");
}

TEST(WriteErrorInMemory, theMemoryStoreNeverHasAReason) {
  MemoryProfileStore store;
  Library library(store);
  library.Write("games", "1", "FRUIT");
  library.Write("games\n", "1", "REFUSED");
  EXPECT_EQ(library.LastError(), "");
  EXPECT_EQ(store.LastError(), "");
}

}  // namespace
}  // namespace glyphmaze::storage
