#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "seams/services.h"
#include "storage/library.h"
#include "tests/support/memory_profile_store.h"

namespace glyphmaze::testing {

// Answers message boxes from a script and records every one shown. With the
// script used up it answers Ok or Yes.
class FakeMessageBox final : public MessageBox {
 public:
  struct Shown {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
  };
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon) override {
    shown.push_back({text, buttons, icon});
    if (onShow) onShow();
    if (!answers.empty()) {
      const MsgAnswer answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
  }
  // Records the question as shown, then takes the next of choices: nothing
  // once they are used up, as if the player closed the box.
  std::optional<std::size_t> Choose(const std::string& text, const std::vector<std::string>& items) override {
    asked.push_back({text, items});
    if (choices.empty()) return std::nullopt;
    const std::optional<std::size_t> choice = choices.front();
    choices.pop_front();
    return choice;
  }
  struct Asked {
    std::string text;
    std::vector<std::string> items;
  };
  std::deque<MsgAnswer> answers;
  std::vector<Shown> shown;
  std::deque<std::optional<std::size_t>> choices;
  std::vector<Asked> asked;
  std::function<void()> onShow;  // runs while the box is "open"
};

// A clock set by the test. Ticks() repeats its value unless the test moves it.
class FakeClock final : public Clock {
 public:
  double Now() override { return now; }
  std::uint64_t Ticks() override {
    ++ticksRead;
    return ticks;
  }
  void AdvanceSeconds(double seconds) { now += seconds / 86400.0; }
  double now = 45000.0;  // a date-time in days
  std::uint64_t ticks = 1;
  int ticksRead = 0;  // how often Ticks() was read: by the generator, once a new game or refill
};

class FakePointer final : public MousePointer {
 public:
  void Set(Pointer p) override { history.push_back(p); }
  std::vector<Pointer> history;
};

class FakeBeeper final : public Beeper {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// Prints on no paper: keeps each page and each set of worksheets it is
// handed (onPage sees each page as it comes), answers the file dialog from
// chosenPath and "saves" by recording the path.
class FakePrinter final : public Printer {
 public:
  struct Saved {
    PrintedPage page;
    std::string path;
  };
  struct Sheets {
    std::vector<games::Worksheet> sheets;
    bool withKeys = false;
    std::string path;  // empty: printed
  };
  PrintResult Print(const PrintedPage& page) override {
    printed.push_back(page);
    if (onPage) onPage(page);
    return result;
  }
  std::optional<std::string> ChoosePdfFile(const std::string& fileName) override {
    offered.push_back(fileName);
    return chosenPath;
  }
  PdfRefusal SavePdf(const PrintedPage& page, const std::string& path) override {
    saved.push_back({page, path});
    if (onPage) onPage(page);
    return Refusal();
  }
  PrintResult PrintWorksheets(const std::vector<games::Worksheet>& sheets, bool withKeys) override {
    worksheets.push_back({sheets, withKeys, ""});
    return result;
  }
  PdfRefusal SaveWorksheets(const std::vector<games::Worksheet>& sheets, bool withKeys,
                            const std::string& path) override {
    worksheets.push_back({sheets, withKeys, path});
    return Refusal();
  }
  PdfRefusal Refusal() const { return saveWorks ? PdfRefusal() : PdfRefusal("No space left on device"); }
  PrintResult result = PrintResult::Printed;
  std::optional<std::string> chosenPath;  // none: the player cancels the dialog
  bool saveWorks = true;
  std::vector<PrintedPage> printed;
  std::vector<std::string> offered;  // the file names the dialog offered
  std::vector<Saved> saved;
  std::vector<Sheets> worksheets;
  std::function<void(const PrintedPage&)> onPage;
};

// All the fakes a window needs, and the Services that point at them. The
// library lies in the given store, else in a memory store of its own.
struct FakeServices {
  FakeServices() : library(ownStore) {}
  explicit FakeServices(storage::ProfileStore& store) : library(store) {}
  FakeServices(const FakeServices&) = delete;
  FakeServices& operator=(const FakeServices&) = delete;

  storage::MemoryProfileStore ownStore;
  storage::Library library;
  FakeMessageBox messages;
  FakeClock clock;
  FakePointer pointer;
  FakeBeeper beeper;
  FakePrinter printer;
  Services services() { return Services{messages, clock, pointer, beeper, library, printer}; }
};

}  // namespace glyphmaze::testing
