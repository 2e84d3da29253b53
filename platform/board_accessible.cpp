/*
 * Presents the letter grid to assistive technology as a Qt accessible table whose children are its
 * cells. Qt asks the factory for a board's table; the table turns a child index, a row and column,
 * or the cursor's position into a cell, and all three routes end in one lookup. That lookup makes
 * a cell on first request and keeps its id in the board widget, so later requests get the same
 * interface. Neither class stores letters or cursor state: both read them from the widget at each
 * query, so no update step is needed here.
 */
#include "platform/board_accessible.h"

#include <array>
#include <memory>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "engine/picture.h"
#include "platform/board_widget.h"

namespace glyphmaze::platform {

namespace {

// A screen reader may still hold a cell after its widget has gone. The guarded pointer then reads
// null, which makes the cell invalid and its text, rectangle and state empty or unset instead of
// reaching into a dead widget.
class CellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CellAccessible(BoardWidget* board, int row, int column) : board_(board), row_(row), column_(column) {}

  bool isValid() const override { return !board_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_.data()); }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return board_ && t == QAccessible::Name ? board_->CellText(row_, column_) : QString();
  }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  QRect rect() const override {
    if (!board_) return {};
    // CellRect is in the widget's own coordinates, while accessibility rectangles are in screen
    // coordinates, so the corner is mapped and the size kept.
    const QRect cell = board_->CellRect(row_, column_);
    return QRect(board_->mapToGlobal(cell.topLeft()), cell.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    // Focus needs both the cursor here and keyboard focus on the board; selection below follows
    // the cursor alone, so it stays when focus moves elsewhere.
    state.focused = board_ && board_->hasFocus() && IsCurrent();
    state.selected = IsCurrent();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast moves the pointer to the second base class; a bare this passed through void* would
    // point at the wrong one.
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override { return IsCurrent(); }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // The cursor's cell is the one selected cell; false once the board is gone.
  bool IsCurrent() const { return board_ && board_->CursorRow() == row_ && board_->CursorColumn() == column_; }

  QPointer<BoardWidget> board_;
  int row_;
  int column_;
};

class BoardAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Table) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Board().Said();
    if (t == QAccessible::Description) return Board().accessibleName();
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return kBoardSize * kBoardSize; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Indexes run row by row: with 15 columns, 33 is row 2, column 3, counted from 0.
    return cellAt(index / kBoardSize, index % kBoardSize);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // The const_cast is needed because Qt's tableCellInterface is not a const method; it gives
    // null for a child that is not a table cell.
    const auto* cell = child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    // The reverse of child: row 2, column 3 gives 2 * 15 + 3 = 33. The parent check turns away
    // another board's cell, whose row and column would otherwise pass for one here.
    return cell != nullptr && child->parent() == this ? cell->rowIndex() * kBoardSize + cell->columnIndex() : -1;
  }
  QAccessibleInterface* focusChild() const override {
    return Board().hasFocus() ? cellAt(Board().CursorRow(), Board().CursorColumn()) : nullptr;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    // BoardCell does no range check, so it must happen here: row 0, column 15 would otherwise come
    // out as index 15, the cell at row 1, column 0.
    if (row < 0 || row >= kBoardSize || column < 0 || column >= kBoardSize) return nullptr;
    return BoardCell(Board(), row, column);
  }
  // Matches selectedCells, which lists just the cursor's cell; rows and columns never count as
  // selected, and requests to select them are refused.
  int selectedCellCount() const override { return 1; }
  QList<QAccessibleInterface*> selectedCells() const override {
    return {cellAt(Board().CursorRow(), Board().CursorColumn())};
  }
  QString columnDescription(int /*column*/) const override { return {}; }
  QString rowDescription(int /*row*/) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return kBoardSize; }
  int rowCount() const override { return kBoardSize; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int /*column*/) const override { return false; }
  bool isRowSelected(int /*row*/) const override { return false; }
  bool selectRow(int /*row*/) override { return false; }
  bool selectColumn(int /*column*/) override { return false; }
  bool unselectRow(int /*row*/) override { return false; }
  bool unselectColumn(int /*column*/) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

 private:
  // The cast holds because the constructor takes nothing but a BoardWidget.
  BoardWidget& Board() const { return *static_cast<BoardWidget*>(widget()); }
};

}  // namespace

QAccessibleInterface* MakeBoardAccessible(const QString& /*className*/, QObject* object) {
  // Null for any other object tells Qt that this factory has no interface for it.
  auto* board = dynamic_cast<BoardWidget*>(object);
  return board != nullptr ? new BoardAccessible(board) : nullptr;
}

// Qt's accessibility keeps the cell's interface from then on; the board
// deletes it as it goes.
QAccessibleInterface* BoardCell(BoardWidget& board, int row, int column) {
  // A reference, so the id assigned below is stored in the board itself; zero marks a cell not yet
  // made.
  QAccessible::Id& id = board.CellIds()[static_cast<std::size_t>(row * kBoardSize + column)];
  if (id == 0) id = QAccessible::registerAccessibleInterface(new CellAccessible(&board, row, column));
  return QAccessible::accessibleInterface(id);
}

}  // namespace glyphmaze::platform
