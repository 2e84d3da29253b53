// One Print into a PDF, start to finish (the page refilled, the printer set
// up, the page drawn and the file written), beside one render of the board
// on screen.
#include <cstdio>
#include <map>
#include <string>

#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "bench/qt/run_with_qt.h"

#include "platform/board_widget.h"
#include "platform/main_window.h"
#include "platform/qt_printer.h"
#include "platform/qt_seams.h"
#include "play/form1.h"
#include "storage/memory_profile_store.h"

namespace glyphmaze::platform {
namespace {

// Print's page goes into a PDF file through the printing code.
class PdfFilePrinter final : public Printer {
 public:
  PrintResult Print(const Form& page) override {
    return qt_.SavePdf(page, (folder_.path() + "/page.pdf").toStdString()) ? PrintResult::Printed
                                                                            : PrintResult::Failed;
  }
  std::optional<std::string> ChoosePdfFile(const std::string&) override { return std::nullopt; }
  bool SavePdf(const Form& page, const std::string& path) override { return qt_.SavePdf(page, path); }

 private:
  QTemporaryDir folder_;
  QtPrinter qt_;
};

// A board of random letters and a word list of 16 words, as during a game.
struct GameForm {
  storage::MemoryProfileStore store;
  QtServices services{store};
  PdfFilePrinter pdf;
  Form1 form{Services{services.messages, services.clock, services.pointer, services.beeper, services.library, pdf}};
  GameForm() {
    form.Form_Load();
    form.Timer2_Timer();
    form.Timer2.SetEnabled(false);
    for (int w = 0; w < 16; ++w) form.List1.AddItem("WORD" + std::to_string(w));
  }
};

void BM_PrintToPdf(benchmark::State& state) {
  GameForm game;
  for (auto _ : state) game.form.Command3_Click();
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BoardRenderOnScreen(benchmark::State& state) {
  GameForm game;
  MainWindow window(game.form);
  window.show();
  while (!window.windowHandle()->isExposed()) QApplication::processEvents();
  for (auto _ : state) window.Board().repaint();
}
BENCHMARK(BM_BoardRenderOnScreen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The usual table, then the two medians of this run and their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto print = medians_.find("BM_PrintToPdf");
    const auto screen = medians_.find("BM_BoardRenderOnScreen");
    if (print == medians_.end() || screen == medians_.end()) return;
    std::printf("median: one Print into a PDF %.3f ms, one board render on screen %.3f ms, ratio %.1fx\n",
                print->second, screen->second, print->second / screen->second);
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace
}  // namespace glyphmaze::platform

int main(int argc, char* argv[]) { return RunWithQt<glyphmaze::platform::RatioReporter>(argc, argv); }
