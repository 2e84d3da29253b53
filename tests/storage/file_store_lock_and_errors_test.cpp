// A batch holds the file's lock from its start to its end, and a write that
// failed says why.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "tests/support/temp_folder.h"
#include "tests/support/memory_profile_store.h"

namespace glyphmaze::storage {
namespace {

using testing::ReadWholeFile;
using testing::WriteWholeFile;

// The tests compare this text with LastError() as a whole, so the store's message must match it
// word for word.
constexpr const char* kHeld = "another program holds the library's lock";

// Two stores and two libraries share one folder within one process, so each test can play both
// sides of a contest for the lock without a fork. The second store waits only 50 ms, which keeps
// the refusals that the tests expect quick.
class FileStoreLock : public ::testing::Test {
 protected:
  FileProfileStore::Options Options(std::chrono::milliseconds wait = std::chrono::milliseconds(2000)) const {
    return {.dataFolder = folder_.path(), .lockWait = wait};
  }
  std::string Path() const { return folder_ / kLibraryFile; }

  // The order of these members matters: Options() reads folder_ while store_ and other_ are being
  // initialised, and each library is built on the store above it. Destruction runs the other way,
  // so the folder goes last.
  testing::TempFolder folder_;
  FileProfileStore store_{Options()};
  Library library_{store_};
  // Another copy of the game, which gives up on the lock soon.
  FileProfileStore other_{Options(std::chrono::milliseconds(50))};
  Library otherLibrary_{other_};
};

TEST_F(FileStoreLock, batchHoldsTheLockFromItsStartToItsCommit) {
  WriteWholeFile(Path(), "[games]\n1=FRUIT\n");
  Library::Batch batch(library_);
  EXPECT_FALSE(otherLibrary_.Write("games", "2", "VEG")) << "the batch has read nothing yet, but holds the lock";
  EXPECT_EQ(otherLibrary_.LastError(), kHeld);
  // The first library can still write, because the lock it meets is its own.
  ASSERT_TRUE(library_.Write("games", "2", "NUTS"));
  EXPECT_TRUE(batch.Commit());
  // The batch object is still alive here, so it must be Commit() that gives the lock back, not the
  // destructor.
  EXPECT_TRUE(otherLibrary_.Write("games", "3", "VEG"));
  EXPECT_EQ(otherLibrary_.LastError(), "");
  // 2=NUTS stands beside 3=VEG, so the other library added its key to the committed text and not
  // to an older copy.
  EXPECT_EQ(ReadWholeFile(Path()), "[games]\n1=FRUIT\n2=NUTS\n3=VEG\n");
}

TEST_F(FileStoreLock, batchReadsTheFileAsItIsUnderTheLockNotAsTheActionFirstReadIt) {
  WriteWholeFile(Path(), "[games]\n1=FRUIT\n");
  const Library::Action action(library_);
  ASSERT_EQ(library_.Read("games", "1", "none"), "FRUIT");
  ASSERT_TRUE(otherLibrary_.Write("games", "1", "VEG"));
  EXPECT_EQ(library_.Read("games", "1", "none"), "FRUIT") << "one action, one reading";
  // Starting the batch ends the hold of the action's first reading: the same Read that gave FRUIT
  // a line ago now gives VEG.
  Library::Batch batch(library_);
  EXPECT_EQ(library_.Read("games", "1", "none"), "VEG");
  ASSERT_TRUE(library_.Write("games", "2", "NUTS"));
  // A batch sees its own writes before they are committed.
  EXPECT_EQ(library_.Read("games", "2", "none"), "NUTS");
  EXPECT_TRUE(batch.Commit());
  EXPECT_EQ(library_.Read("games", "2", "none"), "NUTS");
}

TEST_F(FileStoreLock, batchThatCannotHaveTheLockWritesNothing) {
  const std::string old = "[games]\n1=FRUIT\n";
  WriteWholeFile(Path(), old);
  Library::Batch holder(library_);
  {
    Library::Batch batch(otherLibrary_);
    // The result is ignored here on purpose: the caller of a batch learns of the failure from
    // Commit().
    otherLibrary_.Write("games", "2", "VEG");
    EXPECT_FALSE(batch.Commit());
  }
  // The reason outlives the batch that failed, which was destroyed at the end of the block.
  EXPECT_EQ(otherLibrary_.LastError(), kHeld);
  EXPECT_TRUE(holder.Commit());
  EXPECT_EQ(ReadWholeFile(Path()), old);
}

// Two processes add one to a counter a hundred times each, every time by a
// read and a write inside one batch: none of the additions is lost.
TEST_F(FileStoreLock, readCheckWriteInsideABatchIsAtomicAgainstOtherProcesses) {
  constexpr int kEach = 100;
  const auto count = [this] {
    // Each child opens its own store after the fork. The wait is 10 seconds because the other
    // child may take the lock many times before this one gets it.
    FileProfileStore store(Options(std::chrono::milliseconds(10000)));
    Library library(store);
    for (int i = 0; i < kEach; ++i) {
      Library::Batch batch(library);
      // The read must come after the batch has started. If both children could read 5 before
      // either wrote, both would write 6 and one addition would be gone.
      const int now = std::stoi(library.Read("settings", "Count", "0"));
      library.Write("settings", "Count", std::to_string(now + 1));
      if (!batch.Commit()) _exit(1);
    }
    // _exit skips destructors and exit handlers, so a child does not tear down its copy of the
    // parent's test.
    _exit(0);
  };
  pid_t children[2];
  // Both children are started before either is waited for, or they would run one after the other
  // and never compete.
  for (pid_t& child : children) {
    child = fork();
    // count() ends the process, so a child never goes round this loop to fork again.
    if (child == 0) count();
  }
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(library_.Read("settings", "Count", "0"), std::to_string(2 * kEach));
}

// One way to make a write fail, with the exact text LastError() must then give.
struct FailedWrite {
  const char* name;
  FileProfileStore::Options options;
  std::string reason;
};

void PrintTo(const FailedWrite& c, std::ostream* out) { *out << c.name; }

class FailedWriteReason : public ::testing::TestWithParam<FailedWrite> {};

TEST_P(FailedWriteReason, failedWriteAndBatchSayWhyAndTheNextSuccessClearsIt) {
  const testing::TempFolder folder;
  FileProfileStore::Options options = GetParam().options;
  // The folder exists only while the test runs, so the parameter cannot carry it; it is filled
  // into a copy of the options.
  options.dataFolder = folder.path();
  FileProfileStore store(options);
  Library library(store);
  const std::string old = "[games]\n1=FRUIT\n";
  WriteWholeFile(folder / kLibraryFile, old);
  EXPECT_FALSE(library.Write("games", "2", std::string(100, 'V')));
  EXPECT_EQ(library.LastError(), GetParam().reason);
  {
    Library::Batch batch(library);
    library.Write("games", "2", std::string(100, 'V'));
    EXPECT_FALSE(batch.Commit());
  }
  EXPECT_EQ(library.LastError(), GetParam().reason);
  EXPECT_EQ(ReadWholeFile(folder / kLibraryFile), old);
  // The store still has its failing options, so this can succeed only because the value is already
  // there and no bytes need writing. Even so it clears the reason.
  EXPECT_TRUE(library.Write("games", "1", "FRUIT")) << "changes nothing, so it is no write";
  EXPECT_EQ(library.LastError(), "");
}

INSTANTIATE_TEST_SUITE_P(Reasons, FailedWriteReason,
                         ::testing::Values(FailedWrite{"fullDisk",
                                                       {.writeBytes =
                                                            [](int, std::string_view) {
                                                              // The expected reason is the system's own text for
                                                              // this errno, so the value must not be overwritten
                                                              // before the store turns it into words.
                                                              errno = ENOSPC;
                                                              return false;
                                                            }},
                                                       "No space left on device"},
                                           FailedWrite{"inputOutputError",
                                                       {.writeBytes =
                                                            [](int, std::string_view) {
                                                              errno = EIO;
                                                              return false;
                                                            }},
                                                       "Input/output error"},
                                           FailedWrite{"sizeLimit",
                                                       {.maxFileSize = 64},
                                                       "the library would pass its size limit of 64 bytes"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileStoreLock, writeSaysTheLockWasHeldAndWhatStandsInTheFilesPlace) {
  {
    Library::Batch holder(library_);
    EXPECT_FALSE(otherLibrary_.Write("games", "1", "VEG"));
    EXPECT_EQ(otherLibrary_.LastError(), kHeld);
  }
  // There may be no file yet, since the refused write made none; remove() does not count that as
  // an error.
  std::filesystem::remove(Path());
  std::filesystem::create_directory(Path());
  EXPECT_FALSE(library_.Write("games", "1", "VEG"));
  EXPECT_EQ(library_.LastError(), "Is a directory");
  if (geteuid() == 0) return;  // root may write whatever the mode says
  std::filesystem::remove(Path());
  WriteWholeFile(Path(), "[games]\n1=FRUIT\n");
  // On POSIX, renaming a new file over a read-only one needs only a writable folder. The refusal
  // expected below therefore has to come from the mode of the file itself.
  ASSERT_EQ(chmod(Path().c_str(), 0444), 0);
  EXPECT_FALSE(library_.Write("games", "1", "VEG"));
  EXPECT_EQ(library_.LastError(), "Permission denied");
}

TEST(MemoryStoreErrors, memoryStoreHasNoReasonToGive) {
  MemoryProfileStore store;
  Library library(store);
  // The line break in the section name makes the write fail, and the empty reason shows that false
  // can come without an explanation.
  EXPECT_FALSE(library.Write("games\n", "1", "X"));
  EXPECT_EQ(library.LastError(), "");
}

}  // namespace
}  // namespace glyphmaze::storage
