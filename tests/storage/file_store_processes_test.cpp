// Several processes on one file: a writer killed at any moment, and two
// writers at once.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/file_profile_store.h"
#include "storage/ini_document.h"
#include "temp_folder.h"

namespace glyphmaze::storage {
namespace {

using testing::ReadWholeFile;

constexpr int kKeptKeys = 2000;
const std::string kChurnValue(31, 'W');

std::string KeptValue(int k) { return "KEPT-" + std::to_string(k); }

class FileStoreProcesses : public ::testing::Test {
 protected:
  FileProfileStore::Options Options() const { return {folder_.path(), {}}; }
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
    const IniDocument document = IniDocument::Parse(text);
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

}  // namespace
}  // namespace glyphmaze::storage
