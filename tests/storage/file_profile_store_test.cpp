// The file backend: where files lie, atomic and refused writes, reads of
// the file as it is, and batches.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/section_names.h"
#include "storage/file_profile_store.h"
#include "storage/profile.h"
#include "tests/support/temp_folder.h"

namespace glyphmaze::storage {
namespace {

using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WriteWholeFile;

// Sets environment variables for one test and restores them after it.
class ScopedEnvironment {
 public:
  // A null value unsets the variable. That is not the same as an empty string, which leaves the
  // variable present.
  void Set(const char* name, const char* value) {
    // The old value is taken at the first Set of a name and not again. A test that sets
    // XDG_CONFIG_HOME twice must get back the value from before both calls, not the first one it
    // set itself.
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnvironment() {
    // Restoring in the destructor also covers a failed ASSERT, which returns from the test early.
    // A name saved as nullopt was not set before, so it is unset again.
    for (const auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DataFolder, followsXdgConfigHomeThenHome) {
  // XDG_CONFIG_HOME counts when it holds an absolute path. Unset, empty and relative values fall
  // back to .config under HOME, so relative/cfg with home /srv/player gives
  // /srv/player/.config/glyphmaze.
  const struct {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/cfg", "/srv/player", "/cfg/glyphmaze"},
      {nullptr, "/srv/player", "/srv/player/.config/glyphmaze"},
      {"", "/srv/player", "/srv/player/.config/glyphmaze"},
      {"relative/cfg", "/srv/player", "/srv/player/.config/glyphmaze"},
  };
  for (const auto& c : cases) {
    ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", c.xdg);
    environment.Set("HOME", c.home);
    EXPECT_EQ(files::DataFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(DataFolder, fileNamesWithAFolderAreUsedAsGivenAndOthersCannotBeFiles) {
  // A slash in the name decides. Without one the file lies in the data folder; with one the path
  // stays as it is, so the relative sub/wsearch.ini is not joined to /d. A name that cannot be a
  // file gives an empty path.
  EXPECT_EQ(files::ProfilePath("wsearch.ini", "/d/glyphmaze"), "/d/glyphmaze/wsearch.ini");
  EXPECT_EQ(files::ProfilePath("sub/wsearch.ini", "/d"), "sub/wsearch.ini");
  EXPECT_EQ(files::ProfilePath("/abs/wsearch.ini", "/d"), "/abs/wsearch.ini");
  for (const char* name : {"", ".", "..", "dir/"}) EXPECT_EQ(files::ProfilePath(name, "/d"), "") << name;
}

class FileStore : public ::testing::Test {
 protected:
  // Stores made from these options share the folder and the write hook, so diskWrites_ and
  // failWrites_ also cover second stores such as other and fresh, not just store_.
  FileProfileStore::Options Options() { return {.dataFolder = folder_.path(), .writeBytes = writeBytes_}; }
  // The names in the folder beside the library and its lock.
  std::vector<std::string> Others() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      const std::string name = entry.path().filename().string();
      // A temporary file that a write left behind shows up here. The order is whatever the
      // directory gives, so a caller that expects several names has to sort them.
      if (name != "wsearch.ini" && name != "wsearch.ini.lock") names.push_back(name);
    }
    return names;
  }
  std::string Path() const { return folder_ / "wsearch.ini"; }
  // As another program may: same size, within one tick of a coarse
  // filesystem clock, so that the file's identity stays the same.
  void RewriteInPlaceKeepingItsIdentity(const std::string& text) {
    struct stat before {};
    ASSERT_EQ(stat(Path().c_str(), &before), 0);
    WriteWholeFile(Path(), text);
    // Puts the access and modification times back. The change time cannot be set this way, so it
    // stays the same only if the clock has not ticked since. The caller must pass a text as long
    // as the old one.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, Path().c_str(), times, 0), 0);
  }

  TempFolder folder_;
  int diskWrites_ = 0;
  bool failWrites_ = false;
  // failWrites_ is looked at on each call, so a test can switch failure on and off after the store
  // is made. The counter goes up before that check, so refused writes count too, and a refused
  // write puts no byte into the descriptor.
  files::WriteBytes writeBytes_ = [this](int fd, std::string_view bytes) {
    ++diskWrites_;
    return !failWrites_ && files::WriteAll(fd, bytes);
  };
  // Has to stay below folder_ and writeBytes_: its initialiser calls Options(), which reads both,
  // and members are made in the order of their declaration.
  FileProfileStore store_{Options()};
};

TEST_F(FileStore, bareNameLiesInTheDataFolderWhichTheFirstWriteMakes) {
  ScopedEnvironment environment;
  environment.Set("XDG_CONFIG_HOME", (folder_ / "config").c_str());
  // Made with default options after the variable is set, so its data folder comes from
  // XDG_CONFIG_HOME. Neither config nor config/glyphmaze exists yet, and the write has to make
  // both levels.
  FileProfileStore store;
  EXPECT_EQ(store.Read("wsearch.ini", "Settings", "Visible"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "config")) << "a read makes nothing";
  ASSERT_TRUE(store.Write("wsearch.ini", "Settings", "Visible", "1"));
  EXPECT_EQ(ReadWholeFile(folder_ / "config/glyphmaze/wsearch.ini"), "[Settings]\nVisible=1\n");
}

TEST_F(FileStore, nameWithAFolderIsUsedAsGivenAndItsFolderIsNotMade) {
  const std::string given = folder_ / "elsewhere.ini";
  ASSERT_TRUE(store_.Write(given, "s", "k", "v"));
  EXPECT_EQ(ReadWholeFile(given), "[s]\nk=v\n");
  // Folders are made for the data folder. For a path that the caller spelled out, a missing parent
  // is a failed write.
  EXPECT_FALSE(store_.Write(folder_ / "missing/elsewhere.ini", "s", "k", "v"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

TEST_F(FileStore, headerKeepsTheLetterCaseOfTheWriteThatMadeIt) {
  ASSERT_TRUE(store_.Write("wsearch.ini", "Settings", "Visible", "1"));
  // Names match without regard to case, so this goes under [Settings] and the next write replaces
  // Visible where it stands. The spelling already in the file wins over that of later writes.
  ASSERT_TRUE(store_.Write("wsearch.ini", "settings", "Time", "0"));
  ASSERT_TRUE(store_.Write("wsearch.ini", "SETTINGS", "visible", "0"));
  EXPECT_EQ(ReadWholeFile(Path()), "[Settings]\nVisible=0\nTime=0\n");
}

TEST_F(FileStore, failedWriteLeavesTheOldFileByteForByteAndReportsIt) {
  const std::string old = "; mine\r\n[games]\r\n1 = FRUIT\r\n";
  WriteWholeFile(Path(), old);
  // Fills the kept copy before the failure, so that the reads below can tell whether the lost
  // change got into it.
  ASSERT_EQ(store_.Read("wsearch.ini", "games", "1"), "FRUIT");
  failWrites_ = true;
  EXPECT_FALSE(store_.Write("wsearch.ini", "games", "2", "VEG"));
  EXPECT_EQ(ReadWholeFile(Path()), old);
  EXPECT_EQ(Others(), std::vector<std::string>{}) << "the temporary file stayed";
  EXPECT_EQ(store_.Read("wsearch.ini", "games", "2"), std::nullopt) << "the kept copy must not hold the lost write";
  failWrites_ = false;
  ASSERT_TRUE(store_.Write("wsearch.ini", "games", "2", "VEG"));
  // The new line takes the line ending of the file, but not the blanks that the line above has
  // around its equals sign.
  EXPECT_EQ(ReadWholeFile(Path()), old + "2=VEG\r\n");
}

TEST_F(FileStore, fileThatCannotBeReadIsNeverWrittenOver) {
  // Something that exists but cannot be read as a file must not pass for a missing file, or the
  // write would start an empty library in its place.
  std::filesystem::create_directory(Path());
  EXPECT_FALSE(store_.Write("wsearch.ini", "s", "k", "v"));
  EXPECT_TRUE(std::filesystem::is_directory(Path()));
  std::filesystem::remove(Path());

  // Opening a pipe for reading normally blocks until some process opens it for writing, so a store
  // that opened it plainly would hang here.
  ASSERT_EQ(mkfifo(Path().c_str(), 0600), 0);
  EXPECT_EQ(store_.Read("wsearch.ini", "s", "k"), std::nullopt) << "returns at once, no writer needed";
  EXPECT_FALSE(store_.Write("wsearch.ini", "s", "k", "v"));
  std::filesystem::remove(Path());

  // Larger than the store will hold.
  constexpr std::size_t kLimit = 4096;
  FileProfileStore small({.dataFolder = folder_.path(), .writeBytes = {}, .maxFileSize = kLimit});
  WriteWholeFile(Path(), "[s]\nk=old\n");
  // Grows the file with zero bytes to 4097, one over the limit. The old k=old still stands at its
  // front, so a store that read just the first 4096 bytes would find it and, on writing, cut off
  // the rest.
  ASSERT_EQ(truncate(Path().c_str(), static_cast<off_t>(kLimit + 1)), 0);
  EXPECT_EQ(small.Read("wsearch.ini", "s", "k"), std::nullopt);
  EXPECT_FALSE(small.Write("wsearch.ini", "s", "k", "v"));
  EXPECT_EQ(std::filesystem::file_size(Path()), kLimit + 1);
}

TEST_F(FileStore, writeKeepsTheFilesModeAndALinkToIt) {
  const std::string target = folder_ / "real.ini";
  WriteWholeFile(target, "[s]\nk=old\n");
  // Under the common umask of 022 a new file gets 0644, so 0640 shows whether the mode was carried
  // over to the file that the write leaves.
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  std::filesystem::create_symlink(target, Path());
  ASSERT_TRUE(store_.Write("wsearch.ini", "s", "k", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(Path()));
  EXPECT_EQ(ReadWholeFile(target), "[s]\nk=new\n");
  struct stat info {};
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  // The mask drops the file type bits, which st_mode holds as well.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(FileStore, writeThroughADanglingLinkMakesItsTargetAndKeepsTheLink) {
  std::filesystem::create_directory(folder_ / "dotfiles");
  // A relative link is resolved from the folder that holds it, not from the working folder of the
  // process, so the target must come out as dotfiles/wsearch.ini under folder_.
  std::filesystem::create_symlink("dotfiles/wsearch.ini", Path());
  ASSERT_TRUE(store_.Write("wsearch.ini", "Settings", "Visible", "1"));
  EXPECT_TRUE(std::filesystem::is_symlink(Path()));
  EXPECT_EQ(ReadWholeFile(folder_ / "dotfiles/wsearch.ini"), "[Settings]\nVisible=1\n");
  EXPECT_EQ(FileProfileStore(Options()).Read("wsearch.ini", "settings", "visible"), "1");
}

// The process id of a child that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  // _exit skips the exit handlers and does not flush the output buffers copied from the parent, so
  // nothing is printed twice.
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child keeps its entry in the process table and its id still
  // looks alive.
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(FileStore, onlyTemporaryFilesOfEndedWritersGoAtTheNextWrite) {
  WriteWholeFile(Path(), "[games]\n1=FRUIT\n");
  const std::string ended = std::to_string(EndedProcess()), living = std::to_string(getpid());
  // A leftover goes when its name is the library's name, .tmp-, a decimal process id, a dash and a
  // decimal number, and that process has ended. Each name here fails at least one of these
  // conditions: 1f2e is not decimal, 7x ends in a letter, and living is the test's own process.
  const std::vector<std::string> kept = {
      "wsearch.ini.tmp",                    // a user's notes
      "wsearch.ini.tmp-old.ini",            // another library
      "wsearch.ini.tmp-" + ended,           // not of the form the store makes
      "wsearch.ini.tmp-" + ended + "-7x",   //
      "wsearch.ini.tmp-1f2e-0",             //
      "wsearch.ini.tmp-" + living + "-99",  // a writer still at work
      "wsearch.ini.tmpl",
  };
  for (const std::string& name : kept) WriteWholeFile(folder_ / name, "[games]\n1=HALF");
  WriteWholeFile(folder_ / ("wsearch.ini.tmp-" + ended + "-0"), "[games]\n1=HALF");
  WriteWholeFile(folder_ / ("wsearch.ini.tmp-" + ended + "-12"), "[games]\n1=HALF");
  ASSERT_TRUE(store_.Write("wsearch.ini", "games", "2", "VEG"));
  std::vector<std::string> left = Others(), expected = kept;
  std::sort(left.begin(), left.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  EXPECT_EQ(ReadWholeFile(Path()), "[games]\n1=FRUIT\n2=VEG\n");
}

TEST_F(FileStore, dataFolderIsTheOneOfTheStoresMaking) {
  ScopedEnvironment environment;
  environment.Set("XDG_CONFIG_HOME", (folder_ / "first").c_str());
  FileProfileStore store;
  // The store settled on its folder when it was made. A later change of the variable must not move
  // the library under a running store.
  environment.Set("XDG_CONFIG_HOME", (folder_ / "second").c_str());
  ASSERT_TRUE(store.Write("wsearch.ini", "games", "1", "FRUIT"));
  EXPECT_EQ(ReadWholeFile(folder_ / "first/glyphmaze/wsearch.ini"), "[games]\n1=FRUIT\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "second"));
}

using glyphmaze::testing::SectionNames;

// Seconds that a fresh store takes for its first read of the file.
double FirstReadSeconds(const std::string& folder, const std::string& file) {
  // A new store has nothing kept from an earlier read, so the time covers reading the file,
  // parsing it and one lookup. The clock starts after the construction.
  FileProfileStore store({.dataFolder = folder});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(store.Read(file, "settings", "Visible"), std::nullopt);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Medians of seven reads of each file, taken in turn, so that the load of a
// shared machine weighs on both alike.
TEST_F(FileStore, crafted30000SectionNamesReadAboutAsFastAsRandomOnes) {
  const std::string crafted = SectionNames(30000, true);
  WriteWholeFile(folder_ / "random.ini", SectionNames(30000, false));
  WriteWholeFile(folder_ / "crafted.ini", crafted);
  std::vector<double> random, slow;
  for (int run = 0; run < 7; ++run) {
    random.push_back(FirstReadSeconds(folder_.path(), "random.ini"));
    slow.push_back(FirstReadSeconds(folder_.path(), "crafted.ini"));
  }
  std::sort(random.begin(), random.end());
  std::sort(slow.begin(), slow.end());
  // In a sorted list of seven, index 3 is the median, so a few slow runs do not move it. The bound
  // is a ratio and holds on fast and slow machines alike: if random names take 10 ms, crafted ones
  // may take 30 ms.
  EXPECT_LE(slow[3], 3 * random[3]) << "crafted names: " << slow[3]
                                    << " s; random names of the same size: " << random[3] << " s";
  // Of n characters this takes the eight at positions n-9 to n-2, leaving out the final one. The
  // write and the read through a new store then show that the crafted file is also edited
  // correctly.
  const std::string last = crafted.substr(crafted.size() - 9, 8);
  ASSERT_TRUE(store_.Write("crafted.ini", last, "1", "FOUND"));
  EXPECT_EQ(FileProfileStore(Options()).Read("crafted.ini", last, "1"), "FOUND");
}

TEST_F(FileStore, readsSeeChangesMadeByOthersAtOnce) {
  ASSERT_TRUE(store_.Write("wsearch.ini", "games", "1", "FRUIT"));
  FileProfileStore other(Options());
  ASSERT_TRUE(other.Write("wsearch.ini", "games", "1", "VEG"));
  EXPECT_EQ(store_.Read("wsearch.ini", "games", "1"), "VEG");
  WriteWholeFile(Path(), "[games]\n1=EDITED BY HAND\n");
  EXPECT_EQ(store_.Read("wsearch.ini", "games", "1"), "EDITED BY HAND");
  // A file that is gone has no values. The one in the kept copy must not outlive it.
  std::filesystem::remove(Path());
  EXPECT_EQ(store_.Read("wsearch.ini", "games", "1"), std::nullopt);
}

TEST_F(FileStore, batchReadsSeeWritesMadeBeforeItAndOneVersionInside) {
  ASSERT_TRUE(store_.Write("wsearch.ini", "games", "1", "FRUIT"));
  ASSERT_EQ(store_.Read("wsearch.ini", "games", "1"), "FRUIT");
  FileProfileStore other(Options());
  ASSERT_TRUE(other.Write("wsearch.ini", "games", "1", "VEG"));
  store_.BeginBatch();
  EXPECT_EQ(store_.Read("wsearch.ini", "games", "1"), "VEG") << "the batch's first read looks at the file";
  // The batch has only read so far and holds no lock, so the other store's write goes through at
  // once.
  ASSERT_TRUE(other.Write("wsearch.ini", "games", "2", "NUTS"));
  EXPECT_EQ(store_.Read("wsearch.ini", "games", "2"), std::nullopt)
      << "later reads keep the version the batch began with";
  ASSERT_TRUE(store_.EndBatch());
  EXPECT_EQ(store_.Read("wsearch.ini", "games", "2"), "NUTS");
}

TEST_F(FileStore, batchReadsFollowTheBatchsWritesAndEachFileNamed) {
  ASSERT_TRUE(store_.Write("wsearch.ini", "games", "1", "FRUIT"));
  const std::string otherFile = folder_ / "other.ini";
  ASSERT_TRUE(store_.Write(otherFile, "games", "1", "OTHER"));
  store_.BeginBatch();
  EXPECT_EQ(store_.Read("wsearch.ini", "games", "1"), "FRUIT");
  ASSERT_TRUE(store_.Write("wsearch.ini", "games", "1", "VEG"));
  EXPECT_EQ(store_.Read("wsearch.ini", "games", "1"), "VEG") << "a read after a write in the batch sees it";
  // Turning to another file and back must not lose the change to the first one: the next read has
  // to give VEG, not FRUIT.
  EXPECT_EQ(store_.Read(otherFile, "games", "1"), "OTHER");
  EXPECT_EQ(store_.Read("wsearch.ini", "GAMES", "1"), "VEG");
  ASSERT_TRUE(store_.Write(otherFile, "games", "2", "NUTS"));
  EXPECT_EQ(store_.Read(otherFile, "games", "2"), "NUTS");
  ASSERT_TRUE(store_.EndBatch());
  WriteWholeFile(Path(), "[games]\n1=EDITED BY HAND\n");
  store_.BeginBatch();
  EXPECT_EQ(store_.Read("wsearch.ini", "games", "1"), "EDITED BY HAND") << "a new batch looks at the file again";
  ASSERT_TRUE(store_.EndBatch());
}

TEST_F(FileStore, valueHoldingANulReadsWholeAndTheCallCutsItThere) {
  // The length is given because a string made from the literal alone would stop at the NUL. The
  // three lines have 8 characters each, which makes 24.
  WriteWholeFile(Path(), std::string("[games]\n1=FRUIT\n2=AB\0CD\n", 24));
  EXPECT_EQ(store_.Read("wsearch.ini", "games", "2"), std::string("AB\0CD", 5));
  std::string out(8, '*');
  // The result ends at the first NUL in the value: the call returns 2, writes A, B and a closing
  // NUL, and leaves the other five characters of the buffer alone.
  EXPECT_EQ(GetProfileString(store_, "games", "2", "d", out.data(), 8, "wsearch.ini"), 2u);
  EXPECT_EQ(out, std::string("AB\0*****", 8));
  // Room for 4 means three characters and the closing NUL, so FRUIT is cut to FRU. The returned 3
  // does not count the NUL.
  EXPECT_EQ(GetProfileString(store_, "games", "1", "d", out.data(), 4, "wsearch.ini"), 3u);
  EXPECT_EQ(out, std::string("FRU\0****", 8));
}

// Large files, of sizes about 256 KiB, 2 MiB and 4 MiB, read whole and write
// back whole.
TEST_F(FileStore, largeFilesReadWholeAndWriteBackWhole) {
  constexpr std::size_t kKiB = 1024;
  // The sizes lie just below, at or just above powers of two, where a buffer filled in steps would
  // go wrong first. The write adds four bytes, so the smallest file grows from 262142 to 262146
  // and passes 262144.
  for (const std::size_t size : {256 * kKiB - 2, 256 * kKiB - 1, 2048 * kKiB - 1, 2048 * kKiB, 4096 * kKiB + 1}) {
    const std::string head = "[s]\nk=";
    const std::string text = head + std::string(size - head.size() - 1, 'v') + "\n";
    WriteWholeFile(Path(), text);
    EXPECT_EQ(store_.Read("wsearch.ini", "s", "k").value_or("").size(), size - head.size() - 1) << size;
    ASSERT_TRUE(store_.Write("wsearch.ini", "s", "n", "1"));
    // Compared inside EXPECT_TRUE, so that a failure does not print megabytes of both texts.
    EXPECT_TRUE(ReadWholeFile(Path()) == text + "n=1\n") << size;
  }
}

TEST_F(FileStore, writeOverAFreshChangeThatLooksUnchangedKeepsIt) {
  ASSERT_TRUE(store_.Write("wsearch.ini", "games", "1", "FRUIT"));
  ASSERT_EQ(store_.Read("wsearch.ini", "games", "1"), "FRUIT");
  // FRUTA is as long as FRUIT, so size and modification time say nothing of the change. The write
  // must read the file again; built on the kept copy, it would put FRUIT back.
  RewriteInPlaceKeepingItsIdentity("[games]\n1=FRUTA\n");
  ASSERT_TRUE(store_.Write("wsearch.ini", "games", "2", "VEG"));
  EXPECT_EQ(ReadWholeFile(Path()), "[games]\n1=FRUTA\n2=VEG\n");
}

TEST_F(FileStore, writeOfTheValueAKeyHoldsLeavesTheFileInPlace) {
  const std::string old = "[Settings]\r\n Visible = 1 \r\n";
  WriteWholeFile(Path(), old);
  struct stat before {};
  ASSERT_EQ(stat(Path().c_str(), &before), 0);
  EXPECT_TRUE(store_.Write("wsearch.ini", "settings", "visible", "1"));
  store_.BeginBatch();
  ASSERT_TRUE(store_.Write("wsearch.ini", "Settings", "Visible", "0"));
  ASSERT_TRUE(store_.Write("wsearch.ini", "Settings", "Visible", "1"));
  EXPECT_TRUE(store_.EndBatch()) << "a batch that changed a line is written, even when it changed it back";
  EXPECT_EQ(diskWrites_, 1);
  struct stat after {};
  ASSERT_EQ(stat(Path().c_str(), &after), 0);
  // The new file is made while the old one still exists, so the two cannot share an inode number.
  // An equal number would mean that the file had not been replaced.
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(ReadWholeFile(Path()), old);
  EXPECT_TRUE(store_.Write("wsearch.ini", "settings", "visible", "1"));
  EXPECT_EQ(diskWrites_, 1);
  EXPECT_TRUE(store_.Write("wsearch.ini", "settings", "visible", "0"));
  EXPECT_EQ(ReadWholeFile(Path()), "[Settings]\r\n Visible = 0 \r\n");
}

TEST_F(FileStore, sectionWriteLeavesTheBytesTheWritesInTurnLeave) {
  using KeyValue = std::pair<std::string_view, std::string_view>;
  // The entries include a key with a leading blank, an empty value, a value in quotes and key 2
  // twice, where LIME has to win over PEAR as it does with writes in turn.
  const KeyValue entries[] = {{"2", "PEAR"}, {" 1", "FIG"}, {"Directions", ""}, {"3", "\"KIWI\""}, {"2", "LIME"}};
  const char* files[] = {"", "[Fruit]\r\n2=OLD\r\n\r\n[veg]\r\n1=LEEK", "[veg]\n1=LEEK", "[fruit]\r1=OLD\r"};
  for (const char* file : files) {
    for (const bool inBatch : {false, true}) {
      WriteWholeFile(Path(), file);
      for (const auto& [key, value] : entries) ASSERT_TRUE(store_.Write("wsearch.ini", "fruit", key, value));
      // What single writes leave is the yardstick, so WriteSection is held to whatever rules Write
      // follows, without expected texts that would need upkeep here.
      const std::string inTurn = ReadWholeFile(Path());
      WriteWholeFile(Path(), file);
      if (inBatch) store_.BeginBatch();
      EXPECT_TRUE(store_.WriteSection("wsearch.ini", "fruit", entries));
      if (inBatch) {
        EXPECT_TRUE(store_.EndBatch());
      }
      EXPECT_EQ(ReadWholeFile(Path()), inTurn) << ::testing::PrintToString(file) << (inBatch ? " in a batch" : "");
    }
  }
  const int writes = diskWrites_;
  // The loop left 2=LIME and 1=FIG in the section. Neither the blank after 1 nor the other letter
  // case of FRUIT makes these new entries.
  const KeyValue held[] = {{"2", "LIME"}, {"1 ", "FIG"}};
  EXPECT_TRUE(store_.WriteSection("wsearch.ini", "FRUIT", held)) << "the section holds these values already";
  EXPECT_EQ(diskWrites_, writes) << "a section write that changes nothing writes nothing";
}

TEST_F(FileStore, writeOfTheKeptValueOverAFreshChangeThatLooksUnchangedIsMade) {
  WriteWholeFile(Path(), "[games]\n1=FRUIT\n");
  ASSERT_EQ(store_.Read("wsearch.ini", "games", "1"), "FRUIT");
  RewriteInPlaceKeepingItsIdentity("[games]\n1=FRUTA\n");
  // The kept copy already says FRUIT while the file says FRUTA. A write skipped because it equals
  // the kept value would report success and leave the wrong value in the file.
  ASSERT_TRUE(store_.Write("wsearch.ini", "games", "1", "FRUIT"));
  EXPECT_EQ(ReadWholeFile(Path()), "[games]\n1=FRUIT\n");
}

TEST_F(FileStore, batchReachesTheDiskOnceAtItsEnd) {
  WriteWholeFile(Path(), "[games]\n1=FRUIT\n");
  store_.BeginBatch();
  for (int k = 2; k <= 200; ++k) ASSERT_TRUE(store_.Write("wsearch.ini", "games", std::to_string(k), "G"));
  // Batches nest: the inner end returns true but leaves the writing to the outer one. The 199
  // writes before this line and the one after it come to a single disk write.
  store_.BeginBatch();
  ASSERT_TRUE(store_.Write("wsearch.ini", "FRUIT", "1", "APPLE"));
  EXPECT_TRUE(store_.EndBatch());
  EXPECT_EQ(ReadWholeFile(Path()), "[games]\n1=FRUIT\n") << "nothing on disk before the outermost end";
  EXPECT_EQ(store_.Read("wsearch.ini", "FRUIT", "1"), "APPLE");
  EXPECT_TRUE(store_.EndBatch());
  EXPECT_EQ(diskWrites_, 1);
  FileProfileStore fresh(Options());
  EXPECT_EQ(fresh.Read("wsearch.ini", "games", "200"), "G");
  EXPECT_EQ(fresh.Read("wsearch.ini", "FRUIT", "1"), "APPLE");
  EXPECT_FALSE(store_.EndBatch()) << "an end without a beginning";
}

// An import aside runs its batch while the window's actions, one a clock
// tick, begin and end their snapshots on another thread.
TEST_F(FileStore, aBatchOnOneThreadWhileSnapshotsComeAndGoOnAnotherWritesEveryKey) {
  std::atomic<bool> done = false;
  std::thread window([&] {
    while (!done) {
      store_.BeginSnapshot();
      store_.ReadAfresh();
      store_.EndSnapshot();
    }
  });
  store_.BeginBatch();
  for (int k = 1; k <= 2000; ++k) {
    ASSERT_TRUE(store_.Write("wsearch.ini", "G" + std::to_string(k), "1", "WORD")) << k;
  }
  // The batch ends before done is set, so snapshots may still come and go while the file is
  // written. done has to be set before join, or the loop would run on and join would wait forever.
  const bool written = store_.EndBatch();
  done = true;
  window.join();
  EXPECT_TRUE(written);
  FileProfileStore fresh(Options());
  EXPECT_EQ(fresh.Read("wsearch.ini", "G2000", "1"), "WORD");
}

TEST_F(FileStore, failedBatchWritesNothingAtAll) {
  const std::string old = "[games]\n1=FRUIT\n";
  WriteWholeFile(Path(), old);
  store_.BeginBatch();
  ASSERT_TRUE(store_.Write("wsearch.ini", "games", "1", ""));
  ASSERT_TRUE(store_.Write("wsearch.ini", "games", "2", "VEG"));
  // The two writes above changed the batch in memory and so succeeded. The failure strikes at the
  // end, where the bytes go out.
  failWrites_ = true;
  EXPECT_FALSE(store_.EndBatch());
  EXPECT_EQ(ReadWholeFile(Path()), old);
  EXPECT_EQ(store_.Read("wsearch.ini", "games", "1"), "FRUIT");
  EXPECT_EQ(store_.Read("wsearch.ini", "games", "2"), std::nullopt);
}

// The batch takes the lock at its first write and reads the file again
// under it, so what another writer did before then stays.
TEST_F(FileStore, batchEndKeepsWhatAnotherWriterDidMeanwhile) {
  ASSERT_TRUE(store_.Write("wsearch.ini", "games", "1", "FRUIT"));
  store_.BeginBatch();
  // This read leaves the batch with a version that has no [Settings]. Writing that version back
  // with key 2 added would lose the other store's Visible=0.
  ASSERT_EQ(store_.Read("wsearch.ini", "games", "1"), "FRUIT");
  FileProfileStore other(Options());
  ASSERT_TRUE(other.Write("wsearch.ini", "Settings", "Visible", "0"));
  ASSERT_TRUE(store_.Write("wsearch.ini", "games", "2", "VEG"));
  ASSERT_TRUE(store_.EndBatch());
  FileProfileStore fresh(Options());
  EXPECT_EQ(fresh.Read("wsearch.ini", "Settings", "Visible"), "0");
  EXPECT_EQ(fresh.Read("wsearch.ini", "games", "1"), "FRUIT");
  EXPECT_EQ(fresh.Read("wsearch.ini", "games", "2"), "VEG");
}

}  // namespace
}  // namespace glyphmaze::storage
