// The main window's costs inside one warm process, on Qt's offscreen platform
// unless QT_QPA_PLATFORM names another: one idle-animation tick with the
// board drawn, and the window's part of start-up with a full library against
// an empty one. Nothing here reaches a display or pays for a process start;
// bench/startup.sh and bench/idle_cpu.sh give the whole-process figures.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QImage>
#include <QPainter>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "bench/qt/run_with_qt.h"

#include "platform/board_painter.h"
#include "platform/board_widget.h"
#include "platform/main_window.h"
#include "platform/qt_seams.h"
#include "play/form1.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "storage/profile_store.h"
#include "tests/support/memory_profile_store.h"

namespace glyphmaze::platform {
namespace {

constexpr double kPixelsPerTwip = 1.0 / 15;

// A player's library: the settings a first start leaves, then games of 1 to
// 16 words of 3 to 12 letters, as the designer stores them: the games list
// first, then each game's section.
void ForEachLibraryValue(int games,
                         const std::function<void(const std::string&, const std::string&, const std::string&)>& value) {
  value("Settings", "Visible", "1");
  for (int g = 1; g <= games; ++g) value("games", std::to_string(g), "GAME" + std::to_string(g));
  unsigned seed = 12345;
  auto next = [&seed](unsigned range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (int g = 1; g <= games; ++g) {
    const int words = 1 + static_cast<int>(next(16));
    for (int w = 1; w <= words; ++w) {
      std::string word(3 + next(10), 'A');
      for (char& c : word) c = static_cast<char>('A' + next(26));
      value("GAME" + std::to_string(g), std::to_string(w), word);
    }
  }
}

// A library in memory, in place of the file while it lives. Open() gives the
// store it lies in: there is nothing to parse.
struct Library {
  explicit Library(int games) {
    ForEachLibraryValue(games, [this](const std::string& section, const std::string& key, const std::string& value) {
      store.Write(storage::kLibraryFile, section, key, value);
    });
  }
  storage::ProfileStore* Open() { return &store; }
  storage::MemoryProfileStore store;
};

// The same library as the file of a fresh data folder, which is the data
// folder while it lives. Its modification time is set a day back, as a
// player's library was last written by an earlier run: what a start costs
// then does not hang on how long ago the benchmark wrote the file. Open()
// gives a new file store, which has parsed nothing yet, as at a start of the
// game.
class LibraryFile {
 public:
  explicit LibraryFile(int games) : previous_(qgetenv("XDG_CONFIG_HOME")) {
    QDir(home_.path()).mkpath("glyphmaze");
    const std::string path = home_.path().toStdString() + "/glyphmaze/" + storage::kLibraryFile;
    {
      std::ofstream file(path);
      std::string current;
      ForEachLibraryValue(games, [&](const std::string& section, const std::string& key, const std::string& value) {
        if (section != current) file << "[" << (current = section) << "]\n";
        file << key << "=" << value << "\n";
      });
    }
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
  }
  ~LibraryFile() { qputenv("XDG_CONFIG_HOME", previous_); }
  static std::unique_ptr<storage::FileProfileStore> Open() { return std::make_unique<storage::FileProfileStore>(); }
  LibraryFile(const LibraryFile&) = delete;
  LibraryFile& operator=(const LibraryFile&) = delete;

 private:
  QTemporaryDir home_;
  QByteArray previous_;
};

// A form after start-up, on the real Qt seams, with an empty library.
struct StartedForm {
  Library library{0};
  QtServices services{library.store};
  Form1 form{services.services()};
  StartedForm() { form.Form_Load(); }
};

void BM_IdleTick(benchmark::State& state) {
  StartedForm started;
  for (auto _ : state) {
    started.form.Timer2_Timer();
    benchmark::DoNotOptimize(started.form.Picture1.Picture());
  }
}
BENCHMARK(BM_IdleTick)->Repetitions(5)->ReportAggregatesOnly(true);

// One tick as the player sees it: refill, then the whole board drawn.
void BM_IdleTickAndRender(benchmark::State& state) {
  const int dpr = static_cast<int>(state.range(0));
  StartedForm started;
  QImage image(BoardPixelSize(kPixelsPerTwip) * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  for (auto _ : state) {
    started.form.Timer2_Timer();
    QPainter painter(&image);
    PaintBoard(painter, started.form.Picture1, kPixelsPerTwip);
  }
}
BENCHMARK(BM_IdleTickAndRender)->ArgName("dpr")->Arg(1)->Arg(2)->Repetitions(5)->ReportAggregatesOnly(true);

// Through the window: the tick's handler, Sync and the repaint it asks for.
void BM_IdleTickThroughWindow(benchmark::State& state) {
  StartedForm started;
  MainWindow window(started.form);
  window.show();
  while (!window.windowHandle()->isExposed()) QApplication::processEvents();
  for (auto _ : state) {
    started.form.Timer2_Timer();
    window.Sync();
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
  }
}
BENCHMARK(BM_IdleTickThroughWindow)->Repetitions(5)->ReportAggregatesOnly(true);

// Start-up of the window in this warm process, offscreen: the platform over
// a store, Form_Load, and building and mirroring the widgets, the library in
// memory (the window's own cost) or in the file, read and parsed afresh at
// each start (the player's cost). The window is never shown: no display, no
// first paint, no process start (bench/startup.sh has those).
template <class LibraryKind>
void BM_WindowStartUpWarmOffscreen(benchmark::State& state) {
  LibraryKind library(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const auto store = library.Open();
    QtServices services(*store);
    Form1 form(services.services());
    {
      // As the program starts: one action, one reading of the library.
      const storage::Library::Action startUp(services.library);
      form.Form_Load();
    }
    MainWindow window(form);
    benchmark::DoNotOptimize(&window);
  }
}
BENCHMARK_TEMPLATE(BM_WindowStartUpWarmOffscreen, Library)
    ->Name("BM_WindowStartUpWarmOffscreen/memory")
    ->ArgName("games")
    ->Arg(0)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_WindowStartUpWarmOffscreen, LibraryFile)
    ->Name("BM_WindowStartUpWarmOffscreen/file")
    ->ArgName("games")
    ->Arg(0)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The parts of start-up on their own: the form's reads, and the widgets.
void BM_FormLoad(benchmark::State& state) {
  Library library(static_cast<int>(state.range(0)));
  QtServices services(library.store);
  for (auto _ : state) {
    Form1 form(services.services());
    const storage::Library::Action startUp(services.library);
    form.Form_Load();
    benchmark::DoNotOptimize(&form);
  }
}
BENCHMARK(BM_FormLoad)
    ->ArgName("games")
    ->Arg(0)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_WindowBuild(benchmark::State& state) {
  Library library(static_cast<int>(state.range(0)));
  QtServices services(library.store);
  Form1 form(services.services());
  form.Form_Load();
  for (auto _ : state) {
    MainWindow window(form);
    benchmark::DoNotOptimize(&window);
  }
}
BENCHMARK(BM_WindowBuild)
    ->ArgName("games")
    ->Arg(0)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Prints the usual table, then the start-up ratio from the medians of this run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") {
        medians_[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    struct Figure {
      const char* kind;
      const char* target;  // nullptr: none
    };
    // The window's start-up has a target; its parts are shown beside it.
    for (const Figure& f :
         {Figure{"WindowStartUpWarmOffscreen/memory", "<= 1.5x"}, Figure{"WindowStartUpWarmOffscreen/file", "<= 1.5x"},
          Figure{"FormLoad", nullptr}, Figure{"WindowBuild", nullptr}}) {
      const std::string name = std::string("BM_") + f.kind + "/games:";
      const auto empty = medians_.find(name + "0");
      const auto full = medians_.find(name + "4096");
      if (empty == medians_.end() || full == medians_.end()) continue;
      std::printf("%-34s warm, offscreen, median: empty library %7.3f ms, 4096 games %7.3f ms, ratio %5.2fx", f.kind,
                  empty->second, full->second, full->second / empty->second);
      if (f.target != nullptr) std::printf(" (target %s)", f.target);
      std::printf("\n");
    }
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("VmHWM:", 0) == 0) std::printf("peak memory of this run: %s\n", line.c_str() + 6);
    }
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace
}  // namespace glyphmaze::platform

int main(int argc, char* argv[]) { return RunWithQt<glyphmaze::platform::RatioReporter>(argc, argv); }
