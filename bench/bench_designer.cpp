// The designer on a full library: 4096 games of 16 words (about 70,000
// lines). Delete of the first game empties its key and closes up every later
// key, 4095 moves through the file store, then reads the list again. Beside
// it, one plain write of the same file. Prints, after the table, the medians,
// how often each replaced the file, and their ratio; then the same ratio from
// pairs of a Delete and a write timed one right after the other.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "designer/form2.h"
#include "bench/library_text.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "tests/support/fakes.h"

namespace {

using glyphmaze::storage::FileProfileStore;

using glyphmaze::bench::GameName;
using glyphmaze::bench::LibraryText;

std::string MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "glyphmaze-bench-designer-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

// The library file in a folder of its own, and how often a store over it
// replaced the file.
struct LibraryFile {
  LibraryFile() { Restore(); }
  ~LibraryFile() { std::filesystem::remove_all(folder); }
  // The file as it was. The store keeps nothing of it between actions: each
  // action reads the file afresh, whenever it was last written.
  void Restore() const { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; }
  std::unique_ptr<FileProfileStore> Store() {
    return std::make_unique<FileProfileStore>(FileProfileStore::Options{folder, [this](int fd, std::string_view bytes) {
                                                                          ++replaced;
                                                                          return glyphmaze::files::WriteAll(fd, bytes);
                                                                        }});
  }

  const std::string text = LibraryText();
  const std::string folder = MakeFolder();
  const std::string path = folder + "/" + glyphmaze::storage::kLibraryFile;
  long replaced = 0;
};

LibraryFile& TheFile() {
  static LibraryFile file;
  return file;
}

std::map<std::string, double> g_replacedPerRun;

// Each run starts from the full library, the designer opened over it and
// showing the first game; only the Delete is timed.
void DeleteFirstOf4096Games(benchmark::State& state) {
  LibraryFile& file = TheFile();
  long deletes = 0;
  long replaced = 0;
  glyphmaze::DesignerRun run;
  for (auto _ : state) {
    state.PauseTiming();
    file.Restore();
    auto store = file.Store();
    auto fakes = std::make_unique<glyphmaze::testing::FakeServices>(*store);
    auto form = std::make_unique<glyphmaze::Form2>(fakes->services(), run);
    form->Form_Load();
    const long before = file.replaced;
    state.ResumeTiming();

    form->Command2_Click();

    state.PauseTiming();
    replaced += file.replaced - before;
    ++deletes;
    if (form->List1.ListCount() != 4095 || form->List1.List(0) != GameName(2)) state.SkipWithError("the delete failed");
    // Nothing of the opening is timed, nor its end.
    form.reset();
    fakes.reset();
    store.reset();
    state.ResumeTiming();
  }
  g_replacedPerRun["DeleteFirstOf4096Games"] = static_cast<double>(replaced) / static_cast<double>(deletes);
}

// One key of the same file written, a changed value each time; as every
// write outside an action, it reads the file afresh before replacing it.
void OneWriteOfTheFile(benchmark::State& state) {
  LibraryFile& file = TheFile();
  file.Restore();
  auto store = file.Store();
  glyphmaze::storage::Library library(*store);
  const long before = file.replaced;
  long writes = 0;
  for (auto _ : state) {
    if (!library.Write("games", "1", GameName(1 + (writes++ & 1)))) state.SkipWithError("write failed");
  }
  g_replacedPerRun["OneWriteOfTheFile"] = static_cast<double>(file.replaced - before) / static_cast<double>(writes);
}

BENCHMARK(DeleteFirstOf4096Games)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(OneWriteOfTheFile)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// On a shared machine the load drifts between the two benchmarks above; here
// each Delete is timed beside one write made right after it, through the same
// store, to the file it left.
void PairedRuns(int pairs) {
  using Clock = std::chrono::steady_clock;
  const auto millis = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  LibraryFile& file = TheFile();
  glyphmaze::DesignerRun run;
  std::vector<double> deletes, writes, ratios;
  for (int i = 0; i < pairs; ++i) {
    file.Restore();
    auto store = file.Store();
    auto fakes = std::make_unique<glyphmaze::testing::FakeServices>(*store);
    auto form = std::make_unique<glyphmaze::Form2>(fakes->services(), run);
    form->Form_Load();
    const auto start = Clock::now();
    form->Command2_Click();
    const auto deleted = Clock::now();
    fakes->library.Write("games", "1", "GAME0001");
    const auto written = Clock::now();
    deletes.push_back(millis(deleted - start));
    writes.push_back(millis(written - deleted));
    ratios.push_back(deletes.back() / writes.back());
  }
  std::printf(
      "\n%d pairs, each a Delete and one write right after it: Delete %.2f ms, write %.2f ms (medians); "
      "Delete / write: %.2f (median of the pairs; target <= 3)\n",
      pairs, Median(deletes), Median(writes), Median(ratios));
}

// Keeps each benchmark's median time per iteration, in milliseconds.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name != "median") continue;
      millis[run.run_name.function_name] =
          run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> millis;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.millis;
  if (t.contains("DeleteFirstOf4096Games") && t.contains("OneWriteOfTheFile")) {
    std::printf("\nDelete of the first of 4096 games: %.2f ms (median), the file replaced %.2f times a Delete\n",
                t["DeleteFirstOf4096Games"], g_replacedPerRun["DeleteFirstOf4096Games"]);
    std::printf("one write of the same file: %.2f ms (median), the file replaced %.2f times a write\n",
                t["OneWriteOfTheFile"], g_replacedPerRun["OneWriteOfTheFile"]);
    std::printf("Delete / one write: %.2f (target <= 3)\n", t["DeleteFirstOf4096Games"] / t["OneWriteOfTheFile"]);
  }
  PairedRuns(21);
  benchmark::Shutdown();
  return 0;
}
