// One Print into a PDF, start to finish (the page refilled, the printer set
// up, the page drawn and the file written), beside the same page painted
// into an image at 96 DPI: what Print costs over drawing what it prints.
// And one repaint of the board in the main window. All run warm, in one
// process, on Qt's offscreen platform unless QT_QPA_PLATFORM names another.
#include <cstdio>
#include <map>
#include <string>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "bench/qt/run_with_qt.h"

#include "platform/board_widget.h"
#include "platform/main_window.h"
#include "platform/qt_printer.h"
#include "platform/qt_seams.h"
#include "play/form1.h"
#include "tests/support/memory_profile_store.h"

namespace glyphmaze::platform {
namespace {

// Print's page goes into a PDF file through the printing code.
class PdfFilePrinter final : public Printer {
 public:
  PrintResult Print(const PrintedPage& page) override {
    last = page;
    return !qt_.SavePdf(page, (folder_.path() + "/page.pdf").toStdString()) ? PrintResult::Printed
                                                                            : PrintResult::Failed;
  }
  std::optional<std::string> ChoosePdfFile(const std::string&) override { return std::nullopt; }
  PdfRefusal SavePdf(const PrintedPage& page, const std::string& path) override { return qt_.SavePdf(page, path); }
  PrintResult PrintWorksheets(const std::vector<games::Worksheet>&, bool) override { return PrintResult::Failed; }
  PdfRefusal SaveWorksheets(const std::vector<games::Worksheet>& sheets, bool withKeys,
                            const std::string& path) override {
    return qt_.SaveWorksheets(sheets, withKeys, path);
  }
  PrintedPage last;  // the page of the last Print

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

// The page Print made, painted as Print paints it, into an image of the page.
void BM_SamePagePaintedOffscreen(benchmark::State& state) {
  GameForm game;
  game.form.Command3_Click();
  const PrintedPage& page = game.pdf.last;
  constexpr double kPerTwip = 96.0 / kTwipsPerInch;
  QImage image(static_cast<int>(page.width * kPerTwip) + 1, static_cast<int>(page.height * kPerTwip) + 1,
               QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, page, kPerTwip);
  }
}
BENCHMARK(BM_SamePagePaintedOffscreen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BoardRepaintOffscreen(benchmark::State& state) {
  GameForm game;
  MainWindow window(game.form);
  window.show();
  while (!window.windowHandle()->isExposed()) QApplication::processEvents();
  for (auto _ : state) window.Board().repaint();
}
BENCHMARK(BM_BoardRepaintOffscreen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
    const auto page = medians_.find("BM_SamePagePaintedOffscreen");
    const auto board = medians_.find("BM_BoardRepaintOffscreen");
    if (print != medians_.end() && page != medians_.end()) {
      std::printf("medians: one Print into a PDF %.3f ms, the same page painted offscreen %.3f ms, ratio %.1fx\n",
                  print->second, page->second, print->second / page->second);
    }
    if (board != medians_.end()) std::printf("median: one repaint of the board, offscreen %.3f ms\n", board->second);
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace
}  // namespace glyphmaze::platform

int main(int argc, char* argv[]) { return RunWithQt<glyphmaze::platform::RatioReporter>(argc, argv); }
