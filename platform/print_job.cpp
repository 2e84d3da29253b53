#include "platform/print_job.h"

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace glyphmaze::platform {

bool WaitWithoutInput(const std::function<bool()>& done, std::chrono::milliseconds wait) {
  if (done()) return true;
  QEventLoop loop;
  QTimer poll;
  QElapsedTimer waited;
  waited.start();
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done() || waited.elapsed() >= wait.count()) loop.quit();
  });
  poll.start(10);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return done();
}

struct PrintJobs::Job {
  enum Stage { Asking, Sending, GivenUp };
  std::atomic<int> stage{Asking};
  std::atomic<bool> done{false};
  PrintResult result = PrintResult::Failed;  // written before done, read after
};

PrintJobs::PrintJobs(HandOver handOver, std::chrono::milliseconds wait) : handOver_(std::move(handOver)), wait_(wait) {}

// A job still running keeps what it needs (its page and its state) to itself.
PrintJobs::~PrintJobs() = default;

PrintResult PrintJobs::Print(const PrintedPage& page) {
  if (last_ && !last_->done.load()) return PrintResult::Failed;
  auto job = std::make_shared<Job>();
  last_ = job;
  // The job paints a copy of the page, so the window may refill its own.
  std::thread([job, handOver = handOver_, copy = page] {
    const MaySend maySend = [&job] {
      int asking = Job::Asking;
      return job->stage.compare_exchange_strong(asking, Job::Sending);
    };
    job->result = handOver(copy, maySend);
    job->done.store(true);
  }).detach();
  if (WaitWithoutInput([&job] { return job->done.load(); }, wait_)) return job->result;
  if (job->done.load()) return job->result;  // just now
  // Either the job has not begun to send and never will, or it is sending.
  int asking = Job::Asking;
  if (job->stage.compare_exchange_strong(asking, Job::GivenUp)) return PrintResult::Failed;
  return PrintResult::MayStillPrint;
}

struct PrinterQuestion::Asked {
  std::atomic<bool> done{false};
  // Made in place, before done, read after: the answer may come only as the
  // program ends, and assigning over an empty QPrinterInfo then frees what
  // Qt has already freed.
  std::optional<QPrinterInfo> printer;
};

std::optional<QPrinterInfo> PrinterQuestion::DefaultPrinter() {
  if (last_ && !last_->done.load()) return std::nullopt;
  auto asked = std::make_shared<Asked>();
  last_ = asked;
  std::thread([asked] {
    asked->printer.emplace(QPrinterInfo::defaultPrinter());
    asked->done.store(true);
  }).detach();
  if (!WaitWithoutInput([&asked] { return asked->done.load(); }, wait_)) return std::nullopt;
  return *asked->printer;
}

}  // namespace glyphmaze::platform
