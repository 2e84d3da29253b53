// Importing a word list of 10,000 lines (625 games of 16 words) into an
// empty library, against one plain write of the library file that import
// makes: one value written through the store (which reads, edits and
// replaces the whole file), and the file's bytes written to a new file and
// renamed into place. Five repetitions, interleaved; the medians and their
// ratios, measured in this run, follow the table.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "games/game_files.h"
#include "games/word_list.h"
#include "bench/median_reporter.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"

namespace {

using glyphmaze::storage::FileProfileStore;
using glyphmaze::storage::Library;

constexpr int kLines = 10000;

// Distinct words of 5 letters after an accented first one ("éabcd" stores as EABCD).
std::string WordList() {
  std::string text = "# Title: Big list\n";
  for (int i = 0; i < kLines; ++i) {
    std::string word = "\xC3\xA9";
    for (int n = i, k = 0; k < 4; ++k, n /= 26) word += static_cast<char>('a' + n % 26);
    text += word + "\n";
  }
  return text;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

struct Files {
  Files() {
    std::string pattern = ((std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                      : std::filesystem::temp_directory_path()) /
                           "glyphmaze-bench-XXXXXX")
                              .string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    std::ofstream(folder + "/list.txt", std::ios::binary) << WordList();
    FileProfileStore store(FileProfileStore::Options{.dataFolder = folder});
    Library library(store, folder + "/result.ini");
    if (glyphmaze::games::ImportFile(folder + "/list.txt", "list.txt", library, "").status != 0) std::abort();
    result = ReadAll(folder + "/result.ini");
  }
  ~Files() { std::filesystem::remove_all(folder); }
  std::string folder;
  std::string result;  // the library file the import makes
};

Files& TheFiles() {
  static Files files;
  return files;
}

void ImportWordList(benchmark::State& state) {
  Files& files = TheFiles();
  const std::string library = files.folder + "/import.ini";
  FileProfileStore store(FileProfileStore::Options{.dataFolder = files.folder});
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(library);
    state.ResumeTiming();
    Library into(store, library);
    if (glyphmaze::games::ImportFile(files.folder + "/list.txt", "list.txt", into, "").status != 0) {
      state.SkipWithError("import failed");
    }
  }
  state.counters["games"] = static_cast<double>(Library(store, library).GamesList({}).size());
}

// Its first part: the list read and its words folded, nothing written.
void ReadList(benchmark::State& state) {
  const std::string bytes = WordList();
  for (auto _ : state) benchmark::DoNotOptimize(glyphmaze::games::ReadWordList(bytes, "list.txt", bytes.size()));
}

void OneStoreWrite(benchmark::State& state) {
  Files& files = TheFiles();
  const std::string library = files.folder + "/written.ini";
  std::ofstream(library, std::ios::binary) << files.result;
  FileProfileStore store(FileProfileStore::Options{.dataFolder = files.folder});
  int n = 0;
  for (auto _ : state) {
    if (!store.Write(library, "settings", "Time", std::to_string(++n))) state.SkipWithError("write failed");
  }
}

void OneFileWrite(benchmark::State& state) {
  Files& files = TheFiles();
  const std::string path = files.folder + "/plain.ini";
  for (auto _ : state) {
    {
      std::ofstream out(path + ".new", std::ios::binary);
      out << files.result;
    }
    std::filesystem::rename(path + ".new", path);
  }
}

#define GLYPHMAZE_BENCH(name) BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)
GLYPHMAZE_BENCH(ImportWordList);
GLYPHMAZE_BENCH(ReadList);
GLYPHMAZE_BENCH(OneStoreWrite);
GLYPHMAZE_BENCH(OneFileWrite);

}  // namespace

int main(int argc, char** argv) {
  glyphmaze::bench::MedianReporter reporter;
  glyphmaze::bench::RunInterleaved(argc, argv, reporter);
  const double import = reporter.micros["ImportWordList"];
  std::printf("\nLibrary file of the import: %zu bytes\n", TheFiles().result.size());
  std::printf("Import of %d lines, median %.0f us\n", kLines, import);
  std::printf("  / one write through the store (%.0f us): %.2fx (target: under 3x)\n", reporter.micros["OneStoreWrite"],
              import / reporter.micros["OneStoreWrite"]);
  std::printf("  of which reading the list: %.0f us\n", reporter.micros["ReadList"]);
  std::printf("  / the file's bytes written and renamed (%.0f us): %.2fx\n", reporter.micros["OneFileWrite"],
              import / reporter.micros["OneFileWrite"]);
  benchmark::Shutdown();
  return 0;
}
