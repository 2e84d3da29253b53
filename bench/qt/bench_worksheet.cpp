// Worksheets written to PDF: one sheet with its key, and a class set of 30
// puzzles with their keys (60 pages), each from making the boards to the
// file on disk. Prints the two medians of this run and their ratio.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/qt/run_with_qt.h"

#include "seams/system_clock.h"
#include "platform/pdf_file.h"
#include "games/worksheet.h"

namespace glyphmaze::platform {
namespace {

const std::vector<std::string> kAnimals{"ZEBRA", "LION",  "TIGER",   "ELEPHANT", "GIRAFFE", "HIPPO",
                                        "RHINO", "HYENA", "CHEETAH", "LEOPARD",  "BUFFALO", "MONKEY"};

void WriteSet(benchmark::State& state) {
  QTemporaryDir folder;
  const std::string path = (folder.path() + "/set.pdf").toStdString();
  SystemClock clock;
  engine::Random random(7, clock.Ticks());
  const int puzzles = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (WriteWorksheetsPdf(path, games::MakeClassSet({"ANIMALS", kAnimals}, puzzles, random, clock.Ticks()), true) !=
        0) {
      state.SkipWithError("the PDF was not written");
    }
  }
}

BENCHMARK(WriteSet)
    ->Name("BM_WorksheetsWithKeys")
    ->ArgName("puzzles")
    ->Arg(1)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") medians_[run.run_name.args] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto one = medians_.find("puzzles:1");
    const auto set = medians_.find("puzzles:30");
    if (one == medians_.end() || set == medians_.end()) return;
    std::printf(
        "median: one sheet with its key %.2f ms, 30 puzzles with keys (60 pages) %.2f ms, ratio %.1fx "
        "(target < 40x)\n",
        one->second, set->second, set->second / one->second);
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace
}  // namespace glyphmaze::platform

int main(int argc, char* argv[]) { return RunWithQt<glyphmaze::platform::RatioReporter>(argc, argv); }
