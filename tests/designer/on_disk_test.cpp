// The designer over a library file on disk. A save and a Delete on a disk
// that takes no more bytes: the file is kept as it was, the window says so
// and shows what the file holds, and the unsaved edits stay on screen to be
// saved again. And a file made by hand with what the store cannot write.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "designer_fixture.h"
#include "storage/file_profile_store.h"
#include "storage/file_profile_store.h"
#include "tests/support/small_tmpfs.h"

namespace glyphmaze::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLibrary =
    "[games]\n1=ANIMALS\n2=FRUIT\n3=TOYS\n[ANIMALS]\n1=LION\n[FRUIT]\n1=APPLE\n[TOYS]\n1=KITE\n";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/glyphmaze-designer-disk-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    file_ = folder_ / "wsearch.ini";
  }
  void TearDown() override {
    form.reset();
    fakes.reset();
    store.reset();
    disk_.reset();
    fs::remove_all(folder_);
  }

  void WriteLibrary(const std::string& bytes) { std::ofstream(file_, std::ios::binary) << bytes; }
  // The disk refuses every byte while full is set.
  void Open() {
    store = std::make_unique<storage::FileProfileStore>(
        storage::FileProfileStore::Options{folder_.string(), [this](int fd, std::string_view bytes) {
                                             if (!full) return files::WriteAll(fd, bytes);
                                             errno = ENOSPC;
                                             return false;
                                           }});
    fakes = std::make_unique<FakeServices>(*store);
    form = std::make_unique<Form2>(fakes->services(), run);
    form->Form_Load();
  }
  bool MountSmallDisk() { return disk_.emplace(folder_.string()).Mounted(); }
  Texts Asked() const {
    Texts texts;
    for (const auto& shown : fakes->messages.shown) texts.push_back(shown.text);
    return texts;
  }
  static void Type(TextBox& box, const std::string& text) {
    box.KeyDown('X', 0);
    box.Edit(text);
  }

  fs::path folder_, file_;
  bool full = true;
  DesignerRun run;
  std::unique_ptr<storage::FileProfileStore> store;
  std::unique_ptr<FakeServices> fakes;
  std::unique_ptr<Form2> form;

 private:
  std::optional<SmallTmpfs> disk_;
};

TEST_F(FullDisk, saveKeepsTheFileAndTheEditsAndSaysTheyWereNotSaved) {
  WriteLibrary(kLibrary);
  Open();
  form->List1.Choose(1);
  Type(form->Text1, "Orchard");
  Type(form->Text[2], "Pear 2");
  form->Command3_Click();
  EXPECT_EQ(Asked(), (Texts{kSaveChanges, kNotWritten}));
  EXPECT_EQ(fakes->messages.shown.back().icon, MsgIcon::Stop);
  EXPECT_EQ(ReadBytes(file_), kLibrary);
  EXPECT_EQ(form->List1.Items(), (Texts{"ANIMALS", "FRUIT", "TOYS"}));
  EXPECT_EQ(form->Text1.Text(), "Orchard");
  EXPECT_EQ(form->Text[2].Text(), "Pear");
  EXPECT_EQ(form->Changed, 1);

  // Once the disk has room, the same edits are saved to the same game.
  full = false;
  form->Command3_Click();
  EXPECT_EQ(form->List1.Items(), (Texts{"ANIMALS", "ORCHARD", "TOYS"}));
  EXPECT_EQ(form->Changed, 0);
}

TEST_F(FullDisk, clickOnAnotherGameAfterAFailedSaveKeepsTheEditsOnScreen) {
  WriteLibrary(kLibrary);
  Open();
  Type(form->Text[2], "puma");
  form->List1.Choose(2);
  EXPECT_EQ(Asked(), (Texts{Overwrite("ANIMALS"), kSaveChanges, kNotWritten}));
  EXPECT_EQ(form->Text1.Text(), "ANIMALS");
  EXPECT_EQ(form->Text[2].Text(), "puma");
  EXPECT_EQ(form->List1.ListIndex(), 0);
  EXPECT_EQ(form->Changed, 1);
  EXPECT_EQ(ReadBytes(file_), kLibrary);
}

TEST_F(FullDisk, deleteKeepsTheGameListedAndCanBeDoneAgain) {
  WriteLibrary(kLibrary);
  Open();
  form->List1.Choose(0);
  form->Command2_Click();
  EXPECT_EQ(Asked(), (Texts{kSaveChanges, kNotWritten}));
  EXPECT_EQ(ReadBytes(file_), kLibrary);
  EXPECT_EQ(form->List1.Items(), (Texts{"ANIMALS", "FRUIT", "TOYS"}));

  full = false;
  form->Command2_Click();
  EXPECT_EQ(form->List1.Items(), (Texts{"FRUIT", "TOYS"}));
}

TEST_F(FullDisk, exitThatCannotWriteStaysOpenWithTheEdits) {
  WriteLibrary(kLibrary);
  Open();
  Type(form->Text[2], "puma");
  form->Command4_Click();
  EXPECT_EQ(Asked(), (Texts{Overwrite("ANIMALS"), kSaveChanges, kNotWritten}));
  EXPECT_FALSE(form->Unloaded());
  EXPECT_EQ(ReadBytes(file_), kLibrary);
  // Leaving without saving is still possible.
  fakes->messages.answers = {MsgAnswer::Yes, MsgAnswer::No};
  form->Command4_Click();
  EXPECT_TRUE(form->Unloaded());
}

// A real full disk: the library fits on it, a second copy of it (the
// temporary file of the write) does not.
TEST_F(FullDisk, smallFileSystemKeepsTheLibraryThroughASaveAndADelete) {
  if (!MountSmallDisk()) {
    GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                 << "); the refused writes above stand in for a full disk";
  }
  std::string library = kLibrary;
  while (library.size() < 10 * 1024) library += "; " + std::string(60, '-') + "\n";
  WriteLibrary(library);
  full = false;
  Open();
  Type(form->Text[2], "puma");
  form->Command3_Click();
  form->Command2_Click();
  EXPECT_EQ(Asked(), (Texts{Overwrite("ANIMALS"), kSaveChanges, kNotWritten, kSaveChanges, kNotWritten}));
  EXPECT_EQ(ReadBytes(file_), library);
  EXPECT_EQ(form->List1.Items(), (Texts{"ANIMALS", "FRUIT", "TOYS"}));
  for (const auto& entry : fs::directory_iterator(folder_)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "wsearch.ini" || name == "wsearch.ini.lock") << "left behind: " << name;
  }
}

using HandMadeFile = FullDisk;

// A bare carriage return inside a value reads back but cannot be written
// again; the closing-up pass used to empty its key without a copy.
TEST_F(HandMadeFile, nameTheFileCannotHoldAgainStaysListedThroughADelete) {
  WriteLibrary("[games]\n1=A\n2=B\n3=C\rD\n[A]\n1=ANT\n");
  full = false;
  Open();
  ASSERT_EQ(form->List1.Items(), (Texts{"A", "B", "C\rD"}));
  form->Command2_Click();
  EXPECT_EQ(form->List1.Items(), (Texts{"B", "C\rD"}));
}

}  // namespace
}  // namespace glyphmaze::testing
