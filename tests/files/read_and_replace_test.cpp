// Files read whole and replaced whole: what is refused before any read, and
// what a replacement leaves in the target's place and beside it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "files/files.h"
#include "tests/support/temp_folder.h"

namespace glyphmaze::files {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using testing::ReadWholeFile;
using testing::WriteWholeFile;

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteWholeFile(folder_ / "ten.ini", "0123456789");
    fs::create_directory(folder_ / "dir");
    ASSERT_EQ(mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  }
  Names Left() const {
    Names names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::TempFolder folder_;
};

TEST_F(Files, whatCannotBeReadWholeIsToldBeforeAnyRead) {
  const struct {
    std::string path;
    std::size_t maxSize;
    int error;
    const char* text;
  } cases[] = {
      {folder_ / "ten.ini", 10, 0, "Success"},
      {folder_ / "ten.ini", 9, EFBIG, "File too large"},
      {folder_ / "missing.ini", 10, ENOENT, "No such file or directory"},
      {folder_ / "dir", 10, EISDIR, "Is a directory"},
      {folder_ / "fifo", 10, kNotRegularFile, "Not a regular file"},  // a writer would never come
      {"/dev/null", 10, kNotRegularFile, "Not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(CanLoadFile(c.path, c.maxSize), c.error);
    Bytes bytes;
    EXPECT_EQ(LoadFile(c.path, c.maxSize, bytes), c.error);
    EXPECT_EQ(SystemError(c.error), c.text);
    if (c.error == 0) {
      EXPECT_EQ(bytes, "0123456789");
    }
  }
}

// A file whose size says nothing of its length, as the kernel's are, is read
// to its end.
TEST_F(Files, aFileIsReadToItsEndWhateverItsSizeSaid) {
  Bytes bytes;
  ASSERT_EQ(LoadFile("/proc/self/status", 1 << 20, bytes), 0);
  EXPECT_NE(bytes.find("Umask:"), Bytes::npos);
  EXPECT_EQ(LoadFile("/proc/self/status", 8, bytes), EFBIG);
}

// The end of a chain of links is replaced, the links kept; a new file
// takes the umask's mode, a replaced one keeps its own.
TEST_F(Files, theTargetOfTheLinksIsReplacedWithItsModeAndANewFileTakesTheUmasks) {
  fs::permissions(folder_ / "ten.ini", fs::perms(0604));
  fs::create_symlink("ten.ini", folder_ / "near");
  fs::create_symlink(folder_ / "near", folder_ / "far");
  const mode_t umask = ::umask(027);
  const int replaced = ReplaceFile(folder_ / "far", "new");
  const int made = ReplaceFile(folder_ / "made.ini", "made");
  ::umask(umask);

  ASSERT_EQ(replaced, 0);
  EXPECT_TRUE(fs::is_symlink(folder_ / "far"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "near"));
  EXPECT_EQ(ReadWholeFile(folder_ / "ten.ini"), "new");
  EXPECT_EQ(fs::status(folder_ / "ten.ini").permissions(), fs::perms(0604));
  ASSERT_EQ(made, 0);
  EXPECT_EQ(ReadWholeFile(folder_ / "made.ini"), "made");
  EXPECT_EQ(fs::status(folder_ / "made.ini").permissions(), fs::perms(0640));
  EXPECT_EQ(Left(), (Names{"dir", "far", "fifo", "made.ini", "near", "ten.ini"}));
}

// A writer that opens the temporary file by its name fills it as well as
// one that writes to its descriptor.
TEST_F(Files, theFillerMayWriteTheTemporaryFileByItsName) {
  const auto byName = [](const TemporaryFile& file) {
    const Descriptor fd(open(file.path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    return WriteAll(fd.get(), "by name");
  };
  ASSERT_EQ(ReplaceFile(folder_ / "ten.ini", byName), 0);
  EXPECT_EQ(ReadWholeFile(folder_ / "ten.ini"), "by name");
}

// Every failure keeps the target as it was and leaves nothing beside it.
TEST_F(Files, aReplacementThatFailsLeavesTheTargetAsItWasAndNothingBeside) {
  const auto halfThenFull = [](const TemporaryFile& file) {
    WriteAll(file.fd, "half");
    errno = ENOSPC;
    return false;
  };
  const auto silent = [](const TemporaryFile& /*file*/) { return false; };
  const struct {
    const char* name;
    std::string path;
    FillFile fill;
    int error;
  } cases[] = {
      {"the filler's error", folder_ / "ten.ini", halfThenFull, ENOSPC},
      {"a filler that tells no error", folder_ / "ten.ini", silent, EIO},
      {"a folder", folder_ / "dir", halfThenFull, EISDIR},
      {"a missing folder", folder_ / "missing/a.ini", halfThenFull, ENOENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReplaceFile(c.path, c.fill), c.error);
    EXPECT_EQ(ReadWholeFile(folder_ / "ten.ini"), "0123456789");
    EXPECT_EQ(Left(), (Names{"dir", "fifo", "ten.ini"}));
  }
}

// Leftovers of a writer that ended go only when the caller says that every
// writer locks the target.
TEST_F(Files, theLeftoversOfWritersThatEndedGoOnlyWhenAsked) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  waitpid(child, nullptr, 0);
  const std::string leftover = "ten.ini.tmp-" + std::to_string(child) + "-0";
  WriteWholeFile(folder_ / leftover, "half");

  ASSERT_EQ(ReplaceFile(folder_ / "ten.ini", "kept beside", Leftovers::Keep), 0);
  EXPECT_TRUE(fs::exists(folder_ / leftover));
  ASSERT_EQ(ReplaceFile(folder_ / "ten.ini", "removed", Leftovers::Remove), 0);
  EXPECT_FALSE(fs::exists(folder_ / leftover));
}

}  // namespace
}  // namespace glyphmaze::files
