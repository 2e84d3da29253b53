#include "platform/print_job.h"

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace glyphmaze::platform {

struct PrintJobs::Job {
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
    job->result = handOver(copy);
    job->done.store(true);
  }).detach();
  // Timers and repaints go on; the player's input waits for the answer.
  QEventLoop loop;
  QTimer poll;
  QElapsedTimer waited;
  waited.start();
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (job->done.load() || waited.elapsed() >= wait_.count()) loop.quit();
  });
  poll.start(10);
  if (!job->done.load()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  return job->done.load() ? job->result : PrintResult::Failed;
}

}  // namespace glyphmaze::platform
