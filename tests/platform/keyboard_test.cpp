// Playing with the keyboard alone, and what a screen reader hears, through
// the real widgets.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QTest>

#include <gmock/gmock.h>

#include "platform/board_widget.h"
#include "text/utf8.h"
#include "window_fixture.h"

namespace glyphmaze::platform::testing {
namespace {

using ::testing::ElementsAre;

// Fixture that plays through key events sent to whichever widget has the focus, as a real keyboard
// does. The tests therefore have to bring the focus to the right widget first, usually with TabTo.
class KeyboardTest : public WindowTest {
 protected:
  void SetUp() override {
    PrepareGames({"ANIMALS:CAT,HORSE,DOG", "FRUIT:PEAR"});
    Start();
    // A window that is not active has no focus widget, and the keys would have nowhere to go.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  BoardWidget& Board() const { return window->Board(); }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // Moves the board's cursor with the arrow keys.
  void MoveTo(Cell cell) {
    while (Board().CursorRow() < cell.row) Key(Qt::Key_Down);
    while (Board().CursorRow() > cell.row) Key(Qt::Key_Up);
    while (Board().CursorColumn() < cell.col) Key(Qt::Key_Right);
    while (Board().CursorColumn() > cell.col) Key(Qt::Key_Left);
  }
  // The board must have the focus. The cells are taken in the order of the word's letters,
  // whatever direction it lies in, and each is selected with Space.
  void TypeWord(const std::string& word) {
    for (Cell cell : FindWord(word)) {
      MoveTo(cell);
      Key(Qt::Key_Space);
    }
  }
  // Tab or Shift+Tab until widget has the focus; false if it never comes.
  static bool TabTo(QWidget* widget, bool backwards = false) {
    // Checks before each press, so a widget that already has the focus needs none. The limit of 12
    // presses makes an unreachable widget fail the test instead of looping forever.
    for (int i = 0; i < 12 && QApplication::focusWidget() != widget; ++i) {
      QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                      backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return QApplication::focusWidget() == widget;
  }
  // Asks for the name through the accessibility interface, the way a screen reader gets it, and
  // not through the widget's property.
  static QString NameOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
  }
  // Row and column count from 0 here, while the spoken names count from 1.
  std::string Letter(int row, int col) const { return text::Utf8(form->Grid1.Read(row, col)); }
};

TEST_F(KeyboardTest, theBoardHasTheFocusFirstWithItsCursorAtTheTopLeftCell) {
  EXPECT_EQ(QApplication::focusWidget(), &Board());
  EXPECT_EQ(Board().CursorRow(), 0);
  EXPECT_EQ(Board().CursorColumn(), 0);
}

TEST_F(KeyboardTest, arrowsMoveTheCursorWithoutWrappingAndHomeAndEndGoToTheRowsEnds) {
  // The steps build on each other: each row gives a key, how often it is pressed and the cell
  // reached from where the previous row ended. From row 2, twenty presses of Down stop at row 14
  // because the board has 15 rows and the cursor does not wrap.
  const struct {
    Qt::Key key;
    int presses;
    int row, col;
  } steps[] = {
      {Qt::Key_Left, 1, 0, 0},  {Qt::Key_Up, 1, 0, 0},     {Qt::Key_Right, 3, 0, 3}, {Qt::Key_Down, 2, 2, 3},
      {Qt::Key_End, 1, 2, 14},  {Qt::Key_Right, 1, 2, 14}, {Qt::Key_Home, 1, 2, 0},  {Qt::Key_Down, 20, 14, 0},
      {Qt::Key_Down, 1, 14, 0}, {Qt::Key_Up, 14, 0, 0},
  };
  for (const auto& step : steps) {
    for (int i = 0; i < step.presses; ++i) Key(step.key);
    EXPECT_EQ(Board().CursorRow(), step.row) << QTest::toString(step.key);
    EXPECT_EQ(Board().CursorColumn(), step.col) << QTest::toString(step.key);
  }
  EXPECT_TRUE(form->Picture1.Rings().empty()) << "moving selects nothing";
}

TEST_F(KeyboardTest, spaceAndEnterSelectTheCellUnderTheCursorAsAPressAtItsCentreDoes) {
  ClickGame("ANIMALS");
  // Starting a game with the mouse may take the focus from the board, so it is brought back before
  // any arrow key is sent.
  ASSERT_TRUE(TabTo(&Board(), true));
  const std::vector<Cell> horse = FindWord("HORSE");
  MoveTo(horse[0]);
  Key(Qt::Key_Space);
  MoveTo(horse[1]);
  Key(Qt::Key_Return);
  MoveTo(horse[2]);
  // The keypad's Enter has a key code of its own, different from Return, so both are tried.
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(form->Selection, "HOR");
  ASSERT_EQ(form->Picture1.Rings().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // A ring stands 200 twips in from its cell's left and top edges: in column 0 its x is 200, in
    // column 2 it is 2 * kCellTwips + 200. The same place is expected whichever key selected the
    // cell.
    EXPECT_EQ(form->Picture1.Rings()[i].x, kCellTwips * horse[i].col + 200);
    EXPECT_EQ(form->Picture1.Rings()[i].y, kCellTwips * horse[i].row + 200);
  }
  // A letter no word goes on with brings the mismatch, as a click does.
  MoveTo(CellNoWordBeginsWith());
  Key(Qt::Key_Space);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "This does not match to any available word");
  EXPECT_EQ(form->Selection, "");
}

TEST_F(KeyboardTest, aClickMovesTheCursorToTheClickedCell) {
  // Row and column differ, so swapping them would be noticed.
  ClickCell(Cell{6, 9});
  EXPECT_EQ(Board().CursorRow(), 6);
  EXPECT_EQ(Board().CursorColumn(), 9);
}

TEST_F(KeyboardTest, aWholeGameIsPlayedWithTheKeyboardAlone) {
  ASSERT_TRUE(TabTo(Widget<QListView>(form->List2)));
  Key(Qt::Key_Space);  // the first game, ANIMALS, is the list's current row
  EXPECT_EQ(form->List2.Text(), "ANIMALS");
  EXPECT_THAT(Shown(form->List1), ElementsAre("CAT", "DOG", "HORSE"));
  // Searching the list by keyboard left the focus there; the arrow keys would otherwise move
  // through the games.
  ASSERT_TRUE(TabTo(&Board(), true));
  // The words are found in another order than the list shows them. Each one leaves the list and
  // gives one beep.
  for (const char* word : {"HORSE", "CAT", "DOG"}) TypeWord(word);
  EXPECT_THAT(Shown(form->List1), ElementsAre());
  EXPECT_EQ(fakes.beeper.beeps, 3);
  // The fake clock moves only when told to, so the timer's handler is called by hand to let the
  // form see the new time, and Sync then brings the window up to date.
  fakes.clock.AdvanceSeconds(83);
  form->Timer1_Timer();
  window->Sync();
  ASSERT_FALSE(fakes.messages.shown.empty());
  // Finding the text at position 0 means that the message starts with it; the rest of the message
  // is left open.
  EXPECT_EQ(fakes.messages.shown.back().text.rfind("You have won", 0), 0u) << fakes.messages.shown.back().text;
}

// Screen reader: the accessible tree as QAccessible gives it to AT-SPI.
// Offscreen no assistive technology is active, so Qt delivers no change
// events here; the names are read back after each change instead.
using ScreenReaderTest = KeyboardTest;

TEST_F(ScreenReaderTest, theBoardIsNamedAfterTheCellUnderTheCursor) {
  ClickGame("FRUIT");
  ASSERT_TRUE(TabTo(&Board(), true));
  EXPECT_EQ(NameOf(&Board()), QString::fromStdString("Row 1, column 1: " + Letter(0, 0)));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&Board())->text(QAccessible::Description), "Board");
  // Each move starts from the cell the previous one reached, and the expected letter is read from
  // the grid, so the test does not depend on how the board was filled.
  const struct {
    Qt::Key key;
    int row, col;
  } moves[] = {{Qt::Key_Right, 0, 1},
               {Qt::Key_Down, 1, 1},
               {Qt::Key_Down, 2, 1},
               {Qt::Key_End, 2, 14},
               {Qt::Key_Up, 1, 14}};
  for (const auto& move : moves) {
    Key(move.key);
    EXPECT_EQ(NameOf(&Board()), QString("Row %1, column %2: %3")
                                    .arg(move.row + 1)
                                    .arg(move.col + 1)
                                    .arg(QString::fromStdString(Letter(move.row, move.col))));
  }
}

TEST_F(ScreenReaderTest, anEmptyCellIsReadAsBlank) {
  // Clearing the grid changes only the model. ShowBoard and Sync have to follow before the
  // widget's name can reflect it.
  form->Grid1.Clear();
  form->ShowBoard();
  window->Sync();
  EXPECT_EQ(NameOf(&Board()), "Row 1, column 1: blank");
}

TEST_F(ScreenReaderTest, theClocksLabelIsReadWithTheTimeItShows) {
  auto* clock = Widget<QLabel>(form->Label1);
  // With no game started there is no time to read, so the name is the bare caption.
  EXPECT_EQ(NameOf(clock), "Time Taken") << "before the first game";
  ClickGame("FRUIT");
  // 65 seconds are read as one minute and five seconds. The shown text and the spoken name have to
  // agree.
  fakes.clock.AdvanceSeconds(65);
  form->Timer1_Timer();
  window->Sync();
  EXPECT_EQ(clock->text(), "Time Taken 00:01:05");
  EXPECT_EQ(NameOf(clock), "Time Taken 00:01:05");
}

TEST_F(ScreenReaderTest, everyControlTellsWhatItShowsAndTheListsReadTheirItems) {
  ClickGame("ANIMALS");
  for (const auto& [control, expected] :
       {std::pair<const Control*, const char*>{&form->Label2, "Available Games (click on game to start)"},
        {&form->Label3, "Word List"},
        {&form->Check1, "Practice Mode On"},
        {&form->Check2, "Show Word List"},
        {&form->Command2, "Designer"},
        {&form->Command4, "Statistics"}}) {
    EXPECT_EQ(NameOf(Widget(*control)), expected) << control->Name();
  }
  const auto items = [&](const ListBox& list) {
    QStringList texts;
    // A fresh interface, as an active reader's would be after the list changed.
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(Widget<QListView>(list));
    // Qt keeps one interface for each object and would hand the old one out again, so it is
    // deleted first. Its id is the handle by which it is removed.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(Widget<QListView>(list));
    for (int i = 0; i < view->childCount(); ++i) {
      // A list view can have other accessible children, such as headers or scroll bars, so only
      // the list items are collected.
      if (view->child(i)->role() == QAccessible::ListItem) texts << view->child(i)->text(QAccessible::Name);
    }
    return texts;
  };
  EXPECT_EQ(NameOf(Widget(form->List2)), "Available Games");
  EXPECT_EQ(items(form->List2), (QStringList{"ANIMALS", "FRUIT"}));
  EXPECT_EQ(NameOf(Widget(form->List1)), "Word List");
  EXPECT_EQ(items(form->List1), (QStringList{"CAT", "DOG", "HORSE"}));
  // The word found on the board has to vanish from what the reader hears as well as from the
  // visible list.
  ClickWord("DOG");
  EXPECT_EQ(items(form->List1), (QStringList{"CAT", "HORSE"}));
}

}  // namespace
}  // namespace glyphmaze::platform::testing
