// A library batch holds the file against other processes: a read, a check
// and a write inside one batch are one step for them, and a batch that
// cannot have the file writes nothing and says so.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "text/number_text.h"
#include "tests/support/temp_folder.h"

namespace glyphmaze::storage {
namespace {

using namespace std::chrono_literals;
using testing::ReadWholeFile;

class BatchLock : public ::testing::Test {
 protected:
  FileProfileStore::Options Options(std::chrono::milliseconds lockWait = 2000ms) const {
    return {.dataFolder = folder_.path(), .lockWait = lockWait};
  }
  std::string Path() const { return folder_ / kLibraryFile; }

  // Runs body in a child process, whose exit status is what body returns.
  template <typename Body>
  static pid_t Spawn(Body body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
  }
  static int ExitStatus(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  testing::TempFolder folder_;
};

// Without the lock, a writer that read the count before the other's write
// landed wrote back a count one short.
TEST_F(BatchLock, twoProcessesCountingInBatchesLoseNoStep) {
  constexpr int kSteps = 150;
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  const auto counter = [&] {
    return Spawn([&] {
      close(start[1]);
      char go;
      [[maybe_unused]] const ssize_t got = read(start[0], &go, 1);  // returns when the parent closes its end
      // The lock is not handed over fairly: on a loaded machine one counter
      // may wait for the other longer than the usual bound. What is checked
      // is that no step is lost, not how long one waits.
      FileProfileStore store(Options(60s));
      Library library(store);
      for (int step = 0; step < kSteps; ++step) {
        Library::Batch batch(library);
        const int count = static_cast<int>(text::ReadNumber(library.Read("count", "n", "0")));
        library.Write("count", "n", std::to_string(count + 1));
        if (!batch.Commit()) return 1;
      }
      return 0;
    });
  };
  const pid_t first = counter();
  const pid_t second = counter();
  close(start[0]);
  close(start[1]);
  EXPECT_EQ(ExitStatus(first), 0);
  EXPECT_EQ(ExitStatus(second), 0);
  FileProfileStore reader(Options());
  EXPECT_EQ(Library(reader).Read("count", "n", "0"), std::to_string(2 * kSteps));
}

TEST_F(BatchLock, batchOfAnotherProcessKeepsWritesOutUntilItEnds) {
  {
    FileProfileStore store(Options());
    ASSERT_TRUE(Library(store).Write("games", "1", "ALPHA"));
  }
  const std::string before = ReadWholeFile(Path());
  int held[2], release[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t holder = Spawn([&] {
    close(held[0]);
    close(release[1]);
    FileProfileStore store(Options());
    Library library(store);
    Library::Batch batch(library);
    if (library.Read("games", "1", "none") != "ALPHA") return 1;
    [[maybe_unused]] const ssize_t sent = write(held[1], "h", 1);
    char go;
    [[maybe_unused]] const ssize_t got = read(release[0], &go, 1);
    library.Write("games", "2", "BRAVO");
    return batch.Commit() ? 0 : 2;
  });
  close(held[1]);
  close(release[0]);
  char mark;
  ASSERT_EQ(read(held[0], &mark, 1), 1);

  FileProfileStore store(Options(100ms));
  Library library(store);
  EXPECT_FALSE(library.Write("games", "3", "CHARLIE"));
  {
    Library::Batch batch(library);
    EXPECT_EQ(library.Read("games", "1", "none"), "ALPHA");  // reads still see the file
    library.Write("games", "3", "CHARLIE");
    library.Write("CHARLIE", "1", "CAT");
    EXPECT_FALSE(batch.Commit());
  }
  EXPECT_EQ(ReadWholeFile(Path()), before);

  close(release[1]);
  EXPECT_EQ(ExitStatus(holder), 0);
  close(held[0]);
  Library::Batch batch(library);
  EXPECT_EQ(library.Read("games", "2", "none"), "BRAVO");
  library.Write("games", "3", "CHARLIE");
  EXPECT_TRUE(batch.Commit());
  EXPECT_EQ(Library(store).GamesList(GamesListEnd::NoneOnly), (std::vector<std::string>{"ALPHA", "BRAVO", "CHARLIE"}));
}

// The data folder does not exist yet: the batch makes it for its lock, as
// its first write would.
TEST_F(BatchLock, firstBatchIntoAFolderNotMadeYetWrites) {
  FileProfileStore store({.dataFolder = folder_ / "not/made"});
  Library library(store);
  Library::Batch batch(library);
  EXPECT_EQ(library.Read("games", "1", "none"), "none");
  library.Write("games", "1", "ALPHA");
  EXPECT_TRUE(batch.Commit());
  EXPECT_EQ(Library(store).Read("games", "1", "none"), "ALPHA");
}

}  // namespace
}  // namespace glyphmaze::storage
