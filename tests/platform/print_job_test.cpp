// A print handed to a printing system that takes it and never answers: the
// window goes on (its clock ticks while the job waits), and after a bounded
// wait the player is offered the PDF instead.

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include "platform/print_job.h"
#include "play/form3.h"
#include "print_fixture.h"
#include "tests/support/temp_folder.h"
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
  bool sendFirst = false;  // asks to send before it waits at the gate
  int handedOver = 0;
  int sent = 0;
  int finished = 0;
  int Finished() {
    const std::lock_guard lock(mutex);
    return finished;
  }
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
    return [gate = gate](const PrintedPage& page, const PrintJobs::MaySend& maySend) {
      std::unique_lock lock(gate->mutex);
      ++gate->handedOver;
      gate->words = page.lists.back().lines;
      const bool sending = gate->sendFirst && maySend();
      gate->opened.wait(lock, [&] { return gate->open; });
      ++gate->finished;
      if (!sending && !maySend()) return PrintResult::Failed;
      ++gate->sent;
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

// Given up on, a job that had not begun to send sends nothing once it
// could; one that was sending may still print, and the player is told so.
TEST_F(PrintJobsTest, jobGivenUpOnIsCancelledUnlessItWasSending) {
  const struct {
    const char* name;
    bool sendFirst;
    PrintResult told;
    int sent;
  } cases[] = {
      {"asking for the printer", false, PrintResult::Failed, 0},
      {"sending the page", true, PrintResult::MayStillPrint, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gate = std::make_shared<Gate>();
    gate->sendFirst = c.sendFirst;
    PrintJobs jobs(Blocking(), 200ms);
    EXPECT_EQ(jobs.Print(PageOf(page)), c.told);
    gate->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->Finished() == 1; }, 5000));
    EXPECT_EQ(gate->sent, c.sent);
  }
}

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

// A PDF asks the printing system nothing: both saves write at once, and
// only the print before the offer waited.
TEST_F(SilentServerPrint, pdfSavesWriteWithoutWaitingForTheServer) {
  ClickGame("ANIMALS");
  QTemporaryDir folder;
  const std::string pdf = folder.filePath("puzzle.pdf").toStdString();
  qt.askPath = [&](const QString&) { return QString::fromStdString(pdf); };
  form->AskWorksheet = [](const std::string&, games::WorksheetChoice) { return games::WorksheetChoice{true, 1}; };
  const struct {
    const char* name;
    std::function<void()> save;
    std::vector<std::string> told;
  } cases[] = {
      {"Print, then the PDF instead",
       [&] {
         fakes.messages.answers = {MsgAnswer::Yes};
         form->Command3_Click();
       },
       {kNotPrinted}},
      {"Save Worksheet as PDF", [&] { form->SaveWorksheet(); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(pdf);
    fakes.messages.shown.clear();
    c.save();
    std::vector<std::string> told;
    for (const auto& shown : fakes.messages.shown) told.push_back(shown.text);
    EXPECT_EQ(told, c.told);
    EXPECT_TRUE(glyphmaze::testing::ReadWholeFile(pdf).starts_with("%PDF-"));
  }
}

// Print Worksheet... asks for the printers before its dialog, and says so
// when no answer comes, the window's timers going on meanwhile.
TEST_F(SilentServerPrint, printWorksheetTellsThatTheServerDoesNotAnswerAndOpensNoDialog) {
  ClickGame("ANIMALS");
  form->AskWorksheet = [](const std::string&, games::WorksheetChoice) { return games::WorksheetChoice{true, 1}; };
  bool dialog = false;
  qt.askPrinter = [&](QPrinter&) { return dialog = true, false; };
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(20);
  form->PrintWorksheet();
  EXPECT_FALSE(dialog);
  EXPECT_GT(ticks, 0);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text,
            "The print system did not answer in time, so the worksheet could not be printed. You can save it as a "
            "PDF file instead.");
}

}  // namespace
}  // namespace glyphmaze::platform::testing
