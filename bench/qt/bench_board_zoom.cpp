// A whole repaint of the board in the main window, and one tick of the idle
// animation through it, offscreen, at the window's first size and at twice
// it (the window made twice as large), interleaved in one run; prints the
// ratios of the medians. The pixels grow four times; the letters are drawn
// at each size once and kept. No display: bench/idle_cpu.sh has the X
// server's part.
#include <cstdio>

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "bench/median_reporter.h"
#include "platform/board_widget.h"
#include "platform/main_window.h"
#include "platform/qt_seams.h"
#include "play/form1.h"
#include "tests/support/memory_profile_store.h"

namespace glyphmaze::platform {
namespace {

// The game's main window, shown at zoom times its first size, the idle
// animation's first board on it and the animation stopped.
struct ZoomedWindow {
  explicit ZoomedWindow(int zoom) {
    form.Form_Load();
    form.Timer2_Timer();
    form.Timer2.SetEnabled(false);
    window.show();
    while (!window.windowHandle()->isExposed()) QApplication::processEvents();
    window.resize(window.width() * zoom, window.height() * zoom);
    QApplication::processEvents();
  }
  storage::MemoryProfileStore store;
  QtServices services{store};
  Form1 form{services.services()};
  MainWindow window{form};
};

void BM_BoardRepaint(benchmark::State& state) {
  const auto zoom = static_cast<int>(state.range(0));
  ZoomedWindow zoomed(zoom);
  if (zoomed.window.Zoom() != zoom) state.SkipWithError("the window did not scale");
  for (auto _ : state) zoomed.window.Board().repaint();
}
BENCHMARK(BM_BoardRepaint)
    ->ArgName("zoom")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// One tick of the idle animation through the window: the refill, Sync and
// the repaint of what changed (about a third of the board).
void BM_IdleTickThroughWindow(benchmark::State& state) {
  const auto zoom = static_cast<int>(state.range(0));
  ZoomedWindow zoomed(zoom);
  for (auto _ : state) {
    zoomed.form.Timer2_Timer();
    zoomed.window.Sync();
    QCoreApplication::sendPostedEvents(&zoomed.window, QEvent::UpdateRequest);
  }
}
BENCHMARK(BM_IdleTickThroughWindow)
    ->ArgName("zoom")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace glyphmaze::platform

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  glyphmaze::bench::MedianReporter reporter;
  glyphmaze::bench::RunInterleaved(argc, argv, reporter);
  const double first = reporter.micros["BM_BoardRepaint/zoom:1"];
  const double twice = reporter.micros["BM_BoardRepaint/zoom:2"];
  std::printf(
      "medians: a repaint of the board at the first size %.1f us, at twice it %.1f us, ratio %.2fx"
      " (target < 4x)\n",
      first, twice, first > 0 ? twice / first : 0.0);
  const double tick = reporter.micros["BM_IdleTickThroughWindow/zoom:1"];
  const double tickTwice = reporter.micros["BM_IdleTickThroughWindow/zoom:2"];
  std::printf("medians: an idle tick through the window at the first size %.1f us, at twice it %.1f us, ratio %.2fx\n",
              tick, tickTwice, tick > 0 ? tickTwice / tick : 0.0);
  return 0;
}
