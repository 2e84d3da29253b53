#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "designer/form2.h"
#include "tests/support/memory_profile_store.h"
#include "tests/support/fakes.h"

namespace glyphmaze::testing {

using Texts = std::vector<std::string>;

inline constexpr const char* kSaveChanges = "Save changes made?";
inline constexpr const char* kGiveName = "Please give your game a name";
inline constexpr const char* kKeepWords = "Keep words from existing game?";
inline constexpr const char* kGapWarning =
    "WARNING - You have a blank word cell followed by full word cells - all words after the blank word cell will "
    "be lost on saving";
inline constexpr const char* kNotWritten = "The library file could not be written, so the changes were not saved.";
inline std::string Overwrite(const std::string& name) {
  return "You already have a game called " + name + " - do you wish to overwrite it?";
}

// Qt's key codes, as the window hands them on.
inline constexpr int kKeyLeft = 0x01000012;
inline constexpr int kKeyShift = 0x01000020;
inline constexpr int kKeyReturn = 0x01000004;
inline constexpr int kKeyBackspace = 0x01000003;

// A memory store that counts its batches: how many writes came outside one,
// how many outermost batches ended with writes in them, and whether a batch
// is open now.
class BatchCountingStore final : public storage::ProfileStore {
 public:
  std::optional<std::string> Read(std::string_view file, std::string_view section, std::string_view key) override {
    return memory.Read(file, section, key);
  }
  Entries ReadSection(std::string_view file, std::string_view section) override {
    return memory.ReadSection(file, section);
  }
  bool Write(std::string_view file, std::string_view section, std::string_view key, std::string_view value) override {
    ++writes;
    if (depth == 0) ++writesOutsideBatches;
    writtenInBatch = writtenInBatch || depth > 0;
    return memory.Write(file, section, key, value);
  }
  void BeginBatch() override { ++depth; }
  bool EndBatch() override {
    if (--depth == 0 && writtenInBatch) {
      ++committedWithWrites;
      writtenInBatch = false;
    }
    return true;
  }
  storage::MemoryProfileStore memory;
  int depth = 0;
  int writes = 0;
  int writesOutsideBatches = 0;
  int committedWithWrites = 0;

 private:
  bool writtenInBatch = false;
};

// A designer window over a library file written out in the test as the text
// of the file:
//   [games]
//   1=A
//   2=
//   [A]
//   1=CAT
class DesignerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No box may open while a batch of writes waits to be committed.
    fakes.messages.onShow = [this] { EXPECT_EQ(store.depth, 0) << "a box opened inside a batch"; };
  }

  void Library(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string section;
    for (std::string line; std::getline(lines, line);) {
      if (line.empty()) continue;
      if (line.front() == '[') {
        section = line.substr(1, line.find(']') - 1);
        continue;
      }
      const std::size_t eq = line.find('=');
      store.memory.Write("wsearch.ini", section, line.substr(0, eq), line.substr(eq + 1));
    }
  }

  // The window as opening leaves it; writes so far are forgotten.
  void Open() {
    form->Form_Load();
    form->Form_Activate();
    writesBefore = store.writes;
  }
  // The next opening of the window in the same program run.
  void Reopen() {
    form = std::make_unique<Form2>(fakes.services(), run);
    Open();
  }

  // Keys 1 to count of a section as stored, "|" between them; a missing key
  // shows as "-".
  std::string Keys(std::string_view section, int count) {
    std::string all;
    for (int k = 1; k <= count; ++k) {
      const auto value = store.memory.Read("wsearch.ini", section, std::to_string(k));
      all += (k > 1 ? "|" : "") + value.value_or("-");
    }
    return all;
  }
  std::string Games(int count) { return Keys("games", count); }
  int WritesSinceOpen() const { return store.writes - writesBefore; }

  // The player's typing: each character goes down, is pressed and lands in
  // the box.
  static void Type(TextBox& box, const std::string& text) {
    for (const char c : text) {
      box.KeyDown(c, 0);
      box.KeyPress(c);
      box.Edit(box.Text() + c);
    }
  }
  // Selects all of the box and types text over it.
  static void Retype(TextBox& box, const std::string& text) {
    box.KeyDown(kKeyBackspace, 0);
    box.Edit("");
    Type(box, text);
  }
  void TypeName(const std::string& text) { Retype(form->Text1, text); }
  void TypeWord(int cell, const std::string& text) { Retype(form->Text[cell], text); }

  Texts Cells() const {
    Texts cells;
    for (int i = 1; i <= Form2::kCells; ++i) cells.push_back(form->Text[i].Text());
    return cells;
  }
  // Cells 1, 2, ... as given, the rest empty.
  static Texts CellsOf(Texts first) {
    first.resize(Form2::kCells);
    return first;
  }

  void Answer(std::initializer_list<MsgAnswer> answers) { fakes.messages.answers.assign(answers); }
  Texts Asked() const {
    Texts texts;
    for (const auto& shown : fakes.messages.shown) texts.push_back(shown.text);
    return texts;
  }
  void ForgetAsked() { fakes.messages.shown.clear(); }

  BatchCountingStore store;
  FakeServices fakes{store};
  DesignerRun run;
  std::unique_ptr<Form2> form = std::make_unique<Form2>(fakes.services(), run);
  int writesBefore = 0;
};

}  // namespace glyphmaze::testing
