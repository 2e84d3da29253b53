// A print handed to a printing system that takes it and never answers: the
// window goes on (its clock ticks while the job waits), and after a bounded
// wait the player is offered the PDF instead.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include "platform/print_job.h"
#include "play/form3.h"
#include "print_fixture.h"
#include "window_fixture.h"

namespace glyphmaze::platform::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kNotPrinted = "The puzzle could not be printed. Do you want to save it as a PDF file instead?";

// A hand-over that does not come back until it is let go.
struct Gate {
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
  int handedOver = 0;
  std::vector<std::string> words;  // of the last page handed over
  void Open() {
    const std::lock_guard lock(mutex);
    open = true;
    opened.notify_all();
  }
};

class PrintJobsTest : public ::testing::Test {
 protected:
  void TearDown() override { gate->Open(); }
  PrintJobs::HandOver Blocking() {
    return [gate = gate](const PrintedPage& page) {
      std::unique_lock lock(gate->mutex);
      ++gate->handedOver;
      gate->words = page.lists.back().lines;
      gate->opened.wait(lock, [&] { return gate->open; });
      return PrintResult::Printed;
    };
  }
  std::shared_ptr<Gate> gate = std::make_shared<Gate>();
  Form3 page;
};

TEST_F(PrintJobsTest, jobThatComesBackInTimeGivesItsResultAndSeesThePage) {
  gate->Open();
  PrintJobs jobs(Blocking());
  page.List1.AddItem("CAT");
  EXPECT_EQ(jobs.Print(PageOf(page)), PrintResult::Printed);
  EXPECT_THAT(gate->words, ::testing::ElementsAre("CAT"));
}

TEST_F(PrintJobsTest, jobThatHangsLetsTimersRunFailsAfterTheWaitAndBarsTheNextUntilItEnds) {
  PrintJobs jobs(Blocking(), 300ms);
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(20);
  EXPECT_EQ(jobs.Print(PageOf(page)), PrintResult::Failed);
  EXPECT_GT(ticks, 0) << "the window's timers stood still while the job waited";
  // The page may be refilled at once: the job paints a copy.
  page.List1.AddItem("DOG");
  EXPECT_EQ(jobs.Print(PageOf(page)), PrintResult::Failed);
  EXPECT_EQ(gate->handedOver, 1);

  gate->Open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return jobs.Print(PageOf(page)) == PrintResult::Printed; }, 5000));
  EXPECT_EQ(gate->handedOver, 2);
  EXPECT_THAT(gate->words, ::testing::ElementsAre("DOG"));
}

// The printing code's own print server: a socket that takes connections and
// never answers one.
class SilentPrintServer {
 public:
  SilentPrintServer() {
    std::filesystem::create_directories(PrivateCupsFolder());
    const std::string path = PrivateCupsSocket().string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return;
    path.copy(address.sun_path, path.size());
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    unlink(path.c_str());
    listening_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                 listen(fd_, 64) == 0;
  }
  // Closing the socket ends the waiting connections, and so the jobs.
  ~SilentPrintServer() {
    if (fd_ >= 0) close(fd_);
    unlink(PrivateCupsSocket().c_str());
  }
  SilentPrintServer(const SilentPrintServer&) = delete;
  SilentPrintServer& operator=(const SilentPrintServer&) = delete;
  bool Listening() const { return listening_; }

 private:
  int fd_ = -1;
  bool listening_ = false;
};

class SilentServerPrint : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Listening());
    PrepareGames({"ANIMALS:CAT,HORSE,DOG"});
    printer = &qt;
    Start();
  }
  SilentPrintServer server;
  QtPrinter qt{1s};
};

TEST_F(SilentServerPrint, clockTicksWhileThePrintWaitsAndThenThePdfIsOffered) {
  ClickGame("ANIMALS");
  std::string clockAtTheBox;
  fakes.messages.onShow = [&] { clockAtTheBox = Widget<QLabel>(form->Label1)->text().toStdString(); };
  fakes.messages.answers = {MsgAnswer::No};
  fakes.clock.AdvanceSeconds(2);
  QTest::mouseClick(Widget<QPushButton>(form->Command3), Qt::LeftButton);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, kNotPrinted);
  EXPECT_EQ(clockAtTheBox, "Time Taken 00:00:02");
}

}  // namespace
}  // namespace glyphmaze::platform::testing
