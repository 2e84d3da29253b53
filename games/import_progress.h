#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace glyphmaze::games {

// How a long import tells how far it has gone and learns that it is to stop,
// from another thread; either part may be missing. A stopped import writes
// nothing.
struct ImportProgress {
  std::function<void(std::size_t done, std::size_t total)> report{};
  const std::atomic<bool>* cancel = nullptr;

  bool Cancelled() const { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }
  void Report(std::size_t done, std::size_t total) const {
    if (report) report(done, total);
  }
};

}  // namespace glyphmaze::games
