// Playing through the real widgets: games list, board presses, clock ticks.
#include <map>

#include <QApplication>
#include <QCheckBox>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include "platform/board_painter.h"
#include "platform/board_widget.h"

#include "storage/library.h"
#include "text/number_text.h"
#include "window_fixture.h"

namespace glyphmaze::platform::testing {
namespace {

using ::testing::ElementsAre;

// Hands on every paint event of the widgets it watches.
class PaintSpy : public QObject {
 public:
  explicit PaintSpy(std::function<void(QWidget&, const QRegion&)> seen) : seen_(std::move(seen)) {}
  // Returns false for each event, so the widget still gets it and paints as it would unwatched.
  // Installed on widgets only, because the cast of the watched object is not checked.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      seen_(static_cast<QWidget&>(*watched), static_cast<QPaintEvent&>(*event).region());
    }
    return false;
  }

 private:
  std::function<void(QWidget&, const QRegion&)> seen_;
};

// Starts the window at rest with a game of three words and a game of one, the short one for tests
// that need a quick win. Messages, beeps and the clock are fakes: time moves only when a test
// advances it, and the resign question is answered Yes unless a test sets another answer.
class PlayTest : public WindowTest {
 protected:
  void SetUp() override {
    PrepareGames({"ANIMALS:CAT,HORSE,DOG", "FRUIT:PEAR"});
    Start();
  }
  // Looks for a message that begins with the winning words; rfind from position 0 can match only
  // at the start. Messages stay in the list until a test clears it, so an earlier win would count
  // as well.
  bool Won() const {
    for (const auto& box : fakes.messages.shown) {
      if (box.text.rfind("You have won", 0) == 0) return true;
    }
    return false;
  }
  // The clock's label shows the fake clock's time: a tick has run since.
  bool TickedAt(const char* shown) const { return Widget<QLabel>(form->Label1)->text() == shown; }
};

TEST_F(PlayTest, clickingAGameBuildsABoardHoldingEveryWord) {
  ClickGame("ANIMALS");
  EXPECT_EQ(form->List2.Text(), "ANIMALS");
  // The words are listed in alphabetical order, not in the order of the file.
  EXPECT_THAT(Shown(form->List1), ElementsAre("CAT", "DOG", "HORSE"));
  // As many cells as letters means that the whole word was found on the board.
  for (const char* word : {"CAT", "DOG", "HORSE"}) EXPECT_EQ(FindWord(word).size(), std::string(word).size());
  // Timer2 drives the idle animation and Timer1 the game's clock, so starting a game stops one and
  // starts the other.
  EXPECT_FALSE(form->Timer2.Enabled());
  EXPECT_TRUE(form->Timer1.Enabled());
}

TEST_F(PlayTest, clickingAWordsCellsInOrderRemovesItAndLeavesItsRings) {
  ClickGame("ANIMALS");
  // Where the rings are expected, noted before the word is clicked away.
  const auto cells = FindWord("DOG");
  ClickWord("DOG");
  EXPECT_THAT(Shown(form->List1), ElementsAre("CAT", "HORSE"));
  ASSERT_EQ(form->Picture1.Rings().size(), cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Ring& ring = form->Picture1.Rings()[i];
    // A ring lies 200 twips in from the left and top of its cell, and rings are kept in the order
    // of the clicks.
    EXPECT_EQ(ring.x, kCellTwips * cells[i].col + 200);
    EXPECT_EQ(ring.y, kCellTwips * cells[i].row + 200);
    EXPECT_EQ(ring.colour, 0);
  }
  // One beep for the whole word, not one for each letter.
  EXPECT_EQ(fakes.beeper.beeps, 1);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(PlayTest, aWrongLetterShowsTheMismatchAndPaintsTheRingsWhite) {
  ClickGame("ANIMALS");
  // A right first letter, so that two rings stand when the wrong one follows.
  ClickCell(FindWord("HORSE").front());
  std::vector<int> coloursWhileShown;
  // Runs while the message is shown, so it sees the rings before they are painted over.
  fakes.messages.onShow = [&] {
    for (const Ring& ring : form->Picture1.Rings()) coloursWhileShown.push_back(ring.colour);
  };
  ClickCell(CellNoWordBeginsWith());
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "This does not match to any available word");
  EXPECT_EQ(fakes.messages.shown[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(fakes.messages.shown[0].icon, MsgIcon::Stop);
  // Both rings are still black while the player reads the message.
  EXPECT_THAT(coloursWhileShown, ElementsAre(0, 0));
  const auto& rings = form->Picture1.Rings();
  // Black rings are not taken away: a white one is added over each, so two clicks leave four
  // entries.
  ASSERT_EQ(rings.size(), 4u);
  EXPECT_EQ(rings[2].colour, kWhite);
  EXPECT_EQ(rings[3].colour, kWhite);
  EXPECT_EQ(rings[2].x, rings[1].x);  // the last click is painted over first
  EXPECT_EQ(rings[3].x, rings[0].x);
  EXPECT_EQ(Shown(form->List1).size(), 3u);
}

TEST_F(PlayTest, pressesInTheMarginOrPastTheCellsAreIgnored) {
  ClickGame("ANIMALS");
  const TwipScale scale = window->Scale();
  // One point in the left margin, one in the top margin and one in the board's last pixel column,
  // beyond the last cell.
  for (QPoint at : {QPoint(scale.Px(60), scale.Px(1000)), QPoint(scale.Px(1000), scale.Px(60)),
                    QPoint(window->Board().width() - 1, scale.Px(1000))}) {
    QTest::mouseClick(&window->Board(), Qt::LeftButton, {}, at);
  }
  EXPECT_TRUE(form->Picture1.Rings().empty());
  // Another button with Shift held rings a cell just the same. At 100 twips the point is past the
  // margin that 60 fell into, and so lies in the first column.
  QTest::mouseClick(&window->Board(), Qt::RightButton, Qt::ShiftModifier, QPoint(scale.Px(100), scale.Px(7490)));
  ASSERT_FALSE(form->Picture1.Rings().empty());  // and a white one, should its letter begin no word
  EXPECT_EQ(form->Picture1.Rings()[0].x, 200);
  EXPECT_EQ(form->Picture1.Rings()[0].y, 7200);
}

TEST_F(PlayTest, findingTheLastWordWinsWithTheMessageAndWritesTimeThenTitle) {
  ClickGame("ANIMALS");
  ClickWord("CAT");
  ClickWord("DOG");
  // 187 seconds are 3 minutes and 7 seconds, the 00:03:07 expected in the message and on the
  // label.
  fakes.clock.AdvanceSeconds(187);
  // Leaves only the writes of the win to compare; ElementsAre below checks their order too.
  store.writes.clear();
  ClickWord("HORSE");
  // The win need not come within the last click, so events are run until its message is there.
  ASSERT_TRUE(WaitFor([&] { return Won(); }));
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "You have won - you took 00:03:07 to find 3 words from ANIMALS");
  EXPECT_EQ(fakes.messages.shown[0].icon, MsgIcon::Information);
  using Write = glyphmaze::testing::RecordingProfileStore::WriteCall;
  EXPECT_THAT(store.writes, ElementsAre(Write{"settings", "Time", text::FormatGeneralNumber(form->BestTime)},
                                        Write{"settings", "Title", "ANIMALS"}));
  EXPECT_EQ(Widget<QLabel>(form->Label1)->text(), "Time Taken 00:03:07");
  EXPECT_FALSE(form->Timer1.Enabled());
}

TEST_F(PlayTest, clickingTheSelectedGameAgainStartsItAfresh) {
  ClickGame("FRUIT");
  ClickWord("PEAR");
  ASSERT_TRUE(WaitFor([&] { return Won(); }));
  // The game stays selected after the win, so the next click on it changes no selection and must
  // start the game by the click alone.
  ASSERT_EQ(SelectedIn(form->List2), "FRUIT");
  fakes.messages.shown.clear();
  ClickGame("FRUIT");
  EXPECT_THAT(Shown(form->List1), ElementsAre("PEAR"));
  EXPECT_TRUE(form->Timer1.Enabled());
  EXPECT_TRUE(fakes.messages.shown.empty()) << "a won game is given up without a question";
  // While the game runs, the same click asks first, like a click on another game.
  fakes.messages.answers = {MsgAnswer::No};
  // The game started above is still running, so this click has to ask.
  ClickGame("FRUIT");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "Do you want to resign this game?");
}

TEST_F(PlayTest, aClickThatChoosesAGameStartsItOnce) {
  ClickGame("ANIMALS");
  fakes.messages.shown.clear();
  ClickGame("FRUIT");  // resigns the running game once, by default Yes
  // The click both selects a row and is a click on it. If each of these started the game, the
  // question would have been asked twice.
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_THAT(Shown(form->List1), ElementsAre("PEAR"));
}

TEST_F(PlayTest, theClockGoesOnWhileTheMismatchMessageIsOpen) {
  ClickGame("ANIMALS");
  // The hook runs events from inside the message, so the label can reach two seconds only if the
  // clock's timer ticks while the box is open.
  fakes.messages.onShow = [&] {
    fakes.clock.AdvanceSeconds(2);
    // Events go on while the box is open, as in its modal loop.
    EXPECT_TRUE(WaitFor([&] { return TickedAt("Time Taken 00:00:02"); }));
  };
  ClickCell(CellNoWordBeginsWith());
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
  // Once the message is closed, the wrong click is painted over as usual.
  EXPECT_EQ(form->Picture1.Rings().back().colour, kWhite);
}

TEST_F(PlayTest, practiceModeFillsEveryFreeCellWithZAndNeverWinsUntilSwitchedOff) {
  // Ticked before the game starts, because the free cells are filled when the board is built.
  QTest::mouseClick(Widget<QCheckBox>(form->Check1), Qt::LeftButton);
  EXPECT_EQ(form->PracticeMode, 1);
  ClickGame("ANIMALS");
  // One flag for each cell, row by row: the cell at row r and column c is number r * kBoardSize +
  // c. Words that cross mark a shared cell twice, which does no harm.
  std::vector<bool> onWord(kBoardSize * kBoardSize, false);
  for (const char* word : {"CAT", "DOG", "HORSE"}) {
    for (Cell cell : FindWord(word)) onWord[static_cast<std::size_t>(cell.row * kBoardSize + cell.col)] = true;
  }
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      if (!onWord[static_cast<std::size_t>(r * kBoardSize + c)]) {
        EXPECT_EQ(form->Grid1.Read(r, c), U'Z') << r << "," << c;
      }
    }
  }
  for (const char* word : {"CAT", "DOG", "HORSE"}) ClickWord(word);
  fakes.clock.AdvanceSeconds(5);
  // Waits for a tick after the last word was found, so that a win had its chance to show before
  // the next line denies it.
  ASSERT_TRUE(WaitFor([&] { return TickedAt("Time Taken 00:00:05"); }));
  EXPECT_FALSE(Won());
  QTest::mouseClick(Widget<QCheckBox>(form->Check1), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return Won(); }));
  // The fake clock has not moved since, so the win reports the same five seconds.
  EXPECT_EQ(fakes.messages.shown.back().text, "You have won - you took 00:00:05 to find 3 words from ANIMALS");
}

TEST_F(PlayTest, hidingTheWordListHidesListAndLabelAndPlayGoesOn) {
  ClickGame("ANIMALS");
  QTest::mouseClick(Widget<QCheckBox>(form->Check2), Qt::LeftButton);
  EXPECT_FALSE(Widget(form->List1)->isVisible());
  EXPECT_FALSE(Widget(form->Label3)->isVisible());
  // The choice is stored at once, not when the window closes.
  EXPECT_EQ(store.writes.back().key, "Visible");
  EXPECT_EQ(store.writes.back().value, "0");
  ClickWord("CAT");
  // The hidden list is still kept up to date, so it is right when shown again.
  EXPECT_THAT(Shown(form->List1), ElementsAre("DOG", "HORSE"));
  QTest::mouseClick(Widget<QCheckBox>(form->Check2), Qt::LeftButton);
  EXPECT_TRUE(Widget(form->List1)->isVisible());
  EXPECT_TRUE(Widget(form->Label3)->isVisible());
}

TEST_F(PlayTest, answeringNoToTheResignQuestionKeepsTheRunningGame) {
  ClickGame("ANIMALS");
  ClickWord("CAT");
  // Serves for one question only; the click on ANIMALS further down gets the default again.
  fakes.messages.answers = {MsgAnswer::No};
  ClickGame("FRUIT");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "Do you want to resign this game?");
  EXPECT_THAT(Shown(form->List1), ElementsAre("DOG", "HORSE"));
  // The selection stays on the game that was clicked, although ANIMALS is the one still running.
  EXPECT_EQ(SelectedIn(form->List2), "FRUIT");
  ClickGame("ANIMALS");  // Yes, by default: a fresh game
  EXPECT_THAT(Shown(form->List1), ElementsAre("CAT", "DOG", "HORSE"));
}

// Has no SetUp, because its long list of games must be prepared before the window starts.
class LongLibraryTest : public WindowTest {};

TEST_F(LongLibraryTest, aGameFarDownTheListStaysInViewOnceItStarts) {
  std::vector<std::string> games;
  for (int g = 1; g <= 200; ++g) games.push_back("GAME" + std::to_string(g) + ":CAT,DOG");
  PrepareGames(games);
  Start();
  ClickGame("GAME150");
  auto* list = Widget<QListView>(form->List2);
  const int scrolled = list->verticalScrollBar()->value();
  // A list that had jumped back to its top when the game started would stand at 0.
  EXPECT_GT(scrolled, 0);
  EXPECT_EQ(SelectedIn(form->List2), "GAME150");
  EXPECT_EQ(Shown(form->List1).size(), 2u);
  EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
  // A row shown only in part at the edge counts as in view, so this asks for an overlap and not
  // for the whole row.
  EXPECT_TRUE(list->viewport()->rect().intersects(list->visualRect(Row(form->List2, "GAME150"))));
}

TEST_F(PlayTest, theIdleAnimationRepaintsTheBoardUntilAGameStarts) {
  const GridPicture before = form->Picture1.Picture();
  // The picture changes by Timer2 alone, with nothing clicked, while WaitFor lets events run.
  ASSERT_TRUE(WaitFor([&] { return form->Picture1.Picture() != before; }));
  // The window's timers carry the names of the form's timers, by which they are found.
  EXPECT_TRUE(window->findChild<QTimer*>("Timer2")->isActive());
  ClickGame("FRUIT");
  EXPECT_FALSE(window->findChild<QTimer*>("Timer2")->isActive());
}

// While the window is minimised no timer runs; shown again, the window runs
// the ones its form has enabled, and only those.
TEST_F(PlayTest, aMinimisedWindowRunsNoTimerAndGoesOnWhenShownAgain) {
  auto* clock = window->findChild<QTimer*>("Timer1");
  auto* idle = window->findChild<QTimer*>("Timer2");
  // The game's clock first, then the idle animation; at most one of them runs at a time.
  const auto running = [&] { return std::pair{clock->isActive(), idle->isActive()}; };
  EXPECT_EQ(running(), std::pair(false, true)) << "at rest";
  window->showMinimized();
  // Checked straight after the call with no wait between, so the timers must stop as part of
  // minimising.
  EXPECT_EQ(running(), std::pair(false, false)) << "minimised at rest";
  window->showNormal();
  EXPECT_EQ(running(), std::pair(false, true)) << "shown again at rest";

  ClickGame("FRUIT");
  EXPECT_EQ(running(), std::pair(true, false)) << "playing";
  window->showMinimized();
  EXPECT_EQ(running(), std::pair(false, false)) << "minimised while playing";
  fakes.clock.AdvanceSeconds(70);
  window->showNormal();
  EXPECT_EQ(running(), std::pair(true, false)) << "shown again while playing";
  // 70 seconds are 00:01:10. No tick ran while they passed, so the label must be worked out from
  // the clock's time and not from a count of ticks.
  ASSERT_TRUE(WaitFor([&] { return TickedAt("Time Taken 00:01:10"); })) << "the clock counts the time it was minimised";
}

// A tick repaints part of the board and nothing else; what it leaves as it
// was must still be right: the board on screen is the board painted afresh.
TEST_F(PlayTest, anIdleTickRepaintsOnlyWhereTheBoardChanged) {
  // From here the ticks are made by hand, so exactly three are measured.
  window->findChild<QTimer*>("Timer2")->stop();
  window->Board().clearFocus();  // no cursor drawn over the board
  // Paints still due from opening the window and losing the focus are done now, before the spy
  // starts to watch.
  QApplication::processEvents();
  std::map<QWidget*, QRegion> painted;
  // Adds up the regions of each widget over all ticks. It is declared after the map it writes to,
  // so it is destroyed first.
  PaintSpy spy([&](QWidget& widget, const QRegion& region) { painted[&widget] += region; });
  // This takes in the widgets inside the window at any depth, but not the window itself.
  for (QWidget* widget : window->findChildren<QWidget*>()) widget->installEventFilter(&spy);
  BoardWidget& board = window->Board();
  for (int tick = 0; tick < 3; ++tick) {
    form->Timer2_Timer();
    window->Sync();
    // Carries out the repaint that Sync asked for, without running other events that could paint
    // something too.
    QCoreApplication::sendPostedEvents(window.get(), QEvent::UpdateRequest);
  }
  // One entry, and it is the board: no label, list or button was repainted.
  ASSERT_EQ(painted.size(), 1u);
  ASSERT_EQ(painted.begin()->first, &board);
  int area = 0;
  // The rectangles of a region do not overlap, so their areas add up to the area painted. For a
  // board of 501 by 501 pixels the sum must stay below 125500.
  for (const QRect& rect : painted[&board]) area += rect.width() * rect.height();
  EXPECT_LT(area, board.width() * board.height() / 2);
  QImage fresh(board.size(), QImage::Format_RGB32);
  {
    QPainter painter(&fresh);
    // A painter on an image starts with the application's font, so the board's own is set or the
    // letters could differ.
    painter.setFont(board.font());
    PaintBoard(painter, form->Picture1, window->Scale().PixelsPerTwip());
  }
  const QPoint at = board.mapTo(window.get(), QPoint(0, 0));
  // Reads the pixels from the screen. Grabbing the widget would paint it anew and hide anything
  // left over from before.
  const QImage shown =
      window->screen()->grabWindow(window->winId(), at.x(), at.y(), board.width(), board.height()).toImage();
  // Images of different formats do not compare as equal, so the screen's is brought to the same
  // one first.
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), fresh);
}

// Each step changes the board on screen in a way of its own; after each,
// idle ticks included, the board on screen is the board painted afresh,
// cursor and all: no band, ring or cursor is left from before.
TEST_F(PlayTest, theBoardOnScreenStaysTheBoardPaintedAfreshThroughTicksRingsCursorAndFocus) {
  window->findChild<QTimer*>("Timer2")->stop();
  window->activateWindow();
  // The board shows its cursor only with the focus, which it truly has only in an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  BoardWidget& board = window->Board();
  // Changes the form and hands the change to the widgets; the painting itself waits for
  // processEvents in the loop below.
  const auto tick = [&] {
    form->Timer2_Timer();
    window->Sync();
  };
  const auto onScreen = [&] {
    const QPoint at = board.mapTo(window.get(), QPoint(0, 0));
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), board.width(), board.height()).toImage();
  };
  struct Step {
    const char* what;
    std::function<void()> run;
  };
  // The steps build on one another and must keep their order: each starts from the screen the last
  // one left, and the ring steps need the game started before them.
  const Step steps[] = {
      {"ticks without the focus",
       [&] {
         board.clearFocus();
         tick();
         tick();
       }},
      {"the board takes the focus", [&] { board.setFocus(); }},
      {"ticks under the cursor",
       [&] {
         tick();
         tick();
       }},
      {"the cursor moves",
       [&] {
         QTest::keyClick(&board, Qt::Key_Down);
         QTest::keyClick(&board, Qt::Key_Right);
       }},
      {"a tick after the cursor moved", tick},
      {"a game starts", [&] { ClickGame("ANIMALS"); }},
      {"a word's first letter ringed", [&] { ClickCell(FindWord("HORSE").front()); }},
      {"a wrong letter after it", [&] { ClickCell(CellNoWordBeginsWith()); }},
      {"a word found", [&] { ClickWord("DOG"); }},
      {"the board loses the focus", [&] { board.clearFocus(); }},
      {"another game, its rings gone", [&] { ClickGame("FRUIT"); }},
  };
  for (const Step& step : steps) {
    step.run();
    // Lets the paints that are due reach the screen before it is read.
    QApplication::processEvents();
    // Here grab paints the whole board anew, cursor included, which PaintBoard alone would leave
    // out. A difference means that the step repainted too little.
    EXPECT_EQ(onScreen().convertToFormat(QImage::Format_RGB32),
              board.grab().toImage().convertToFormat(QImage::Format_RGB32))
        << step.what;
  }
}

}  // namespace
}  // namespace glyphmaze::platform::testing
