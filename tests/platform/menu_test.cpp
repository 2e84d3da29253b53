// The main window's menu bar through the real widgets: its items, their
// keys and names, and what they do.
#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gmock/gmock.h>

#include "glyphmaze_version.h"
#include "print_fixture.h"
#include "platform/worksheet_dialog.h"
#include "window_fixture.h"

namespace glyphmaze::platform::testing {
namespace {

// The fake printer, but worksheets go through the printing code: a real
// PDF file, or the printer its dialog set up.
class WorksheetPrinter final : public Printer {
 public:
  // Keeps a reference, so the fake must outlive this printer. Single pages and the choice of a
  // file still go to it, which lets a test set the chosen path and read the names offered.
  explicit WorksheetPrinter(Printer& fake) : fake_(fake) {}
  PrintResult Print(const PrintedPage& page) override { return fake_.Print(page); }
  std::optional<std::string> ChoosePdfFile(const std::string& name) override { return fake_.ChoosePdfFile(name); }
  PdfRefusal SavePdf(const PrintedPage& page, const std::string& path) override { return fake_.SavePdf(page, path); }
  PrintResult PrintWorksheets(const std::vector<games::Worksheet>& sheets, bool withKeys) override {
    return qt.PrintWorksheets(sheets, withKeys);
  }
  PdfRefusal SaveWorksheets(const std::vector<games::Worksheet>& sheets, bool withKeys,
                            const std::string& path) override {
    return qt.SaveWorksheets(sheets, withKeys, path);
  }
  // Public so that a test can replace its askPrinter and set the printer up without a dialog.
  QtPrinter qt;

 private:
  Printer& fake_;
};

// The fixture opens the window on three games, one of them without words, and chooses none. Tests
// reach the items by name or by key. The worksheet dialog is replaced by a function that records
// how it was opened and returns answer, so a test sets answer before it triggers the item.
class MenuTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    PrepareGames({"ANIMALS:CAT,HORSE,DOG", "FRUIT:PEAR,FIG", "EMPTY:"});
    // Must be set before Start, which builds the window with the printer found here.
    printer = &sheets;
    Start();
    // Qt delivers shortcuts to the active window only; without this the key clicks in the tests
    // could go unheard.
    QApplication::setActiveWindow(window.get());
    window->askWorksheet = [this](const QString& title, WorksheetChoice start) {
      // Notes the answer key box as the dialog would first show it, which is how a test sees
      // whether the last choice was remembered.
      asked.push_back({title, start.withKey});
      return answer;
    };
  }
  // Menus and their items are no control of the form: found by their names.
  template <class T>
  T* Find(const char* name) const {
    // A missing object is reported here with its name, but the null is still returned: a caller
    // that goes on to use the pointer asserts on it first.
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  std::string File(const std::string& name) const { return folder.path().toStdString() + "/" + name; }

  QTemporaryDir folder;
  WorksheetPrinter sheets{fakes.printer};
  std::vector<std::pair<QString, bool>> asked;  // the worksheet dialog's title and its answer key box
  // One puzzle with its answer key, unless a test sets something else. An empty value would stand
  // for a cancelled dialog.
  std::optional<WorksheetChoice> answer = WorksheetChoice{true, 1};
};

TEST_F(MenuTest, everyItemHasItsNameItsShortcutAndItsMenu) {
  const struct {
    const char* name;
    const char* text;
    const char* keys;
    const char* menu;
  } items[] = {
      {"playPuzzleCode", "Play Puzzle Code...", "", "gameMenu"},
      {"copyPuzzleCode", "Copy Puzzle Code", "", "gameMenu"},
      {"printWorksheet", "Print Worksheet...", "Ctrl+Shift+P", "gameMenu"},
      {"saveWorksheet", "Save Worksheet as PDF...", "Ctrl+S", "gameMenu"},
      {"hint", "Hint", "H", "gameMenu"},
      {"pause", "Pause", "P", "gameMenu"},
      {"importGames", "Import Games...", "", "gameMenu"},
      {"exportGame", "Export Game...", "", "gameMenu"},
      {"addSampleGames", "Add Sample Games", "", "gameMenu"},
      {"designer", "Designer", "", "gameMenu"},
      {"print", "Print", "Ctrl+P", "gameMenu"},
      {"statistics", "Statistics", "", "gameMenu"},
      {"quit", "Quit", "Ctrl+Q", "gameMenu"},
      {"straightLinesOnly", "Words in straight lines only", "", "settingsMenu"},
      {"howToPlay", "How to Play", "F1", "helpMenu"},
      {"about", "About Glyphmaze", "", "helpMenu"},
  };
  for (const auto& item : items) {
    SCOPED_TRACE(item.name);
    QAction* action = Action(item.name);
    ASSERT_NE(action, nullptr);
    // The ampersand marks the letter that reaches the item from the keyboard, so it is taken out
    // before the texts are compared and counted on its own in the next check.
    EXPECT_EQ(action->text().remove('&'), item.text);
    EXPECT_EQ(action->text().count('&'), 1) << "a letter to reach it by";
    // An empty string makes an empty key sequence, so the items listed without keys are checked to
    // have no shortcut.
    EXPECT_EQ(action->shortcut(), QKeySequence(item.keys));
    EXPECT_TRUE(Find<QMenu>(item.menu)->actions().contains(action));
  }
  EXPECT_EQ(Find<QMenu>("gameMenu")->title(), "&Game");
  EXPECT_EQ(Find<QMenu>("helpMenu")->title(), "&Help");
  EXPECT_EQ(Find<QMenu>("gameMenu")->accessibleName(), "Game");
  EXPECT_EQ(Find<QMenu>("helpMenu")->accessibleName(), "Help");
}

TEST_F(MenuTest, theAboutBoxNamesTheVersion) {
  // The trigger returns while the box is still open, so the box can be found by its name and
  // closed by the test.
  Action("about")->trigger();
  auto* box = Find<QMessageBox>("aboutBox");
  ASSERT_NE(box, nullptr);
  EXPECT_THAT(box->text().toStdString(), ::testing::HasSubstr(std::string("<b>") + kVersionText + "</b>"));
  box->close();
}

TEST_F(MenuTest, altGOpensTheGameMenu) {
  QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
  // The menu may take a few turns of the event loop to appear, so the test waits for it instead of
  // looking once.
  EXPECT_TRUE(WaitFor([this] { return Find<QMenu>("gameMenu")->isVisible(); }));
  QTest::keyClick(Find<QMenu>("gameMenu"), Qt::Key_Escape);
}

// Before a game there is no code to copy and, until a game is chosen, no
// game to make a worksheet of; the tip says what to do.
TEST_F(MenuTest, theCodeAndWorksheetItemsWaitForAGame) {
  EXPECT_FALSE(Action("copyPuzzleCode")->isEnabled());
  EXPECT_FALSE(Action("saveWorksheet")->isEnabled());
  EXPECT_EQ(Action("saveWorksheet")->toolTip(), "Choose a game in the list of available games first.");
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(asked.empty());
  ClickGame("ANIMALS");
  EXPECT_TRUE(Action("copyPuzzleCode")->isEnabled());
  EXPECT_TRUE(Action("saveWorksheet")->isEnabled());
  EXPECT_TRUE(Action("printWorksheet")->isEnabled());
}

TEST_F(MenuTest, theTitleShowsTheCodeWhichCopiesAndPlaysTheSameBoardAgain) {
  ClickGame("ANIMALS");
  // Taken before another game is played, since the form gives the code of the board it shows now.
  const QString code = QString::fromStdString(form->PuzzleCode());
  EXPECT_EQ(window->windowTitle(), kVersionText + QString(" - ANIMALS - ") + code);
  Action("copyPuzzleCode")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), code);
  const GridPicture board = form->Grid1.Snapshot();
  // Puts another board and another choice in the list, so the checks below can pass only if the
  // code brings both back.
  ClickGame("FRUIT");
  // Typed in lower case on purpose: the code must be understood whatever the case of its letters.
  window->askCode = [&] { return std::optional<QString>(code.toLower()); };
  Action("playPuzzleCode")->trigger();
  EXPECT_EQ(form->Grid1.Snapshot(), board);
  EXPECT_EQ(SelectedIn(form->List2), "ANIMALS");
  EXPECT_EQ(window->windowTitle(), kVersionText + QString(" - ANIMALS - ") + code);
}

// Ctrl+S asks for the choices, then the file, named after the game and the
// code; the answer key choice is kept for the next time.
TEST_F(MenuTest, saveWorksheetWritesThePuzzlesChosenAndRemembersTheKeyChoice) {
  ClickGame("ANIMALS");
  fakes.printer.chosenPath = File("sheets.pdf");
  // Differs from the default in both parts: the page count shows the 3, and the second dialog
  // shows the missing key.
  answer = WorksheetChoice{false, 3};
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(asked.size(), 1U);
  // Nothing has been remembered at the first opening, so the answer key box starts ticked.
  EXPECT_EQ(asked[0], std::make_pair(QString("Save Worksheet as PDF"), true));
  EXPECT_THAT(fakes.printer.offered, ::testing::ElementsAre("glyphmaze-animals-" + form->PuzzleCode() + ".pdf"));
  const std::string info = RunProgram("pdfinfo", {File("sheets.pdf")});
  // Three puzzles without a key make three pages, one for each.
  EXPECT_THAT(info, ::testing::ContainsRegex("Pages:\\s+3\n"));
  // Reads page 1 alone, so the puzzle on the board must come first and not just somewhere in the
  // file. The final dash sends the text to standard output, where RunProgram picks it up.
  EXPECT_THAT(RunProgram("pdftotext", {"-f", "1", "-l", "1", File("sheets.pdf"), "-"}),
              ::testing::HasSubstr(form->PuzzleCode()));
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(asked.size(), 2U);
  // The box now starts as the player left it, not as it was at first.
  EXPECT_FALSE(asked[1].second);
}

TEST_F(MenuTest, aGameWithNoWordToHideMakesNoWorksheet) {
  ClickGame("EMPTY");
  // Drops whatever choosing the game may have shown, so that the count below covers the shortcut
  // alone.
  fakes.messages.shown.clear();
  fakes.printer.chosenPath = File("empty.pdf");
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].text,
            "The game EMPTY has no word that can be hidden on the board, so there is no worksheet to make.");
  // The refusal comes before the player is asked for a file name, and no file is left behind.
  EXPECT_TRUE(fakes.printer.offered.empty());
  EXPECT_FALSE(std::filesystem::exists(File("empty.pdf")));
}

TEST_F(MenuTest, printWorksheetGoesToThePrinterTheDialogSetUp) {
  ClickGame("FRUIT");
  // Stands in for the print dialog: it turns the printer into a PDF file that can be examined, and
  // true means the player agreed to print.
  sheets.qt.askPrinter = [this](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(File("printed.pdf")));
    return true;
  };
  QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(asked.size(), 1U);
  EXPECT_EQ(asked[0].first, "Print Worksheet");
  // The default answer is one puzzle with its key, which makes two pages.
  EXPECT_THAT(RunProgram("pdfinfo", {File("printed.pdf")}), ::testing::ContainsRegex("Pages:\\s+2\n"));
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(MenuTest, f1ShowsHowToPlay) {
  QTest::keyClick(window.get(), Qt::Key_F1);
  auto* text = window->findChild<QTextBrowser*>("howToPlayText");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isVisible());
  EXPECT_THAT(text->toPlainText().toStdString(), ::testing::HasSubstr("Click a game in"));
  EXPECT_EQ(text->accessibleName(), "How to Play");
  // Closing the help may also delete it. The guarded pointer then turns null, so the last check
  // can accept either a hidden window or a deleted one.
  const QPointer<QWidget> help = text->window();
  const QPoint offCentre = help->geometry().center() - window->geometry().center();
  // Centres are whole pixels, so windows of odd and even sizes can differ by one without being
  // misplaced.
  EXPECT_LE(offCentre.manhattanLength(), 1) << "centred on the game";
  // The Escape key is sent once the help window is active, so that the window can act on it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  QTest::keyClick(text, Qt::Key_Escape);
  EXPECT_TRUE(help.isNull() || !help->isVisible());
}

TEST_F(MenuTest, theWorksheetDialogIsWideEnoughForItsTitle) {
  const QString title = "Save Worksheet as PDF";
  WorksheetDialog dialog(title, {true, 1}, window.get());
  dialog.show();
  // Measured with the dialog's own font; a narrower dialog could cut its title short.
  EXPECT_GT(dialog.width(), dialog.fontMetrics().horizontalAdvance(title));
}

// The dialog starts from the choices it is given and gives back what the
// player set, a title and instructions without the spaces around them.
TEST_F(MenuTest, theWorksheetDialogGivesBackTheSheetOptionsThePlayerSet) {
  const games::SheetOptions remembered{.bank = games::BankOrder::Sorted, .lowercase = true, .secret = 3};
  // The dialog must return its start values untouched, first with the default sheet options and
  // then with a set that differs from them, so a field it forgot to fill in would show.
  for (const WorksheetChoice& start : {WorksheetChoice{true, 1}, WorksheetChoice{false, 4, remembered}}) {
    WorksheetDialog dialog("Print Worksheet", start, window.get());
    EXPECT_EQ(dialog.Choice(), start);
  }
  WorksheetDialog dialog("Print Worksheet", {true, 1, remembered}, window.get());
  dialog.findChild<QLineEdit*>("title")->setText("  Dinosaurs, week 3 ");
  dialog.findChild<QLineEdit*>("instructions")->setText("Circle every word.");
  // Index 2 of the list is the hidden word bank. The dialog started from the sorted one, so the
  // change must come from this line.
  dialog.findChild<QComboBox*>("bank")->setCurrentIndex(2);
  dialog.findChild<QCheckBox*>("lowercase")->setChecked(false);
  dialog.findChild<QCheckBox*>("tiers")->setChecked(true);
  auto* secret = dialog.findChild<QSpinBox*>("secret");
  // Past the end of the range: the spin box holds the value at its maximum, and the options below
  // carry 16, not 40.
  secret->setValue(40);
  // Options not named here have their defaults, so the unticked lowercase box is compared as well
  // although it is not listed.
  EXPECT_EQ(dialog.Choice().options, (games::SheetOptions{.title = "Dinosaurs, week 3",
                                                          .instructions = "Circle every word.",
                                                          .bank = games::BankOrder::Hidden,
                                                          .secret = 16,
                                                          .tiers = true}));
  EXPECT_EQ(secret->accessibleName(), "Secret words");
}

}  // namespace
}  // namespace glyphmaze::platform::testing
