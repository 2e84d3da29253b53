// The designer over an arbitrary library file. The input is the file's
// contents and then a run of the player's actions: clicks in the games list,
// keys and typed or pasted text in the name box and the word cells, the four
// buttons, the close control and activations, each message box answered as
// the input says; the window opens again whenever it closed. Besides the
// sanitizers and the time limit, it checks after every action that
// - the file reads back, through a store that keeps nothing, as the
//   designer's store sees it;
// - every game listed before the action that the action neither saved over
//   nor deleted is still listed, as often, with the same words, unless the
//   action wrote the words of a game of that name.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "designer/form2.h"
#include "fuzz/scratch.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "tests/support/fakes.h"

namespace {

using glyphmaze::fuzz::Fail;
using glyphmaze::fuzz::Trace;
namespace storage = glyphmaze::storage;

std::string g_folder;

// The file store, noting the sections that words were written to.
class NotingStore final : public storage::ProfileStore {
 public:
  explicit NotingStore(storage::ProfileStore& store) : store_(store) {}
  std::optional<std::string> Read(std::string_view file, std::string_view section, std::string_view key) override {
    return store_.Read(file, section, key);
  }
  Entries ReadSection(std::string_view file, std::string_view section) override {
    return store_.ReadSection(file, section);
  }
  bool Write(std::string_view file, std::string_view section, std::string_view key, std::string_view value) override {
    if (!storage::SameName(section, "games")) wordSections.emplace(section);
    return store_.Write(file, section, key, value);
  }
  void BeginBatch() override { store_.BeginBatch(); }
  bool EndBatch() override { return store_.EndBatch(); }
  void Hold(std::string_view file) override { store_.Hold(file); }
  void BeginSnapshot() override { store_.BeginSnapshot(); }
  void EndSnapshot() override { store_.EndSnapshot(); }
  void ReadAfresh() override { store_.ReadAfresh(); }
  std::string LastError() const override { return store_.LastError(); }

  std::set<std::string> wordSections;

 private:
  storage::ProfileStore& store_;
};

// Answers each box as the input says; Yes once the input has run out.
class InputBox final : public glyphmaze::MessageBox {
 public:
  explicit InputBox(FuzzedDataProvider& in) : in_(in) {}
  glyphmaze::MsgAnswer Show(const std::string& text, glyphmaze::MsgButtons buttons, glyphmaze::MsgIcon) override {
    Trace() += "  box: " + text + "\n";
    if (buttons == glyphmaze::MsgButtons::Ok) return glyphmaze::MsgAnswer::Ok;
    return in_.remaining_bytes() > 0 && !in_.ConsumeBool() ? glyphmaze::MsgAnswer::No : glyphmaze::MsgAnswer::Yes;
  }
  std::optional<std::size_t> Choose(const std::string& text, const std::vector<std::string>& items) override {
    Trace() += "  choice: " + text + "\n";
    return in_.ConsumeIntegralInRange<std::size_t>(0, items.size());  // items.size(): none chosen
  }

 private:
  FuzzedDataProvider& in_;
};

struct Snapshot {
  std::vector<storage::Library::ListedGame> listed;
  std::map<std::string, std::vector<std::string>> words;  // by listed name
};

Snapshot Take(const storage::Library& library) {
  Snapshot s;
  s.listed = library.ListedGames(storage::GamesListEnd::NoneOrGames);
  for (const auto& game : s.listed) s.words.try_emplace(game.name, library.DesignerWordCells(game.name));
  return s;
}

std::multiset<std::string> Names(const Snapshot& s) {
  std::multiset<std::string> names;
  for (const auto& game : s.listed) names.insert(game.name);
  return names;
}

// A game named GAMES in the file (the designer saves none) has the games list
// for its words, which every save and Delete may change.
bool WordsWritten(const std::set<std::string>& sections, const std::string& name) {
  if (storage::SameName(name, "games")) return true;
  for (const std::string& section : sections) {
    if (storage::SameName(section, name)) return true;
  }
  return false;
}

// editKey: the key of the game the action may have saved over or deleted.
void CheckKept(const Snapshot& before, const Snapshot& after, int editKey, const std::set<std::string>& written) {
  const std::multiset<std::string> now = Names(after);
  std::multiset<std::string> kept;
  for (const auto& game : before.listed) {
    if (game.key != editKey) kept.insert(game.name);
  }
  for (const std::string& name : kept) {
    if (now.count(name) < kept.count(name)) Fail("a game the action did not touch left the list: " + name);
    if (!WordsWritten(written, name) && after.words.at(name) != before.words.at(name)) {
      Fail("a game the action did not save lost its words: " + name);
    }
  }
}

void CheckReadsBack(const storage::Library& library) {
  storage::FileProfileStore fresh(storage::FileProfileStore::Options{g_folder, {}});
  const storage::Library again(fresh);
  const auto seen = library.ListedGames(storage::GamesListEnd::NoneOrGames);
  const auto read = again.ListedGames(storage::GamesListEnd::NoneOrGames);
  if (seen.size() != read.size()) Fail("the file reads back with another games list");
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen[i].key != read[i].key || seen[i].name != read[i].name) Fail("the file reads back with another games list");
    if (library.DesignerWordCells(seen[i].name) != again.DesignerWordCells(read[i].name)) {
      Fail("the file reads back with other words for " + seen[i].name);
    }
  }
}

// Text as typed: letters most of the time, sometimes anything.
std::string SomeText(FuzzedDataProvider& in) { return in.ConsumeRandomLengthString(40); }

void TypeInto(glyphmaze::TextBox& box, const std::string& text) {
  for (const char c : text) {
    box.KeyDown(static_cast<unsigned char>(c), 0);
    box.KeyPress(static_cast<unsigned char>(c));
    box.Edit(box.Text() + c);
  }
}

void Act(glyphmaze::Form2& form, FuzzedDataProvider& in) {
  const int cell = in.ConsumeIntegralInRange(1, 16);
  switch (in.ConsumeIntegralInRange(0, 14)) {
    case 0: {
      const int index = in.ConsumeIntegralInRange(-1, std::max(0, form.List1.ListCount() - 1));
      Trace() += "click game " + std::to_string(index) + "\n";
      form.List1.Choose(index);
      break;
    }
    case 1:
      Trace() += "key down in cell\n";
      form.Text[cell].KeyDown(in.ConsumeIntegral<int>(), 0);
      break;
    case 2:
      Trace() += "key press in cell\n";
      form.Text[cell].KeyPress(in.ConsumeIntegral<std::uint8_t>());
      break;
    case 3: {
      const std::string text = SomeText(in);
      Trace() += "type in cell " + std::to_string(cell) + ": " + text + "\n";
      form.Text[cell].KeyDown(0x01000003, 0);
      form.Text[cell].Edit("");
      TypeInto(form.Text[cell], text);
      break;
    }
    case 4:
      Trace() += "key down in name\n";
      form.Text1.KeyDown(in.ConsumeIntegral<int>(), 0);
      break;
    case 5:
      Trace() += "key press in name\n";
      form.Text1.KeyPress(in.ConsumeIntegral<std::uint8_t>());
      break;
    case 6: {
      const std::string text = SomeText(in);
      Trace() += "type name: " + text + "\n";
      form.Text1.KeyDown(0x01000003, 0);
      form.Text1.Edit("");
      TypeInto(form.Text1, text);
      break;
    }
    case 7: {
      const std::string text = SomeText(in);
      Trace() += "paste in cell " + std::to_string(cell) + ": " + text + "\n";
      form.Text[cell].Edit(text);
      break;
    }
    case 8:
      Trace() += "New Entry\n";
      form.Command1.Click();
      break;
    case 9:
      Trace() += "Delete\n";
      form.Command2.Click();
      break;
    case 10:
      Trace() += "Save\n";
      form.Command3.Click();
      break;
    case 11:
      Trace() += "Exit\n";
      form.Command4.Click();
      break;
    case 12:
      Trace() += "close control\n";
      form.OnCloseRequest();
      break;
    case 13:
      Trace() += "activate\n";
      form.OnActivate();
      break;
    default: {
      const std::string text = SomeText(in);
      Trace() += "paste name: " + text + "\n";
      form.Text1.Edit(text);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = glyphmaze::fuzz::MakeScratchFolder("fuzz-designer");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  Trace().clear();
  glyphmaze::fuzz::WriteFileBytes(g_folder + "/" + storage::kLibraryFile, in.ConsumeRandomLengthString(4096));
  storage::FileProfileStore file(storage::FileProfileStore::Options{g_folder, {}});
  NotingStore store(file);
  glyphmaze::testing::FakeServices fakes{store};
  InputBox box(in);
  glyphmaze::Services services = fakes.services();
  const glyphmaze::Services withBox{box,
                                    services.clock,
                                    services.pointer,
                                    services.beeper,
                                    services.library,
                                    services.printer};
  glyphmaze::DesignerRun run;
  std::unique_ptr<glyphmaze::Form2> form;
  for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
    if (form == nullptr || form->Unloaded()) {
      Trace() += "open\n";
      form = std::make_unique<glyphmaze::Form2>(withBox, run);
      form->Form_Load();
      form->Form_Activate();
    }
    const Snapshot before = Take(fakes.library);
    const int editKey = form->EditKey();
    store.wordSections.clear();
    Act(*form, in);
    CheckReadsBack(fakes.library);
    CheckKept(before, Take(fakes.library), editKey, store.wordSections);
  }
  return 0;
}
