// The file store on a full library: 4096 games of 16 words (about 70,000
// lines), on files of names crafted against its index of sections, and on
// large files. Each benchmark runs five times; after the table come the
// medians and the ratios the store is held to, each ratio measured in this
// run, then the peak memory of reading and writing large files.
//
// The writes run on a memory file system where there is one (/dev/shm), so
// that they time the store's own work; what the flush to disk adds is timed
// apart, on the temporary folder's disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/library_text.h"
#include "storage/file_profile_store.h"
#include "storage/ini_document.h"
#include "storage/library.h"
#include "tests/support/section_names.h"

namespace {

using glyphmaze::storage::FileProfileStore;

constexpr std::size_t kLimit = std::size_t{64} << 20;  // the store's size limit

using glyphmaze::bench::GameName;
using glyphmaze::bench::LibraryText;
using glyphmaze::testing::SectionNames;

std::string MakeFolder(const std::filesystem::path& under) {
  std::string pattern = (under / "glyphmaze-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

std::filesystem::path MemoryFolder() {
  return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The library as the game finds it: in the data folder, which the
// environment names, through a store made as the game makes its own.
struct Library {
  Library() {
    std::filesystem::create_directories(folder);
    WriteFile(path, LibraryText());
    WriteFile(folder + "/crafted.ini", SectionNames(300000, true));
    WriteFile(folder + "/random.ini", SectionNames(300000, false));
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  }
  ~Library() {
    std::filesystem::remove_all(home);
    std::filesystem::remove_all(disk);
  }

  const std::string home = MakeFolder(MemoryFolder());
  const std::string disk = MakeFolder(std::filesystem::temp_directory_path());
  const std::string folder = home + "/glyphmaze";
  const std::string path = folder + "/" + glyphmaze::storage::kLibraryFile;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

// The file's bytes, read whole as the store reads them.
glyphmaze::files::Bytes FileBytes(const std::string& path) {
  glyphmaze::files::Bytes bytes;
  glyphmaze::files::LoadFile(path, glyphmaze::storage::FileProfileStore::Options{}.maxFileSize, bytes);
  return bytes;
}

// One parse of the file as the store parses it: its section headers, each
// section's lines left to be read at its first use.
void HeaderParse(benchmark::State& state) {
  const std::string& path = TheLibrary().path;
  for (auto _ : state) {
    benchmark::DoNotOptimize(glyphmaze::storage::IniDocument::Parse(FileBytes(path)));
  }
}

// One parse that reads every line, as the parse did before a section's
// lines were read at its first use: each section's lines are read by a
// lookup in it.
void EveryLineParse(benchmark::State& state) {
  const std::string& path = TheLibrary().path;
  for (auto _ : state) {
    const auto document = glyphmaze::storage::IniDocument::Parse(FileBytes(path));
    benchmark::DoNotOptimize(document.Get("Settings", "Visible"));
    benchmark::DoNotOptimize(document.Get("games", "1"));
    for (int g = 1; g <= glyphmaze::storage::kMaxGames; ++g) benchmark::DoNotOptimize(document.Get(GameName(g), "1"));
  }
}

// A first read of a file of 300,000 section names (3.3 MB): crafted, and random.
void FirstRead(benchmark::State& state, const char* file) {
  TheLibrary();
  FileProfileStore store;
  for (auto _ : state) benchmark::DoNotOptimize(store.Read(file, "settings", "Visible"));
}
void CraftedNames(benchmark::State& state) { FirstRead(state, "crafted.ini"); }
void RandomNames(benchmark::State& state) { FirstRead(state, "random.ini"); }

// One read outside any action: the file read and parsed for it alone.
void OneRead(benchmark::State& state) {
  TheLibrary();
  FileProfileStore store;
  for (auto _ : state) benchmark::DoNotOptimize(store.Read("wsearch.ini", "games", "2048"));
}

void GamesListScan(benchmark::State& state) {
  TheLibrary();
  FileProfileStore store;
  const glyphmaze::storage::Library library(store);
  for (auto _ : state) {
    auto games = library.GamesList(glyphmaze::storage::GamesListEnd::NoneOnly);
    if (games.size() != 4096) state.SkipWithError("the scan did not list every game");
    benchmark::DoNotOptimize(games);
  }
}

void OneWrite(benchmark::State& state) {
  TheLibrary();
  FileProfileStore store;
  int n = 0;
  for (auto _ : state) {
    if (!store.Write("wsearch.ini", "games", "1", GameName(1 + (n++ & 1)))) state.SkipWithError("write failed");
  }
}

// Rewrites every word of 500 games: 8,000 keys, the file's size unchanged.
void BatchOf8000Writes(benchmark::State& state) {
  TheLibrary();
  FileProfileStore store;
  int n = 0;
  for (auto _ : state) {
    const char mark = (n++ & 1) ? 'X' : 'Y';
    store.BeginBatch();
    for (int g = 1; g <= 500; ++g) {
      const std::string game = GameName(g);
      for (int w = 1; w <= 16; ++w) {
        std::string word = "WORD" + std::to_string(g * 16 + w);
        word[0] = mark;
        store.Write("wsearch.ini", game, std::to_string(w), word);
      }
    }
    if (!store.EndBatch()) state.SkipWithError("batch failed");
  }
}

// What each write adds on a disk: one write to the library there, which
// replaces and flushes it, less the same write on the memory file system.
void WriteOnDisk(benchmark::State& state) {
  std::filesystem::copy_file(TheLibrary().path, TheLibrary().disk + "/wsearch.ini",
                             std::filesystem::copy_options::overwrite_existing);
  FileProfileStore store({.dataFolder = TheLibrary().disk});
  int n = 0;
  for (auto _ : state) {
    if (!store.Write("wsearch.ini", "games", "1", GameName(1 + (n++ & 1)))) state.SkipWithError("write failed");
  }
}

#define GLYPHMAZE_BENCH(name) BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)
GLYPHMAZE_BENCH(HeaderParse);
GLYPHMAZE_BENCH(EveryLineParse);
GLYPHMAZE_BENCH(CraftedNames);
GLYPHMAZE_BENCH(RandomNames);
GLYPHMAZE_BENCH(OneRead);
GLYPHMAZE_BENCH(GamesListScan);
GLYPHMAZE_BENCH(OneWrite);
GLYPHMAZE_BENCH(BatchOf8000Writes);
GLYPHMAZE_BENCH(WriteOnDisk);

// Keeps each benchmark's median time per iteration, in microseconds.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") {
        micros[run.run_name.function_name] =
            run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> micros;
};

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// How much a first read, and a write, of the file raise the peak memory of a
// fresh process.
void PrintMemory(const char* what, const std::string& text) {
  TheLibrary();
  const std::string folder = MakeFolder(MemoryFolder());
  WriteFile(folder + "/big.ini", text);
  for (const bool write : {false, true}) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      const long before = PeakKilobytes();
      FileProfileStore store(FileProfileStore::Options{.dataFolder = folder});
      const bool ok = write ? store.Write("big.ini", "s", "k", "v") : store.Read("big.ini", "s", "k").has_value();
      const double mb = static_cast<double>(PeakKilobytes() - before) / 1024;
      std::printf("%s (%.0f MB): %s raises peak memory by %.0f MB, %.1f times the file%s\n", what,
                  static_cast<double>(text.size()) / (1 << 20), write ? "a write" : "a read", mb,
                  mb * (1 << 20) / static_cast<double>(text.size()), ok || !write ? "" : " (the write failed)");
      std::fflush(stdout);
      _exit(0);
    }
    waitpid(child, nullptr, 0);
  }
  std::filesystem::remove_all(folder);
}

// Microseconds a fresh process takes to read the file whole: as the store
// reads it, and into a std::string as it was read before, whose fresh 4 KiB
// pages are each faulted in at their first touch.
double FreshReadMicros(const std::string& path, bool asTheStoreReads) {
  int ends[2];
  if (pipe(ends) != 0) std::abort();
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    const auto start = std::chrono::steady_clock::now();
    std::size_t size = 0;
    if (asTheStoreReads) {
      glyphmaze::files::Bytes bytes;
      glyphmaze::files::LoadFile(path, kLimit, bytes);
      size = bytes.size();
    } else {
      const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      std::string bytes(std::filesystem::file_size(path), '\0');
      while (size < bytes.size()) {
        const ssize_t got = read(fd, bytes.data() + size, bytes.size() - size);
        if (got <= 0) break;
        size += static_cast<std::size_t>(got);
      }
      close(fd);
    }
    const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    [[maybe_unused]] const ssize_t n = write(ends[1], &micros, sizeof micros);
    _exit(size > 0 ? 0 : 1);
  }
  close(ends[1]);
  double micros = 0;
  [[maybe_unused]] const ssize_t n = read(ends[0], &micros, sizeof micros);
  close(ends[0]);
  waitpid(child, nullptr, 0);
  return micros;
}

// The medians of 31 fresh reads each way, taking turns, of a file of the text given.
void PrintFreshRead(const char* what, const std::string& text) {
  const std::string folder = MakeFolder(MemoryFolder());
  WriteFile(folder + "/fresh.ini", text);
  std::vector<double> store, plain;
  for (int run = 0; run < 31; ++run) {
    store.push_back(FreshReadMicros(folder + "/fresh.ini", true));
    plain.push_back(FreshReadMicros(folder + "/fresh.ini", false));
  }
  const auto median = [](std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  const double s = median(store), p = median(plain);
  std::printf("%s (%.1f MB): %.0f us as the store reads it / %.0f us into a std::string: %.2f\n", what,
              static_cast<double>(text.size()) / 1e6, s, p, s / p);
  std::filesystem::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.micros;
  const auto has = [&](std::initializer_list<const char*> names) {
    for (const char* name : names) {
      if (!t.contains(name)) return false;
    }
    return true;
  };
  std::printf("\nmedians of five runs:\n");
  if (has({"OneRead"})) std::printf("one read outside an action (the file read and parsed): %.0f us\n", t["OneRead"]);
  // The scan reads the file, parses its headers and reads the games list's
  // lines: it is held to one parse of the whole file, every line read.
  if (has({"GamesListScan", "EveryLineParse"})) {
    std::printf("games-list scan (as the game does it): %.0f us; one parse that reads every line: %.0f us\n",
                t["GamesListScan"], t["EveryLineParse"]);
    std::printf("games-list scan / that parse: %.2f (target <= 2)\n", t["GamesListScan"] / t["EveryLineParse"]);
  }
  if (has({"GamesListScan", "HeaderParse"})) {
    std::printf("the headers' parse alone (the file read, each section's lines left): %.0f us; scan / it: %.2f\n",
                t["HeaderParse"], t["GamesListScan"] / t["HeaderParse"]);
  }
  if (has({"OneWrite", "BatchOf8000Writes", "WriteOnDisk"})) {
    std::printf("one write: %.0f us; a batch of 8000 writes: %.0f us; on a disk, each adds the flush: %.0f us\n",
                t["OneWrite"], t["BatchOf8000Writes"], t["WriteOnDisk"] - t["OneWrite"]);
    std::printf("batch of 8000 writes / one write: %.2f (target <= 3)\n", t["BatchOf8000Writes"] / t["OneWrite"]);
  }
  if (has({"CraftedNames", "RandomNames"})) {
    std::printf("first read of 300,000 crafted section names: %.0f us; of random ones: %.0f us\n", t["CraftedNames"],
                t["RandomNames"]);
    std::printf("crafted names / random names: %.2f (target <= 3)\n", t["CraftedNames"] / t["RandomNames"]);
  }
  if (argc == 1) {
    std::printf("\nthe file read whole in a fresh process, medians of 31 reads each way:\n");
    PrintFreshRead("4096 games", LibraryText());
    PrintFreshRead("10,000 sections, 4096 games listed", LibraryText(glyphmaze::storage::kMaxGames, 10000));
    std::printf("\npeak memory:\n");
    PrintMemory("64 MiB of blank lines", "[s]\n" + std::string(kLimit - 64, '\n'));
    std::string entries = "[s]\n";
    while (entries.size() + 4 < kLimit / 4) entries += "k=\n";
    PrintMemory("16 MiB of empty entries", entries);
    std::string headers;
    while (headers.size() + 4 < kLimit / 4) headers += "[s]\n";
    PrintMemory("16 MiB of empty sections", headers);
  }
  benchmark::Shutdown();
  return 0;
}
