// A new game as the player meets it: a click on a game in the games list of
// a 4,096-game library file, through Form1's List2_Click inside one action
// (as the window runs every handler), over the file store the game uses,
// with seams that show, point and print nothing. Beside it, in the same
// run, the board alone: the same games' words placed and filled from a seed;
// and the click's reads of the library alone. Prints the medians and the
// click's ratio to the board.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/library_text.h"
#include "bench/median_reporter.h"
#include "engine/board.h"
#include "engine/directions.h"
#include "engine/puzzle_code.h"
#include "games/game.h"
#include "play/form1.h"
#include "seams/services.h"
#include "seams/system_clock.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"

namespace {

using namespace glyphmaze;

constexpr int kRepetitions = 9;
// The games clicked in turn, each a different one from the click before.
constexpr int kGamesClicked = 64;

// Seams that do nothing; the box answers Yes, so a game in play is resigned.
class NullMessageBox final : public MessageBox {
 public:
  MsgAnswer Show(const std::string& /*text*/, MsgButtons buttons, MsgIcon /*icon*/) override {
    return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
  }
  std::optional<std::size_t> Choose(const std::string& /*text*/, const std::vector<std::string>& /*items*/) override {
    return 0;
  }
};
class NullPointer final : public MousePointer {
 public:
  void Set(Pointer /*pointer*/) override {}
};
class NullBeeper final : public Beeper {
 public:
  void Beep() override {}
};
class NullPrinter final : public Printer {
 public:
  PrintResult Print(const PrintedPage& /*page*/) override { return PrintResult::Printed; }
  std::optional<std::string> ChoosePdfFile(const std::string& /*fileName*/) override { return std::nullopt; }
  PdfRefusal SavePdf(const PrintedPage& /*page*/, const std::string& /*path*/) override { return ""; }
  PrintResult PrintWorksheets(const std::vector<games::Worksheet>& /*sheets*/, bool /*withKeys*/) override {
    return PrintResult::Failed;
  }
  PdfRefusal SaveWorksheets(const std::vector<games::Worksheet>& /*sheets*/, bool /*withKeys*/,
                            const std::string& /*path*/) override {
    return "";
  }
};

// The library file of 4,096 games in a data folder of its own while it lives.
struct LibraryFolder {
  LibraryFolder() {
    if (mkdtemp(folder.data()) == nullptr) std::abort();
    std::ofstream(folder + "/" + storage::kLibraryFile, std::ios::binary) << bench::LibraryText();
  }
  ~LibraryFolder() { std::filesystem::remove_all(folder); }
  LibraryFolder(const LibraryFolder&) = delete;
  LibraryFolder& operator=(const LibraryFolder&) = delete;
  std::string folder = (std::filesystem::temp_directory_path() / "glyphmaze-bench-XXXXXX").string();
};

// The main form after start-up over the file, its seams with it.
struct StartedGame {
  explicit StartedGame(const std::string& folder) : store({.dataFolder = folder}) {
    const storage::Library::Action startUp(library);
    form.Form_Load();
  }
  storage::FileProfileStore store;
  storage::Library library{store};
  NullMessageBox messages;
  SystemClock clock;
  NullPointer pointer;
  NullBeeper beeper;
  NullPrinter printer;
  Form1 form{Services{messages, clock, pointer, beeper, library, printer}};
};

void BM_ClickOnAGame(benchmark::State& state) {
  const LibraryFolder folder;
  StartedGame game(folder.folder);
  if (game.form.List2.ListCount() != storage::kMaxGames) state.SkipWithError("the games list is not full");
  int next = 0;
  for (auto _ : state) {
    const storage::Library::Action click(game.library);
    game.form.List2.Choose(next++ % kGamesClicked);
    benchmark::DoNotOptimize(game.form.Grid1);
  }
  if (game.form.WordCount != 16) state.SkipWithError("the game was not started");
}

// The click's reads of the library alone: one action's reading of the file,
// the game's words and its directions.
void BM_WordsRead(benchmark::State& state) {
  const LibraryFolder folder;
  StartedGame game(folder.folder);
  int next = 0;
  for (auto _ : state) {
    const storage::Library::Action click(game.library);
    const std::string& name = game.form.List2.List(next++ % kGamesClicked);
    benchmark::DoNotOptimize(games::ReadGame(game.library, name));
  }
}

// The same games' words, read once, placed on a board from a fresh seed.
void BM_BoardAlone(benchmark::State& state) {
  const LibraryFolder folder;
  StartedGame game(folder.folder);
  std::vector<std::vector<std::string>> words;
  for (int g = 0; g < kGamesClicked; ++g) words.push_back(game.library.NewGameWords(game.form.List2.List(g)));
  engine::Random random{42, game.clock.Ticks()};
  engine::Board board;
  int next = 0;
  for (auto _ : state) {
    random.TakeReading(game.clock.Ticks());
    const std::uint32_t seed = engine::DrawSeed(random);
    benchmark::DoNotOptimize(engine::BuildSeededPuzzle(board, seed,
                                                       words[static_cast<std::size_t>(next++ % kGamesClicked)], false,
                                                       engine::Directions::AllEight));
    benchmark::DoNotOptimize(board);
  }
}

BENCHMARK(BM_ClickOnAGame)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_BoardAlone)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_WordsRead)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  glyphmaze::bench::MedianReporter reporter;
  glyphmaze::bench::RunInterleaved(argc, argv, reporter);
  const auto& m = reporter.micros;
  if (m.contains("BM_ClickOnAGame") && m.contains("BM_BoardAlone")) {
    const double click = m.at("BM_ClickOnAGame");
    const double board = m.at("BM_BoardAlone");
    std::printf("\nmedians of this run, a 4,096-game library file, sixteen words a game\n");
    std::printf("a click on a game, the new game shown  %8.2f us\n", click);
    std::printf("the board alone                        %8.2f us, %.1f%% of the click\n", board, 100 * board / click);
    std::printf("click / board                          %8.1fx\n", click / board);
    if (m.contains("BM_WordsRead")) {
      std::printf("of the click, the library's reads      %8.2f us, %.1f%%\n", m.at("BM_WordsRead"),
                  100 * m.at("BM_WordsRead") / click);
    }
  }
  benchmark::Shutdown();
  return 0;
}
