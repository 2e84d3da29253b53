// The menu's items on game files and the hint of an empty games list,
// through the real window, with the commands behind them stood in for.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "window_fixture.h"

namespace glyphmaze::platform::testing {
namespace {

using ::testing::ElementsAre;

class GameFilesMenuTest : public WindowTest {
 protected:
  void StartWith(const std::vector<std::string>& games) {
    PrepareGames(games);
    Start();
    GameFileMenu& menu = window->GameFiles();
    // Records the title, the kind of dialog and the last part of the offered path, so an export of
    // ANIMALS is noted as "Export Game save ANIMALS.ini" wherever the offered folder lies. An
    // empty chosen stands for a cancelled dialog.
    menu.askFile = [this](const QString& title, const QString& offered, bool save) {
      asked.push_back(title.toStdString() + (save ? " save " : " open ") + offered.section('/', -1).toStdString());
      return chosen;
    };
    // The import adds TREES, as a file holding it would.
    menu.commands.importFile = [this](const std::string& path, const games::ImportProgress&,
                                      const games::ConfirmManyGames&) {
      imported.push_back(path);
      // Entry 1 of the games is written over, so a library that began with FRUIT lists TREES alone
      // afterwards. A list that still shows FRUIT was not read again.
      form->Services().library.Write("games", "1", "TREES");
      form->Services().library.Write("TREES", "1", "OAK");
      return GameFileResult{true, "Added 1 game to LIB: TREES (1 word)."};
    };
    menu.commands.addSamples = [this] { return menu_().commands.importFile("samples", {}, {}); };
    menu.commands.exportGame = [this](const std::string& game, const std::string& path) {
      exported.push_back(game + " > " + path);
      return GameFileResult{true, "Exported " + game + "."};
    };
    menu.commands.exportFileName = [](const std::string& game) { return game + ".ini"; };
  }
  GameFileMenu& menu_() const { return window->GameFiles(); }
  // Null when the list has no hint label, so a test asserts on it before it looks at the label.
  QLabel* Hint() const { return Widget<QListView>(form->List2)->viewport()->findChild<QLabel*>("emptyGamesHint"); }
  // Menu items are no control of the form: found by their names.
  void Trigger(const char* item) { window->findChild<QAction*>(item)->trigger(); }

  std::optional<std::string> chosen = "/somewhere/list.txt";
  std::vector<std::string> asked, imported, exported;
};

TEST_F(GameFilesMenuTest, anEmptyGamesListShowsTheHintUntilSampleGamesAreAdded) {
  StartWith({});
  ASSERT_NE(Hint(), nullptr);
  EXPECT_TRUE(Hint()->isVisible());
  EXPECT_EQ(Hint()->text(), "No games yet. Choose Game > Add Sample Games, or make one with Designer.");
  EXPECT_TRUE(Shown(form->List2).empty()) << "the hint is no entry";
  // The label covers the whole viewport of the list without being one of its rows.
  EXPECT_EQ(Hint()->geometry(), Widget<QListView>(form->List2)->viewport()->rect());

  Trigger("addSampleGames");

  EXPECT_THAT(imported, ElementsAre("samples"));
  EXPECT_THAT(Shown(form->List2), ElementsAre("TREES"));
  EXPECT_FALSE(Hint()->isVisible());
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].text, "Added 1 game to LIB: TREES (1 word).");
  EXPECT_EQ(fakes.messages.shown[0].icon, MsgIcon::Information);
}

TEST_F(GameFilesMenuTest, importAsksForTheFileReportsAndRefreshesTheGamesList) {
  StartWith({"FRUIT:PEAR"});
  EXPECT_FALSE(Hint()->isVisible());
  // No file is chosen in the first round, so the import command must not run. The question itself
  // is still recorded.
  chosen.reset();
  Trigger("importGames");
  EXPECT_TRUE(imported.empty()) << "cancelled";
  chosen = "/somewhere/list.txt";

  Trigger("importGames");

  EXPECT_THAT(imported, ElementsAre("/somewhere/list.txt"));
  // The first 18 characters are the title and the kind of dialog; the file name offered for an
  // import is left open. The entry comes from the cancelled round, the earlier of the two.
  EXPECT_EQ(asked.front().substr(0, 18), "Import Games open ");
  EXPECT_THAT(Shown(form->List2), ElementsAre("TREES"));
  EXPECT_EQ(fakes.messages.shown.back().text, "Added 1 game to LIB: TREES (1 word).");
}

TEST_F(GameFilesMenuTest, aFailedImportIsToldWithTheStopIconAndTheListStays) {
  StartWith({"FRUIT:PEAR"});
  // Fails without touching the library, so a list that changed would be the menu's doing.
  menu_().commands.importFile = [](const std::string&, const games::ImportProgress&, const games::ConfirmManyGames&) {
    return GameFileResult{false, "cannot import x: it is not a text file"};
  };
  Trigger("importGames");
  EXPECT_THAT(Shown(form->List2), ElementsAre("FRUIT"));
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].icon, MsgIcon::Stop);
}

// A word list of many games is asked about, from the import's thread, in a
// Yes/No box on the window's; the import goes on with the answer.
TEST_F(GameFilesMenuTest, anImportOfManyGamesAsksThePlayerAndGoesOnWithTheAnswer) {
  StartWith({"FRUIT:PEAR"});
  for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    // Both rounds share the fakes, so the messages of the first must go before the second counts
    // its own.
    fakes.messages.shown.clear();
    fakes.messages.answers = {answer};
    // Starts empty in each round: an import that never got to ask would equal neither false nor
    // true.
    std::optional<bool> confirmed;
    menu_().commands.importFile = [&](const std::string&, const games::ImportProgress&,
                                      const games::ConfirmManyGames& confirm) {
      confirmed = confirm(1234);
      return GameFileResult{*confirmed, *confirmed ? "Added." : "Not added."};
    };
    Trigger("importGames");
    EXPECT_EQ(confirmed, answer == MsgAnswer::Yes);
    // The question comes first, then the report of the result, for No as well as for Yes.
    ASSERT_EQ(fakes.messages.shown.size(), 2U);
    EXPECT_EQ(fakes.messages.shown[0].text, "The list would make 1,234 games; import them all?");
    EXPECT_EQ(fakes.messages.shown[0].buttons, MsgButtons::YesNo);
  }
}

// The import runs aside: the clock ticks on under its progress box, whose
// Cancel stops it.
TEST_F(GameFilesMenuTest, theClockTicksWhileAnImportRunsAndCancelStopsIt) {
  StartWith({"FRUIT:PEAR"});
  ClickGame("FRUIT");
  // Set on the import's thread and read on the test's, hence atomic.
  std::atomic<bool> stopped = false;
  menu_().commands.importFile = [&](const std::string&, const games::ImportProgress& progress,
                                    const games::ConfirmManyGames&) {
    // One of four steps done is a quarter of the bar, which the test later reads as 250. After
    // this report the import spins until it is cancelled, so the test ends only if the Cancel
    // button works.
    progress.Report(1, 4);
    while (!progress.Cancelled()) std::this_thread::yield();
    stopped = true;
    return GameFileResult{false, "The import was cancelled: no game was added."};
  };
  int updates = 0;
  int barAtFirst = -1;
  QString clockAtCancel;
  // Called again and again while the progress box is open. The first call notes the bar and moves
  // the fake clock on by two seconds; later ones wait for the window's own tick to show them,
  // which happens only if events still run during the import.
  menu_().onProgress = [&](QProgressDialog& box) {
    if (updates++ == 0) {
      barAtFirst = box.value();
      fakes.clock.AdvanceSeconds(2);
    }
    const QString clock = Widget<QLabel>(form->Label1)->text();
    // A tick comes about once a second; give up after many.
    if (clock == "Time Taken 00:00:02" || updates > 400) {
      // The text is kept before the click, so when the limit of 400 updates ends the wait, the
      // check below fails with the time that was shown instead of the test hanging.
      clockAtCancel = clock;
      box.findChild<QPushButton*>()->click();
    }
  };

  // Comes back only when the import is over, so the locals that the lambdas hold by reference
  // outlive their use.
  Trigger("importGames");

  EXPECT_TRUE(stopped);
  EXPECT_EQ(barAtFirst, 250);
  EXPECT_EQ(clockAtCancel, "Time Taken 00:00:02");
  EXPECT_THAT(Shown(form->List2), ElementsAre("FRUIT"));
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].text, "The import was cancelled: no game was added.");
}

// However long the report, its box keeps one size and scrolls.
TEST_F(GameFilesMenuTest, aLongReportIsShownInABoxOfItsOwnSizeThatScrolls) {
  StartWith({"FRUIT:PEAR"});
  std::string report = "Added 1 game to LIB: TREES (1 word).";
  // The report grows to 2001 lines, far more than the box can show at once.
  for (int i = 0; i < 2000; ++i) report += "\nLeft out: \"oak\" (line " + std::to_string(i) + ").";
  menu_().commands.importFile = [&](const std::string&, const games::ImportProgress&, const games::ConfirmManyGames&) {
    return GameFileResult{true, report};
  };
  QSize size;
  QString shown;
  // The box is looked for as the events go on, past the import's progress box.
  QTimer answer;
  // The report's box is modal and holds up Trigger, so it has to be answered from inside its event
  // loop. The timer looks every 10 ms and passes over the moments when no box is open or the open
  // one has no text view, as with the progress box.
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const auto* view = box != nullptr ? box->findChild<QPlainTextEdit*>() : nullptr;
    if (view == nullptr) return;
    size = box->size();
    // A view that could be edited leaves shown empty, and the comparison with the report fails.
    if (view->isReadOnly()) shown = view->toPlainText();
    answer.stop();
    box->accept();
  });
  answer.start(10);

  Trigger("importGames");

  EXPECT_EQ(size, QSize(640, 420));
  EXPECT_EQ(shown.toStdString(), report);
  // The long report does not go through the message box that shows the short ones.
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// The game offered is the one chosen in the list, else the one on the board.
TEST_F(GameFilesMenuTest, exportOffersTheChosenGameUnderItsOwnName) {
  StartWith({"FRUIT:PEAR", "ANIMALS:CAT"});
  // No game is chosen or on the board yet, so the menu explains itself before asking for a file:
  // asked holds just the one later question.
  Trigger("exportGame");
  EXPECT_TRUE(exported.empty());
  EXPECT_EQ(fakes.messages.shown.back().text, "Choose a game in the list of available games first.");

  ClickGame("ANIMALS");
  chosen = "/somewhere/animals.ini";
  Trigger("exportGame");

  EXPECT_THAT(asked, ElementsAre("Export Game save ANIMALS.ini"));
  EXPECT_THAT(exported, ElementsAre("ANIMALS > /somewhere/animals.ini"));
  EXPECT_EQ(fakes.messages.shown.back().text, "Exported ANIMALS.");
  // Clears the choice in the list while ANIMALS stays on the board, so the next export has to take
  // its game from there.
  form->List2.SetListIndex(-1);
  Trigger("exportGame");
  EXPECT_EQ(exported.back(), "ANIMALS > /somewhere/animals.ini");
}

}  // namespace
}  // namespace glyphmaze::platform::testing
