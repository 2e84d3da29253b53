// The file store on a full library: 4096 games of 16 words (about 70,000
// lines). Prints, after the table, the ratios the store is held to.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "storage/file_io.h"
#include "storage/file_profile_store.h"
#include "storage/ini_document.h"
#include "storage/library.h"
#include "storage/profile.h"

namespace {

using glyphmaze::storage::FileProfileStore;

std::string GameName(int n) {
  char name[16];
  std::snprintf(name, sizeof name, "GAME%04d", n);
  return name;
}

std::string LibraryText() {
  std::string text = "[Settings]\nVisible=1\nPractice=0\nTime=0.001875\nTitle=GAME0001\n[games]\n";
  for (int g = 1; g <= glyphmaze::storage::kMaxGames; ++g) text += std::to_string(g) + "=" + GameName(g) + "\n";
  for (int g = 1; g <= glyphmaze::storage::kMaxGames; ++g) {
    text.append("[").append(GameName(g)).append("]\n");
    for (int w = 1; w <= 16; ++w) text += std::to_string(w) + "=WORD" + std::to_string(g * 16 + w) + "\n";
  }
  return text;
}

// The library in a folder of its own, with a store over it that the profile
// calls use.
std::string MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "glyphmaze-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

struct Library {
  Library() { std::ofstream(path, std::ios::binary) << LibraryText(); }
  ~Library() { std::filesystem::remove_all(folder); }

  const std::string folder = MakeFolder();
  const std::string path = folder + "/" + glyphmaze::storage::kLibraryFile;
  FileProfileStore store{FileProfileStore::Options{folder, {}}};
  glyphmaze::storage::ScopedProfileStore scope{store};
};

Library& TheLibrary() {
  static Library library;
  return library;
}

// Loading finds only the section headers; a section is parsed at its first
// lookup. The full parse looks into every section, so that each is parsed.
void LoadAndFindSections(benchmark::State& state) {
  const std::string& path = TheLibrary().path;
  for (auto _ : state) {
    auto file = glyphmaze::storage::LoadFile(path, std::size_t{64} << 20);
    auto document = glyphmaze::storage::IniDocument::Parse(std::move(file.bytes));
    benchmark::DoNotOptimize(document);
  }
}

void FullParse(benchmark::State& state) {
  const std::string& path = TheLibrary().path;
  std::vector<std::string> sections{"settings", "games"};
  for (int g = 1; g <= glyphmaze::storage::kMaxGames; ++g) sections.push_back(GameName(g));
  for (auto _ : state) {
    auto file = glyphmaze::storage::LoadFile(path, std::size_t{64} << 20);
    auto document = glyphmaze::storage::IniDocument::Parse(std::move(file.bytes));
    for (const std::string& section : sections) benchmark::DoNotOptimize(document.Get(section, "1"));
  }
}

void CachedRead(benchmark::State& state) {
  TheLibrary();
  std::array<char, 32> buffer;
  for (auto _ : state) {
    buffer.fill(' ');
    benchmark::DoNotOptimize(GetPrivateProfileStringA("games", "2048", "none", buffer.data(), 32, "wsearch.ini"));
  }
}

// Reads inside a batch see one version of the file and skip the stat(2).
void CachedReadInBatch(benchmark::State& state) {
  TheLibrary();
  std::array<char, 32> buffer;
  const glyphmaze::storage::ProfileBatch batch;
  for (auto _ : state) {
    buffer.fill(' ');
    benchmark::DoNotOptimize(GetPrivateProfileStringA("games", "2048", "none", buffer.data(), 32, "wsearch.ini"));
  }
}

// The floor under a cached read: the stat(2) that tells whether the file changed.
void StatOfTheFile(benchmark::State& state) {
  const std::string& path = TheLibrary().path;
  for (auto _ : state) benchmark::DoNotOptimize(glyphmaze::storage::IdentityOf(path));
}

void GamesListScan(benchmark::State& state) {
  TheLibrary();
  for (auto _ : state) {
    auto games = glyphmaze::storage::Library(TheLibrary().store).GamesList(glyphmaze::storage::GamesListEnd::NoneOnly);
    if (games.size() != 4096) state.SkipWithError("the scan did not list every game");
    benchmark::DoNotOptimize(games);
  }
}

void OneWrite(benchmark::State& state) {
  TheLibrary();
  int n = 0;
  for (auto _ : state) {
    const std::string value = GameName(1 + (n++ & 1));
    if (WritePrivateProfileStringA("games", "1", value.c_str(), "wsearch.ini") == 0) state.SkipWithError("write failed");
  }
}

// Rewrites every word of 500 games: 8,000 keys, the file's size unchanged.
void BatchOf8000Writes(benchmark::State& state) {
  TheLibrary();
  int n = 0;
  for (auto _ : state) {
    const char mark = (n++ & 1) ? 'X' : 'Y';
    glyphmaze::storage::ProfileBatch batch;
    for (int g = 1; g <= 500; ++g) {
      const std::string game = GameName(g);
      for (int w = 1; w <= 16; ++w) {
        std::string word = "WORD" + std::to_string(g * 16 + w);
        word[0] = mark;
        WritePrivateProfileStringA(game.c_str(), std::to_string(w).c_str(), word.c_str(), "wsearch.ini");
      }
    }
  }
}

BENCHMARK(LoadAndFindSections)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(CachedRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(CachedReadInBatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(StatOfTheFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(GamesListScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BatchOf8000Writes)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration, in microseconds, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      micros[run.benchmark_name()] = run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> micros;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.micros;
  if (t.contains("FullParse") && t.contains("CachedRead") && t.contains("GamesListScan")) {
    std::printf("\none cached read: %.3f us (target < 1 us); one full parse: %.0f us\n", t["CachedRead"],
                t["FullParse"]);
    if (t.contains("StatOfTheFile")) {
      std::printf("of which the stat(2) of the file: %.3f us; the store's own work: %.3f us\n", t["StatOfTheFile"],
                  t["CachedRead"] - t["StatOfTheFile"]);
    }
    if (t.contains("LoadAndFindSections")) {
      std::printf("loading the file and finding its sections (what a first read costs): %.0f us\n",
                  t["LoadAndFindSections"]);
    }
    if (t.contains("CachedReadInBatch")) {
      std::printf("one cached read inside a batch (no stat): %.3f us\n", t["CachedReadInBatch"]);
    }
    std::printf("games-list scan (one batch): %.0f us\n", t["GamesListScan"]);
    std::printf("games-list scan / full parse: %.2f (target <= 2)\n", t["GamesListScan"] / t["FullParse"]);
  }
  if (t.contains("OneWrite") && t.contains("BatchOf8000Writes")) {
    std::printf("batch of 8000 writes / one write: %.2f (target <= 3)\n", t["BatchOf8000Writes"] / t["OneWrite"]);
  }
  benchmark::Shutdown();
  return 0;
}
