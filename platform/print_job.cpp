#include "platform/print_job.h"

#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "controls/controls.h"
#include "controls/form.h"

namespace glyphmaze::platform {

namespace {

// What the printed page draws, copied, so that the window may refill its
// page while a job still paints the last one. Handlers are not copied.
class PageCopy final : public Form {
 public:
  explicit PageCopy(const Form& page) : Form(page.Caption(), page.ClientWidth(), page.ClientHeight()) {
    for (const Control* control : page.Controls()) {
      switch (control->Kind()) {
        case ControlKind::PictureBox: {
          auto copy = std::make_unique<PictureBox>(static_cast<const PictureBox&>(*control));
          copy->OnMouseDown = nullptr;
          Keep(std::move(copy), *control);
          break;
        }
        case ControlKind::Label: Keep(std::make_unique<Label>(static_cast<const Label&>(*control)), *control); break;
        case ControlKind::ListBox: {
          auto copy = std::make_unique<ListBox>(static_cast<const ListBox&>(*control));
          copy->OnClick = nullptr;
          Keep(std::move(copy), *control);
          break;
        }
        default: break;  // the page draws no other kind
      }
    }
  }

 private:
  void Keep(std::unique_ptr<Control> copy, const Control& original) {
    Place(*copy, original.Name(), original.Geometry());
    kept_.push_back(std::move(copy));
  }
  std::vector<std::unique_ptr<Control>> kept_;
};

}  // namespace

struct PrintJobs::Job {
  std::atomic<bool> done{false};
  PrintResult result = PrintResult::Failed;  // written before done, read after
};

PrintJobs::PrintJobs(HandOver handOver, std::chrono::milliseconds wait) : handOver_(std::move(handOver)), wait_(wait) {}

// A job still running keeps what it needs (the copy and its state) to itself.
PrintJobs::~PrintJobs() = default;

PrintResult PrintJobs::Print(const Form& page) {
  if (last_ && !last_->done.load()) return PrintResult::Failed;
  auto job = std::make_shared<Job>();
  last_ = job;
  std::thread([job, handOver = handOver_, copy = std::make_shared<PageCopy>(page)] {
    job->result = handOver(*copy);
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
