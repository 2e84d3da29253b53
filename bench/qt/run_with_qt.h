#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

// The main of a benchmark of the Qt layer: an application object (offscreen
// unless a platform is named), then the benchmarks, printed by the reporter.
template <class Reporter>
int RunWithQt(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
