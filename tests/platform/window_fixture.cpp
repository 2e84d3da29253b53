/*
 * Drives the real main window for tests derived from WindowTest, with fakes behind it. Prepare or
 * PrepareGames fills the store first; Start then builds the form and the window, which the clicks,
 * drags and readings need. A test that puts in its own messages or printer must do so before
 * Start, which dereferences those pointers. Mouse input goes to the widgets themselves, and list
 * contents are read from the widgets' models, so both pass through the window as a player's would.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <QTest>

#include "platform/board_widget.h"
#include "text/utf8.h"

namespace glyphmaze::platform::testing {

void WindowTest::Prepare(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const auto slash = line.find('/');
    const auto equals = line.find('=', slash);
    // A line is section/key=value and must hold both marks: "settings/Title=FRUIT" splits into
    // settings, Title and FRUIT. The value may contain further marks.
    store.Prepare(line.substr(0, slash), line.substr(slash + 1, equals - slash - 1), line.substr(equals + 1));
  }
}

// As the first game, "ANIMALS:CAT,DOG" becomes games/1=ANIMALS, ANIMALS/1=CAT and ANIMALS/2=DOG.
void WindowTest::PrepareGames(const std::vector<std::string>& games) {
  std::vector<std::string> lines;
  int number = 0;
  for (const std::string& game : games) {
    const std::string name = game.substr(0, game.find(':'));
    lines.push_back("games/" + std::to_string(++number) + "=" + name);
    std::string words = game.substr(game.find(':') + 1);
    int key = 0;
    // For "CAT,DOG" at goes 0, 4, 8 and stops past the size, 7. An empty list or a trailing comma
    // still yields an empty last word.
    for (std::size_t at = 0; at <= words.size();) {
      const std::size_t comma = std::min(words.find(',', at), words.size());
      lines.push_back(name + "/" + std::to_string(++key) + "=" + words.substr(at, comma - at));
      at = comma + 1;
    }
  }
  Prepare(lines);
}

void WindowTest::Start() {
  form =
      std::make_unique<Form1>(Services{*messages, fakes.clock, fakes.pointer, fakes.beeper, fakes.library, *printer});
  form->Form_Load();
  window = std::make_unique<MainWindow>(*form);
  window->show();
  // A failure here returns from Start only, not from a test body that called it.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

// Of equal rows the first is taken. With no match the test fails but runs on, with an invalid
// index.
QModelIndex WindowTest::Row(const ListBox& list, const std::string& text) const {
  const QAbstractItemModel& rows = *Widget<QListView>(list)->model();
  for (int i = 0; i < rows.rowCount(); ++i) {
    if (rows.index(i, 0).data().toString().toStdString() == text) return rows.index(i, 0);
  }
  ADD_FAILURE() << text << " is not in " << list.Name();
  return {};
}

void WindowTest::ClickGame(const std::string& name) {
  auto* list = Widget<QListView>(form->List2);
  const QModelIndex row = Row(form->List2, name);
  // The row may lie out of view, and visualRect below counts from the viewport, which therefore
  // gets the click.
  list->scrollTo(row);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
}

void WindowTest::ClickCell(Cell cell) { QTest::mouseClick(&window->Board(), Qt::LeftButton, {}, CellCentre(cell)); }

QPoint WindowTest::CellCentre(Cell cell) const {
  constexpr int kHalfCell = kCellTwips / 2;
  const TwipScale scale = window->Scale();
  // With cells of 500 twips, column 2 has its centre at 1250, turned into pixels at the present
  // scale.
  return {scale.Px(kCellTwips * cell.col + kHalfCell), scale.Px(kCellTwips * cell.row + kHalfCell)};
}

void WindowTest::DragCells(Cell from, Cell to) const {
  BoardWidget& board = window->Board();
  QTest::mousePress(&board, Qt::LeftButton, {}, CellCentre(from));
  // A move changes no button, hence NoButton, but must carry the left one as held to count as a
  // drag.
  QMouseEvent move(QEvent::MouseMove, CellCentre(to), board.mapToGlobal(CellCentre(to)), Qt::NoButton, Qt::LeftButton,
                   {});
  QApplication::sendEvent(&board, &move);
  QTest::mouseRelease(&board, Qt::LeftButton, {}, CellCentre(to));
}

std::vector<Cell> WindowTest::FindWord(const std::string& word) const {
  std::vector<Cell> cells = glyphmaze::testing::CellsOf(form->Grid1, word);
  if (cells.empty()) ADD_FAILURE() << word << " is not on the board";
  return cells;
}

void WindowTest::ClickWord(const std::string& word) {
  for (Cell cell : FindWord(word)) ClickCell(cell);
}

// Finds, row by row, a letter that starts none of the words still listed. Comparing as UTF-8 keeps
// a letter of several bytes whole.
Cell WindowTest::CellNoWordBeginsWith() const {
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) {
      const std::string letter = text::Utf8(form->Grid1.Read(row, col));
      bool begins = false;
      for (const std::string& word : form->List1.Items()) begins = begins || word.starts_with(letter);
      if (!begins) return Cell{row, col};
    }
  }
  ADD_FAILURE() << "every letter on the board begins a word";
  return Cell{0, 0};
}

std::vector<std::string> WindowTest::Shown(const ListBox& list) const {
  std::vector<std::string> items;
  const QAbstractItemModel& rows = *Widget<QListView>(list)->model();
  for (int i = 0; i < rows.rowCount(); ++i) items.push_back(rows.index(i, 0).data().toString().toStdString());
  return items;
}

std::string WindowTest::SelectedIn(const ListBox& list) const {
  const auto selected = Widget<QListView>(list)->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? std::string() : selected.front().data().toString().toStdString();
}

// Events go on being handled while it waits, up to five seconds; false means the time ran out.
bool WindowTest::WaitFor(const std::function<bool()>& cond) { return QTest::qWaitFor(cond, 5000); }

}  // namespace glyphmaze::platform::testing
