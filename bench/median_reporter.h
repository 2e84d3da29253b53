#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace glyphmaze::bench {

// The usual table, keeping each benchmark's median time per iteration in
// microseconds, and the medians of its counters, by its name and "/" and its
// arguments when it has any.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name != "median") continue;
      const std::string& args = run.run_name.args;
      const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
      micros[name] = run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto& [counter, value] : run.counters) counters[name][counter] = value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> micros;
  std::map<std::string, std::map<std::string, double>> counters;
};

// Runs the benchmarks with their repetitions interleaved, so that a change
// in the machine's load touches both sides of a ratio alike.
inline void RunInterleaved(int argc, char** argv, MedianReporter& reporter) {
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks(&reporter);
}

}  // namespace glyphmaze::bench
