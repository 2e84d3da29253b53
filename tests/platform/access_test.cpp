// The board for every player through the real window: its table to a
// screen reader, its reading keys, Backspace, a drag, and the hint, pause
// and straight-lines items.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTest>

#include "platform/board_widget.h"
#include "text/utf8.h"
#include "window_fixture.h"

namespace glyphmaze::platform::testing {
namespace {

class AccessTest : public WindowTest {
 protected:
  // The window has to be active before the board can hold the focus, which focusChild and the
  // cells' focused state depend on. The board takes the focus last, after the click on the games
  // list. A failed ASSERT here keeps the test's body from running.
  void SetUp() override {
    PrepareGames({"ANIMALS:CAT,HORSE,DOG"});
    Start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ClickGame("ANIMALS");
    Board().setFocus();
  }
  BoardWidget& Board() const { return window->Board(); }
  QAccessibleInterface* Table() const { return QAccessible::queryAccessibleInterface(&Board()); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const { QTest::keyClick(&Board(), key, modifiers); }
  std::string Letter(int row, int col) const { return text::Utf8(form->Grid1.Read(row, col)); }
  QString Name() const { return Table()->text(QAccessible::Name); }
};

TEST_F(AccessTest, theBoardIsATableOfItsCellsWithTheCursorsCellCurrent) {
  QAccessibleTableInterface* table = Table()->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Table()->role(), QAccessible::Table);
  EXPECT_EQ(table->rowCount(), 15);
  EXPECT_EQ(table->columnCount(), 15);
  EXPECT_EQ(Table()->childCount(), 225);
  for (const auto& [row, col] : {std::pair{0, 0}, {2, 4}, {14, 14}}) {
    QAccessibleInterface* cell = table->cellAt(row, col);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), Letter(row, col));
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), col);
    // Children run row by row: (2, 4) is 2 * 15 + 4 = 34 and (14, 14) is 224, the last of 225. Row
    // 15, asked for after the loop, is one past the end and gives null.
    EXPECT_EQ(Table()->indexOfChild(cell), row * 15 + col);
    EXPECT_EQ(cell, table->cellAt(row, col)) << "one interface a cell";
  }
  EXPECT_EQ(table->cellAt(15, 0), nullptr);
  Key(Qt::Key_Down);
  Key(Qt::Key_Right);
  EXPECT_EQ(Table()->focusChild(), table->cellAt(1, 1));
  EXPECT_TRUE(table->cellAt(1, 1)->state().focused);
  EXPECT_FALSE(table->cellAt(0, 0)->state().focused);
  EXPECT_EQ(table->selectedCells(), QList<QAccessibleInterface*>{table->cellAt(1, 1)});
}

TEST_F(AccessTest, aFoundWordsCellsSaySoAndTheFindIsTold) {
  const std::vector<Cell> dog = FindWord("DOG");
  ClickWord("DOG");
  window->Sync();
  EXPECT_EQ(Name(), "Found DOG. 2 words left.");
  const QString cell = Table()->tableInterface()->cellAt(dog[1].row, dog[1].col)->text(QAccessible::Name);
  EXPECT_EQ(cell, "O, found in DOG");
  // The two keys have opposite goals, so wherever the cursor stands at least one of them moves it,
  // and the move replaces the news of the find.
  Key(Qt::Key_Home);
  Key(Qt::Key_End);
  EXPECT_TRUE(Name().startsWith("Row ")) << "the cursor's move is said again";
}

TEST_F(AccessTest, theReadingKeysNameTheBoardWithWhatTheyRead) {
  QString row1 = "Row 1:";
  for (int col = 0; col < 15; ++col) row1 += " " + QString::fromStdString(Letter(0, col));
  // The cursor is still on the first cell, so R reads row 1 and the diagonal up to the right is a
  // single letter. The words left come alphabetically, not in the game's order CAT, HORSE, DOG.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString said;
  } cases[] = {
      {Qt::Key_R, {}, row1},
      {Qt::Key_D, Qt::ShiftModifier, "Diagonal up to the right: " + QString::fromStdString(Letter(0, 0))},
      {Qt::Key_W, {}, "3 words left: CAT, DOG, HORSE"},
      {Qt::Key_S, {}, "Nothing selected"},
      {Qt::Key_T, {}, "Time taken 00:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said.toStdString());
    Key(c.key, c.modifiers);
    EXPECT_EQ(Name(), c.said);
  }
}

TEST_F(AccessTest, backspaceDropsTheSelectionAndADragFindsAWord) {
  const std::vector<Cell> horse = FindWord("HORSE");
  // Two clicks leave HORSE partly spelt. Backspace has to drop both letters, not the last one
  // alone, before the drag selects the whole word afresh.
  ClickCell(horse[0]);
  ClickCell(horse[1]);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(form->Selection, "");
  DragCells(horse.front(), horse.back());
  EXPECT_EQ(Shown(form->List1), (std::vector<std::string>{"CAT", "DOG"}));
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// H and P are the board's keys; a list still takes its letters.
TEST_F(AccessTest, theHintAndPauseKeysWorkOnTheBoardAlone) {
  Key(Qt::Key_H);
  EXPECT_EQ(form->Picture1.Marks().size(), 1u);
  QWidget* games = Widget(form->List2);
  games->setFocus();
  // The key goes to the list that has the focus and must not pause the game from there; the same
  // key pauses once it is sent to the board.
  QTest::keyClick(games, Qt::Key_P);
  EXPECT_FALSE(form->Paused());
  Board().setFocus();
  Key(Qt::Key_P);
  EXPECT_TRUE(form->Paused());
}

TEST_F(AccessTest, theMenuPausesHintsAndKeepsTheStraightLinesChoice) {
  // Actions are found by their object names, so these strings must match the ones the window gives
  // them; findChild returns null for a name it does not know.
  auto* pause = window->findChild<QAction*>("pause");
  ASSERT_NE(pause, nullptr);
  pause->trigger();
  EXPECT_TRUE(pause->isChecked());
  // While paused, a reading key answers "Paused" and does not give away the row's letters. The
  // second trigger ends the pause before the hint is asked for.
  Key(Qt::Key_R);
  EXPECT_EQ(Name(), "Paused");
  pause->trigger();
  EXPECT_FALSE(pause->isChecked());
  window->findChild<QAction*>("hint")->trigger();
  EXPECT_EQ(form->Picture1.Marks().size(), 1u);
  auto* straight = window->findChild<QAction*>("straightLinesOnly");
  EXPECT_FALSE(straight->isChecked());
  straight->trigger();
  EXPECT_TRUE(straight->isChecked());
  EXPECT_EQ(store.memory.Read("wsearch.ini", "Settings", "StraightLines"), "1");
}

}  // namespace
}  // namespace glyphmaze::platform::testing
