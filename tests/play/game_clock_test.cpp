/*
 * Drives the game clock by hand: a test moves the fake clock on, calls Timer1_Timer(), and looks
 * at the label, the win message, the records and the writes to the store. Times are kept as
 * fractions of a day and turned into text by FormatHhMmSs(). A win needs a tick that finds List1
 * empty, a WordCount above zero and practice switched off. The overall record is written to the
 * store and survives a restart, while the session record lives in the form only.
 */
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/time_text.h"
#include "play_fixture.h"
#include "text/messages.h"

namespace glyphmaze::testing {
namespace {

// Differences between clock readings are in days, so a count of seconds is multiplied by this.
constexpr double kSecond = 1.0 / 86400;

// Whole days are dropped after rounding: 25 h 10 min shows as 01:10:00, and 23:59:59.6 rounds up
// to 24 hours and so shows as 00:00:00. 0.0625 of a day is 1.5 hours. Negative and huge values
// must give zeros, not a wrapped or overflowing number.
TEST(TimeText, durationsShowTheirTimeOfDayRoundedToTheSecond) {
  const struct {
    double days;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},
      {187 * kSecond, "00:03:07"},
      {(25 * 3600 + 10 * 60) * kSecond, "01:10:00"},
      {(23 * 3600 + 59 * 60 + 59.6) * kSecond, "00:00:00"},
      {(59.4) * kSecond, "00:00:59"},
      {(59.6) * kSecond, "00:01:00"},
      {0.0625, "01:30:00"},
      {-5 * kSecond, "00:00:00"},
      {1e300, "00:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatHhMmSs(c.days), c.text) << c.days;
}

class GameClock : public PlayTest {
 protected:
  void SetUp() override {
    Start();
    StartGame(kAnimalsBoard, {"CAT", "DOG"}, "ANIMALS");
  }
  // Empties the list without touching WordCount, so the win message still says 2 words.
  void FindAllWords() { form.List1.Clear(); }
  // The writes expected from one new record. The order matters, since the vectors are compared
  // item by item: first the time, then the title.
  std::vector<RecordingProfileStore::WriteCall> RecordWrites(const std::string& time, const std::string& title) {
    return {{"settings", "Time", time}, {"settings", "Title", title}};
  }
};

TEST_F(GameClock, eachTickShowsTheTimeTaken) {
  fakes.clock.AdvanceSeconds(187);
  form.Timer1_Timer();
  EXPECT_EQ(form.Label1.Caption(), "Time Taken 00:03:07");
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_EQ(form.GameWon, 0);
}

TEST_F(GameClock, gameOverADayLongShowsOnlyItsTimeOfDayButKeepsTheFullRecord) {
  FindAllWords();
  // That is 90600 seconds, about 1.0486 days. The label and the message lose the whole day, but
  // the record must keep it, or a day-long game would beat a game of two hours.
  fakes.clock.AdvanceSeconds(25 * 3600 + 10 * 60);
  form.Timer1_Timer();
  EXPECT_EQ(form.Label1.Caption(), "Time Taken 01:10:00");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "You have won - you took 01:10:00 to find 2 words from ANIMALS");
  EXPECT_NEAR(form.BestTime, (25 * 3600 + 10 * 60) * kSecond, 1e-9);
}

TEST_F(GameClock, winWritesTimeThenTitleThenShowsTheMessageAndStopsTheClock) {
  FindAllWords();
  fakes.clock.AdvanceSeconds(133);
  std::size_t writesWhileOpen = 0;
  // Counts the writes at the moment the box opens. Two by then means that the record is stored
  // before the player answers.
  fakes.messages.onShow = [&] { writesWhileOpen = store.writes.size(); };
  form.Timer1_Timer();
  // 133 / 86400 to 15 significant digits, in the exponent form that the store receives for so
  // small a number.
  EXPECT_EQ(store.writes, RecordWrites("1.53935185185185E-03", "ANIMALS"));
  EXPECT_EQ(writesWhileOpen, 2u);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "You have won - you took 00:02:13 to find 2 words from ANIMALS");
  EXPECT_EQ(fakes.messages.shown[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(fakes.messages.shown[0].icon, MsgIcon::Information);
  EXPECT_FALSE(form.Timer1.Enabled());
  EXPECT_EQ(form.GameWon, 1);
  EXPECT_EQ(form.BestTitle, "ANIMALS");
  EXPECT_EQ(form.SessionBestTitle, "ANIMALS");
  EXPECT_NEAR(form.SessionBestTime, 133 * kSecond, 1e-12);
  EXPECT_EQ(form.Label1.Caption(), "Time Taken 00:02:13");
}

// English says "words" for one word too; a catalogue can tell them apart.
TEST_F(GameClock, winOfOneWordSaysSoInALanguageThatTellsOneFromMany) {
  // The catalogue is set for the whole program, so the destructor puts it back; a copy would put
  // it back twice, hence the deleted copy operations. In the texts %1 is the time, %2 the number
  // of words and %3 the title.
  const struct InUse {
    InUse() {
      text::UseCatalogue([](std::string_view name, std::string_view) -> std::optional<std::string> {
        if (name == "YouHaveWonOneWord") return "one: %2 %3 %1";
        if (name == "YouHaveWonManyWords") return "many: %2 %3 %1";
        return std::nullopt;
      });
    }
    InUse(const InUse&) = delete;
    InUse& operator=(const InUse&) = delete;
    ~InUse() { text::UseCatalogue({}); }  // English again, even when a check stops the test
  } catalogue;
  const struct {
    std::initializer_list<const char*> words;
    const char* text;
  } cases[] = {{{"CAT"}, "one: 1 ANIMALS 00:00:05"}, {{"CAT", "DOG"}, "many: 2 ANIMALS 00:00:05"}};
  for (const auto& c : cases) {
    // Sets StartTime anew, so the second game also takes 5 seconds and not 10.
    StartGame(kAnimalsBoard, c.words, "ANIMALS");
    FindAllWords();
    fakes.clock.AdvanceSeconds(5);
    form.Timer1_Timer();
    ASSERT_FALSE(fakes.messages.shown.empty());
    EXPECT_EQ(fakes.messages.shown.back().text, c.text);
  }
}

TEST_F(GameClock, winClosedLaterResetsStartTimeWhenTheMessageIsAnswered) {
  FindAllWords();
  fakes.clock.AdvanceSeconds(60);
  fakes.messages.onShow = [&] { fakes.clock.AdvanceSeconds(30); };
  form.Timer1_Timer();
  // StartTime is taken after the box closes, so it includes the 30 seconds that the box stood
  // open.
  EXPECT_DOUBLE_EQ(form.StartTime, fakes.clock.Now());
}

TEST_F(GameClock, ticksWhileTheWinMessageIsOpenDoNotWinAgain) {
  FindAllWords();
  fakes.clock.AdvanceSeconds(60);
  fakes.messages.onShow = [&] {
    fakes.clock.AdvanceSeconds(1);
    // A tick from inside the open box, one second after the win. The list is still empty, so
    // without a guard it would win again, show a second box and put 61 seconds in place of 60.
    form.Timer1_Timer();
  };
  form.Timer1_Timer();
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(store.writes.size(), 2u);
  EXPECT_NEAR(form.BestTime, 60 * kSecond, 1e-12);
  fakes.messages.onShow = nullptr;
  form.Timer1_Timer();
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

// A record of 0 stands for none, so any time replaces it. The overall and the session record are
// judged apart: with 30 seconds overall and no session record, a game of 90 seconds sets only the
// session's.
TEST_F(GameClock, recordsAreReplacedOnlyByStrictlyShorterTimes) {
  const struct {
    const char* name;
    double best, session;
    double elapsedSeconds;
    bool newBest, newSession;
  } cases[] = {
      {"no record yet", 0, 0, 90, true, true},
      {"equal to both records", 90 * kSecond, 90 * kSecond, 90, false, false},
      {"shorter than both", 90 * kSecond, 90 * kSecond, 89, true, true},
      {"older overall record is faster", 30 * kSecond, 0, 90, false, true},
      {"slower than both", 60 * kSecond, 60 * kSecond, 90, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.writes.clear();
    form.BestTime = c.best;
    form.BestTitle = "OLD";
    form.SessionBestTime = c.session;
    form.SessionBestTitle = "OLDRUN";
    StartGame(kAnimalsBoard, {}, "BIRDS");
    // StartGame() has set this to 0 for the empty list, and a game without words cannot be won.
    form.WordCount = 2;
    fakes.clock.AdvanceSeconds(c.elapsedSeconds);
    form.Timer1_Timer();
    ASSERT_EQ(form.GameWon, 1);
    EXPECT_EQ(form.BestTitle, c.newBest ? "BIRDS" : "OLD");
    EXPECT_EQ(form.BestTime == c.best, !c.newBest);
    EXPECT_EQ(store.writes.empty(), !c.newBest);
    EXPECT_EQ(form.SessionBestTitle, c.newSession ? "BIRDS" : "OLDRUN");
    EXPECT_EQ(form.SessionBestTime == c.session, !c.newSession);
  }
}

TEST_F(GameClock, equalTimeKeepsARecordReadBackAFractionAboveItsSeconds) {
  // Read back, this is slightly more than 1 / 86400. A plain "less than" would take the equal
  // second for a shorter time and replace the title.
  store.Prepare("settings", "Time", "1.15740740740741E-05");  // one second, rounded up
  store.Prepare("settings", "Title", "OLD");
  Start();
  StartGame(kAnimalsBoard, {}, "NEW");
  form.WordCount = 1;
  fakes.clock.AdvanceSeconds(1);
  form.Timer1_Timer();
  ASSERT_EQ(form.GameWon, 1);
  EXPECT_EQ(form.BestTitle, "OLD");
  EXPECT_TRUE(store.writes.empty());
}

TEST_F(GameClock, practiceGameIsNeverWonUntilPracticeIsSwitchedOff) {
  form.Check1.Click();
  // Cleared after the click, so the check below covers only what the ticks write.
  store.writes.clear();
  FindAllWords();
  fakes.clock.AdvanceSeconds(40);
  form.Timer1_Timer();
  form.Timer1_Timer();
  EXPECT_EQ(form.Label1.Caption(), "Time Taken 00:00:40");
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(store.writes.empty());
  EXPECT_TRUE(form.Timer1.Enabled());
  EXPECT_EQ(form.GameWon, 0);

  form.Check1.Click();
  // The clock ran on during practice, so the win counts 40 + 5 seconds.
  fakes.clock.AdvanceSeconds(5);
  form.Timer1_Timer();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "You have won - you took 00:00:45 to find 2 words from ANIMALS");
}

TEST_F(GameClock, gameWithNoWordsInPlayIsNeverWon) {
  // List1 is empty from the start here, which must not pass for a list whose words were found.
  StartGame(kAnimalsBoard, {});
  fakes.clock.AdvanceSeconds(10);
  form.Timer1_Timer();
  EXPECT_EQ(form.Label1.Caption(), "Time Taken 00:00:10");
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(form.BestTime, 0);
  EXPECT_EQ(form.SessionBestTime, 0);
}

TEST_F(GameClock, winNamesTheGameBeingPlayedNotTheGamesListSelection) {
  form.List2.AddItem("ANIMALS");
  form.List2.AddItem("BIRDS");
  // BIRDS is selected while ANIMALS is being played, so a title taken from the list would show up
  // in the message and in both records.
  form.List2.SetListIndex(1);
  FindAllWords();
  fakes.clock.AdvanceSeconds(20);
  form.Timer1_Timer();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "You have won - you took 00:00:20 to find 2 words from ANIMALS");
  EXPECT_EQ(form.BestTitle, "ANIMALS");
  EXPECT_EQ(form.SessionBestTitle, "ANIMALS");
}

TEST_F(GameClock, startTimeAheadOfTheClockCountsAsNoTimeTaken) {
  // Puts the start 100 seconds into the future, as when the system clock is set back during a
  // game.
  form.StartTime = fakes.clock.Now() + 100 * kSecond;
  FindAllWords();
  form.Timer1_Timer();
  EXPECT_EQ(form.Label1.Caption(), "Time Taken 00:00:00");
  // The win took no time, so its record is 0, which reads back as no record.
  EXPECT_EQ(form.BestTime, 0);
  EXPECT_EQ(store.writes, RecordWrites("0", "ANIMALS"));
}

TEST_F(GameClock, recordWrittenAtAWinIsReadBackByTheNextStartUp) {
  FindAllWords();
  fakes.clock.AdvanceSeconds(133);
  form.Timer1_Timer();
  // A second window over the same store, as after a restart. The tolerance covers the rounding of
  // the stored text to 15 digits.
  FakeServices other{store};
  Form1 next{other.services()};
  next.Form_Load();
  EXPECT_NEAR(next.BestTime, 133 * kSecond, 1e-15);
  EXPECT_EQ(next.BestTitle, "ANIMALS");
}

}  // namespace
}  // namespace glyphmaze::testing
