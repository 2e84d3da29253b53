// Worksheets written to PDF: one sheet with its key, and a class set of 30
// puzzles with their keys (60 pages), each from making the boards to the
// file on disk; and as the baseline the same 60 pages' letters and words
// drawn plainly with QPdfWriter. Prints the medians of this run and the
// set's ratios to one sheet and to the plain pages.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <QPainter>
#include <QPdfWriter>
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

// The sheets' letters in rows and their bank's words, each page once for
// the sheet and once for its key, at the program's resolution and paper.
void WritePlainPages(benchmark::State& state) {
  QTemporaryDir folder;
  engine::Random random(7, 1);
  const std::vector<games::Worksheet> sheets = games::MakeClassSet({"ANIMALS", kAnimals}, 30, random, 1);
  for (auto _ : state) {
    QPdfWriter writer(folder.path() + "/plain.pdf");
    writer.setPageSize(LocalePaper());
    writer.setResolution(600);
    QPainter painter(&writer);
    painter.setFont(QFont("DejaVu Sans", 20));
    bool first = true;
    for (int copy = 0; copy < 2; ++copy) {
      for (const games::Worksheet& sheet : sheets) {
        if (!first) writer.newPage();
        first = false;
        for (int r = 0; r < kBoardSize; ++r) {
          for (int c = 0; c < kBoardSize; ++c) {
            const char32_t letter = sheet.board.At(r, c).letter;
            painter.drawText(QPointF(400 + c * 260, 1200 + r * 260), QString::fromUcs4(&letter, 1));
          }
        }
        int line = 0;
        for (const games::BankWord& entry : sheet.bank) {
          painter.drawText(QPointF(400, 5400 + 150 * line++), QString::fromStdString(entry.word + " " + entry.where));
        }
      }
    }
  }
}

BENCHMARK(WritePlainPages)
    ->Name("BM_PlainPdfPages")
    ->Arg(60)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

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
    const auto plain = medians_.find("60");
    if (one == medians_.end() || set == medians_.end() || plain == medians_.end()) return;
    std::printf(
        "median: one sheet with its key %.2f ms, 30 puzzles with keys (60 pages) %.2f ms, ratio %.1fx "
        "(target < 40x)\n",
        one->second, set->second, set->second / one->second);
    std::printf("median: the same 60 pages plain with QPdfWriter %.2f ms, ratio %.2fx (target < 2x)\n", plain->second,
                set->second / plain->second);
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace
}  // namespace glyphmaze::platform

int main(int argc, char* argv[]) { return RunWithQt<glyphmaze::platform::RatioReporter>(argc, argv); }
