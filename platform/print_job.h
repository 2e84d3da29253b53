#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QPrinterInfo>

#include "seams/printer.h"

namespace glyphmaze::platform {

// Runs the event loop, the player's input held back, until done() or until
// wait has passed; whether done() came true. The window's timers tick and
// it repaints meanwhile.
bool WaitWithoutInput(const std::function<bool()>& done, std::chrono::milliseconds wait);

// Hands a page to the printing system on a thread of its own, so that a
// print server that takes a connection and never answers cannot stop the
// window: while the job runs, the window's timers tick and it repaints; the
// player's clicks and keys wait until the job is over. Once `wait` has
// passed, the job is given up on: one that has not begun to send the page
// is cancelled (it sends nothing when it gets there) and Print reports
// Failed; one that was sending it cannot be taken back, and Print reports
// MayStillPrint. A print asked for while an earlier job still waits for
// the system is not handed over, and fails too.
class PrintJobs {
 public:
  // Asked by the hand-over just before it sends the page: false when the job
  // was given up on, and then it sends nothing.
  using MaySend = std::function<bool()>;
  // What hands one page over; it runs on the job's thread and sees only a
  // copy of the page, made before the call.
  using HandOver = std::function<PrintResult(const PrintedPage& page, const MaySend& maySend)>;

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

// Asks the printing system for its printers on a thread of its own, as
// PrintJobs hands a page over, so that the print dialog opens only once the
// system has answered: the default printer (a null one when there is none),
// or no value when the system did not answer within wait or an earlier
// question still waits for its answer.
class PrinterQuestion {
 public:
  explicit PrinterQuestion(std::chrono::milliseconds wait) : wait_(wait) {}
  std::optional<QPrinterInfo> DefaultPrinter();

 private:
  struct Asked;
  std::chrono::milliseconds wait_;
  std::shared_ptr<Asked> last_;
};

}  // namespace glyphmaze::platform
