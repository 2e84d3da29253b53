#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "seams/printer.h"

namespace glyphmaze::platform {

// Hands a page to the printing system on a thread of its own, so that a
// print server that takes a connection and never answers cannot stop the
// window: while the job runs, the window's timers tick and it repaints; the
// player's clicks and keys wait until the job is over. Once `wait` has
// passed, the job is left to finish on its own and Print reports Failed, so
// that the player can keep the page another way; a print asked for while an
// earlier job still waits for the system is not handed over, and fails too.
class PrintJobs {
 public:
  // What hands one page over; it runs on the job's thread and sees only a
  // copy of the page, made before the call.
  using HandOver = std::function<PrintResult(const PrintedPage& page)>;

  explicit PrintJobs(HandOver handOver, std::chrono::milliseconds wait = std::chrono::seconds(5));
  ~PrintJobs();
  PrintJobs(const PrintJobs&) = delete;
  PrintJobs& operator=(const PrintJobs&) = delete;

  PrintResult Print(const PrintedPage& page);

 private:
  struct Job;
  HandOver handOver_;
  std::chrono::milliseconds wait_;
  std::shared_ptr<Job> last_;
};

}  // namespace glyphmaze::platform
