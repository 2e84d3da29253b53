// A soak of the main window in one process: many new games, then many ticks
// of the idle animation, against a library file in a scratch data folder.
// Prints resident memory at the start, after a warm-up and at the end, and the
// mean and worst time per game and per refill. Not a test: it prints figures.
//
//   bench_soak [games] [refills]      defaults: 10000 100000
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "seams/system_clock.h"
#include "play/form1.h"
#include "storage/library.h"
#include "storage/file_profile_store.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// The seams the window needs besides the clock, keeping nothing per call so
// that they cannot grow during the soak themselves. The clock is the game's
// own, so the games and refills pay for its readings as they do in play.
struct SoakServices final : glyphmaze::MessageBox, glyphmaze::MousePointer, glyphmaze::Beeper, glyphmaze::Printer {
  glyphmaze::MsgAnswer Show(const std::string&, glyphmaze::MsgButtons buttons, glyphmaze::MsgIcon) override {
    return buttons == glyphmaze::MsgButtons::YesNo ? glyphmaze::MsgAnswer::Yes : glyphmaze::MsgAnswer::Ok;
  }
  std::optional<std::size_t> Choose(const std::string&, const std::vector<std::string>&) override { return 0; }
  void Set(glyphmaze::Pointer) override {}
  void Beep() override {}
  glyphmaze::PrintResult Print(const glyphmaze::PrintedPage& /*page*/) override {
    return glyphmaze::PrintResult::Printed;
  }
  std::optional<std::string> ChoosePdfFile(const std::string&) override { return std::nullopt; }
  glyphmaze::PdfRefusal SavePdf(const glyphmaze::PrintedPage& /*page*/, const std::string& /*path*/) override {
    return "";
  }
  glyphmaze::PrintResult PrintWorksheets(const std::vector<glyphmaze::games::Worksheet>& /*sheets*/,
                                         bool /*withKeys*/) override {
    return glyphmaze::PrintResult::Failed;
  }
  glyphmaze::PdfRefusal SaveWorksheets(const std::vector<glyphmaze::games::Worksheet>& /*sheets*/, bool /*withKeys*/,
                                       const std::string& /*path*/) override {
    return "";
  }
};

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Four games of 8 to 16 words, the last one crowded with long words.
void WriteLibrary(const std::string& path) {
  std::ofstream out(path);
  out << "[Settings]\nVisible=1\nPractice=0\n[games]\n1=FRUIT\n2=ANIMALS\n3=TOOLS\n4=CROWDED\n5=none\n"
      << "[FRUIT]\n1=APPLE\n2=BANANA\n3=CHERRY\n4=DAMSON\n5=ELDERBERRY\n6=FIG\n7=GRAPE\n8=KIWI\n"
      << "[ANIMALS]\n1=LION\n2=TIGER\n3=BEAR\n4=OTTER\n5=BADGER\n6=HEDGEHOG\n7=GIRAFFE\n8=ZEBRA\n"
      << "9=RHINOCEROS\n10=ELEPHANT\n11=CAMEL\n12=LLAMA\n[TOOLS]\n1=HAMMER\n2=CHISEL\n3=SPANNER\n"
      << "4=PLIERS\n5=WRENCH\n6=SAW\n7=DRILL\n8=LEVEL\n9=FILE\n10=RASP\n[CROWDED]\n";
  const char* words[] = {"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "QWERTYUIOPASD", "FGHJKLZXCVBNM"};
  for (int k = 1; k <= 16; ++k) out << k << '=' << words[k % 4] << '\n';
}

struct Timing {
  double meanMicros = 0;
  double worstMicros = 0;
};

Timing TimeEach(long count, const std::function<void(long)>& step) {
  double total = 0, worst = 0;
  for (long i = 0; i < count; ++i) {
    const auto start = SteadyClock::now();
    step(i);
    const double micros = std::chrono::duration<double, std::micro>(SteadyClock::now() - start).count();
    total += micros;
    worst = std::max(worst, micros);
  }
  return {count > 0 ? total / static_cast<double>(count) : 0, worst};
}

}  // namespace

int main(int argc, char** argv) {
  const long games = argc > 1 ? std::atol(argv[1]) : 10000;
  const long refills = argc > 2 ? std::atol(argv[2]) : 100000;
  const long rssStart = ResidentKiB();

  char home[] = "/tmp/glyphmaze-soak-XXXXXX";
  if (mkdtemp(home) == nullptr) return 1;
  struct RemoveAtExit {
    const char* path;
    ~RemoveAtExit() { std::filesystem::remove_all(path); }
  } scratch{home};
  setenv("XDG_CONFIG_HOME", home, 1);
  const std::string folder = std::string(home) + "/glyphmaze";
  mkdir(folder.c_str(), 0700);
  WriteLibrary(folder + "/wsearch.ini");

  SoakServices seams;
  glyphmaze::SystemClock clock;
  glyphmaze::storage::FileProfileStore store;
  glyphmaze::storage::Library library(store);
  glyphmaze::Form1 form(glyphmaze::Services{seams, clock, seams, seams, library, seams}, clock.Ticks());
  form.Form_Load();
  if (form.List2.ListCount() == 0) {
    std::fprintf(stderr, "the library in %s lists no games\n", folder.c_str());
    return 1;
  }
  const auto newGame = [&form](long i) {
    form.List2.SetListIndex(static_cast<int>(i % form.List2.ListCount()));
    form.Command1_Click();
  };
  const auto refill = [&form](long) { form.Timer2_Timer(); };
  TimeEach(std::min(games, 100L), newGame);  // warm-up: caches, allocator pools
  TimeEach(std::min(refills, 1000L), refill);
  const long rssWarm = ResidentKiB();

  const Timing game = TimeEach(games, newGame);
  const long rssAfterGames = ResidentKiB();
  const Timing tick = TimeEach(refills, refill);
  const long rssEnd = ResidentKiB();

  std::printf("games in the library: %d\n", form.List2.ListCount());
  std::printf("new games:   %ld, mean %.1f us, worst %.1f us\n", games, game.meanMicros, game.worstMicros);
  std::printf("refills:     %ld, mean %.2f us, worst %.1f us\n", refills, tick.meanMicros, tick.worstMicros);
  std::printf("VmRSS start %ld KiB, after warm-up %ld KiB, after games %ld KiB, end %ld KiB\n", rssStart, rssWarm,
              rssAfterGames, rssEnd);
  std::printf("growth after warm-up: %ld KiB\n", rssEnd - rssWarm);
  return 0;
}
