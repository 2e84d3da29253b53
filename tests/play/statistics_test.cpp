/*
 * Drives the statistics buttons of a form over a fake clock, message box and profile store:
 * Command4_Click shows the best times in a box, and Command5_Click clears them after a question.
 * Times are fractions of a day, and a time of zero stands for no record. A stored record has to be
 * prepared before Start, which loads it; a win then comes from an empty word list at a timer tick.
 * Boxes and writes pile up in the fakes, so tests drain them before the step they check.
 */
#include <string>
#include <vector>

#include "play_fixture.h"

namespace glyphmaze::testing {
namespace {

using Writes = std::vector<RecordingProfileStore::WriteCall>;

// One second in the unit of the stored times, a fraction of a day: 133 * kSecond is about
// 0.00153935, the value StoreRecord prepares.
constexpr double kSecond = 1.0 / 86400;

class Statistics : public PlayTest {
 protected:
  // The record of an earlier run, as the file keeps it: 2 minutes 13 seconds.
  void StoreRecord(const char* title = "FRUIT") {
    store.Prepare("settings", "Time", "1.53935185185185E-03");
    store.Prepare("settings", "Title", title);
  }
  // Wins by emptying the word list before the tick instead of pressing cells. A failed ASSERT here
  // leaves this helper but not the calling test.
  void WinAfterSeconds(double seconds, const char* title = "ANIMALS") {
    StartGame(kAnimalsBoard, {"CAT", "DOG"}, title);
    form.List1.Clear();
    fakes.clock.AdvanceSeconds(seconds);
    form.Timer1_Timer();
    ASSERT_EQ(form.GameWon, 1);
  }
  // The texts of the boxes shown since the last call.
  std::vector<std::string> BoxesShown() {
    std::vector<std::string> texts;
    for (const auto& box : fakes.messages.shown) texts.push_back(box.text);
    fakes.messages.shown.clear();
    return texts;
  }
};

TEST_F(Statistics, showsNoBoxWithoutARecord) {
  Start();
  form.Command4_Click();
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(Statistics, recordsShowAsTheOverallLineTwoCarriageReturnsAndTheRunLine) {
  const struct {
    double best;
    const char* bestTitle;
    double session;
    const char* sessionTitle;
    const char* text;
  } cases[] = {
      {133 * kSecond, "FRUIT", 0, "", "Fastest overall time 00:02:13 on FRUIT\r\r"},
      {133 * kSecond, "FRUIT", 187 * kSecond, "ANIMALS",
       "Fastest overall time 00:02:13 on FRUIT\r\rFastest time this sesion 00:03:07 on ANIMALS"},
      // Whole days drop out of the shown time.
      {(25 * 3600 + 10 * 60) * kSecond, "LONG", (25 * 3600 + 10 * 60) * kSecond, "LONG",
       "Fastest overall time 01:10:00 on LONG\r\rFastest time this sesion 01:10:00 on LONG"},
  };
  Start();
  // The fields are set directly, so no load or win has to produce these pairs. In the last case
  // 90600 seconds is one day and 4200 seconds, hence 01:10:00.
  for (const auto& c : cases) {
    form.BestTime = c.best;
    form.BestTitle = c.bestTitle;
    form.SessionBestTime = c.session;
    form.SessionBestTitle = c.sessionTitle;
    fakes.messages.shown.clear();
    form.Command4_Click();
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.text;
    EXPECT_EQ(fakes.messages.shown[0].text, c.text);
    EXPECT_EQ(fakes.messages.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(fakes.messages.shown[0].icon, MsgIcon::None);
  }
  EXPECT_TRUE(store.writes.empty());
}

TEST_F(Statistics, aRecordLoadedAtStartUpShowsAloneUntilTheFirstWin) {
  StoreRecord();
  Start();
  form.Command4_Click();
  EXPECT_EQ(BoxesShown(), (std::vector<std::string>{"Fastest overall time 00:02:13 on FRUIT\r\r"}));
  // 187 seconds is slower than the stored 133, so FRUIT keeps the overall record and this win
  // becomes the session's best.
  WinAfterSeconds(187);
  // Drops the box of the win itself.
  BoxesShown();
  form.Command4_Click();
  EXPECT_EQ(BoxesShown(),
            (std::vector<std::string>{
                "Fastest overall time 00:02:13 on FRUIT\r\rFastest time this sesion 00:03:07 on ANIMALS"}));
}

TEST_F(Statistics, clearAsksFirstAndNoLeavesEverything) {
  StoreRecord();
  Start();
  // 60 seconds beats the stored 133, so this one win holds both records before the question is
  // asked.
  WinAfterSeconds(60);
  store.writes.clear();
  fakes.messages.shown.clear();
  fakes.messages.answers = {MsgAnswer::No};
  form.Command5_Click();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "Are you sure you wish to clear statistics?");
  EXPECT_EQ(fakes.messages.shown[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(fakes.messages.shown[0].icon, MsgIcon::Question);
  EXPECT_NEAR(form.BestTime, 60 * kSecond, 1e-12);
  EXPECT_NEAR(form.SessionBestTime, 60 * kSecond, 1e-12);
  EXPECT_TRUE(store.writes.empty());
}

TEST_F(Statistics, clearForgetsBothTimesWritesTimeZeroAndKeepsTheTitles) {
  StoreRecord();
  Start();
  WinAfterSeconds(60);
  store.writes.clear();
  fakes.messages.answers = {MsgAnswer::Yes};
  form.Command5_Click();
  EXPECT_EQ(form.BestTime, 0);
  EXPECT_EQ(form.SessionBestTime, 0);
  EXPECT_EQ(form.BestTitle, "ANIMALS");
  EXPECT_EQ(form.SessionBestTitle, "ANIMALS");
  // The title is not written, so the file goes on naming ANIMALS beside a time of zero.
  EXPECT_EQ(store.writes, (Writes{{"settings", "Time", "0"}}));
  BoxesShown();
  form.Command4_Click();
  EXPECT_TRUE(BoxesShown().empty());

  // The next run finds no record, while the file keeps the old title.
  Form1 nextRun{fakes.services()};
  nextRun.Form_Load();
  EXPECT_EQ(nextRun.BestTime, 0);
  EXPECT_EQ(store.memory.Read("wsearch.ini", "settings", "Title"), "ANIMALS");
  nextRun.Command4_Click();
  EXPECT_TRUE(BoxesShown().empty());
}

TEST_F(Statistics, afterClearTheNextWinBecomesBothRecordsWhateverItsTime) {
  StoreRecord();
  Start();
  StartGame(kAnimalsBoard, {"CAT", "DOG"}, "ANIMALS");
  // The clear comes 30 seconds into the game and does not restart its clock: 30 + 5370 = 5400
  // seconds, and 5400 / 86400 is exactly 0.0625.
  fakes.clock.AdvanceSeconds(30);
  form.Command5_Click();  // answered Yes
  form.Timer1_Timer();
  EXPECT_TRUE(form.Timer1.Enabled());  // the game goes on
  EXPECT_EQ(form.GameWon, 0);
  // Drops the zero that the clear wrote, so that the check below sees the win's writes alone.
  store.writes.clear();
  form.List1.Clear();
  fakes.clock.AdvanceSeconds(5400 - 30);  // far slower than the old record
  form.Timer1_Timer();
  EXPECT_EQ(store.writes, (Writes{{"settings", "Time", "0.0625"}, {"settings", "Title", "ANIMALS"}}));
  EXPECT_NEAR(form.BestTime, 5400 * kSecond, 1e-12);
  EXPECT_NEAR(form.SessionBestTime, 5400 * kSecond, 1e-12);
  BoxesShown();
  form.Command4_Click();
  EXPECT_EQ(BoxesShown(),
            (std::vector<std::string>{
                "Fastest overall time 01:30:00 on ANIMALS\r\rFastest time this sesion 01:30:00 on ANIMALS"}));
}

TEST_F(Statistics, theButtonsRunTheirHandlers) {
  StoreRecord();
  Start();
  form.Command4.Click();
  EXPECT_EQ(BoxesShown().size(), 1u);
  form.Command5.Click();
  EXPECT_EQ(form.BestTime, 0);
}

}  // namespace
}  // namespace glyphmaze::testing
