#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "play/form1.h"
#include "text/messages.h"
#include "text/utf8.h"

namespace glyphmaze {

namespace {

constexpr float kMarginTwips = 100;
constexpr float kRingOffset = 200;  // from the cell's top-left corner, not its middle
constexpr float kRingRadius = 200;

// The row or column a press position falls in, or nothing for the margin,
// beyond the last cell, or a position that is not a number.
std::optional<int> CellIndex(float position) {
  if (!(position >= kMarginTwips)) return std::nullopt;
  const double index = std::floor(static_cast<double>(position) / kCellTwips);
  if (!(index < kBoardSize)) return std::nullopt;
  return static_cast<int>(index);
}

// Both are whole UTF-8 characters, so comparing bytes compares characters.
bool BeginsAnEntry(const ListBox& list, const std::string& selection) {
  for (const std::string& entry : list.Items()) {
    if (entry.size() >= selection.size() && entry.compare(0, selection.size(), selection) == 0) return true;
  }
  return false;
}

int FirstEqualEntry(const ListBox& list, const std::string& selection) {
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.List(i) == selection) return i;
  }
  return -1;
}

// Whether cells follow one another along one straight line: each the next
// of the one before in the same one of the eight directions.
bool InStraightLine(const auto& cells) {
  if (cells.size() < 2) return true;
  const int stepRow = cells[1].row - cells[0].row;
  const int stepColumn = cells[1].column - cells[0].column;
  if (std::abs(stepRow) > 1 || std::abs(stepColumn) > 1 || (stepRow == 0 && stepColumn == 0)) return false;
  for (std::size_t i = 1; i < cells.size(); ++i) {
    if (cells[i].row - cells[i - 1].row != stepRow || cells[i].column - cells[i - 1].column != stepColumn) {
      return false;
    }
  }
  return true;
}

}  // namespace

// The button and the modifier keys do not matter: any press selects the
// cell it falls in. A press that leaves its letter in the selection under
// way can go on as a drag.
void Form1::Picture1_MouseDown(int /*button*/, int /*shift*/, float x, float y) {
  dragFrom_.reset();
  const std::optional<int> col = CellIndex(x);
  const std::optional<int> row = CellIndex(y);
  if (!col || !row) return;
  const int before = ClickCount;
  SelectCell(*row, *col);
  if (ClickCount == before + 1) dragFrom_ = Cell{*row, *col};
}

void Form1::SelectCell(int row, int col) {
  if (row < 0 || row >= kBoardSize || col < 0 || col >= kBoardSize) return;
  if (List1.ListCount() == 0 || Paused()) return;
  if (AddCell({row, col})) JudgeSelection();
}

Ring Form1::CellRing(Cell cell, int colour) {
  return {static_cast<float>(kCellTwips * cell.column) + kRingOffset,
          static_cast<float>(kCellTwips * cell.row) + kRingOffset, kRingRadius, colour};
}

bool Form1::AddCell(Cell cell) {
  // An empty cell has no letter to add; taking the press anyway would leave
  // more recorded rings than letters in the selection.
  if (Grid1.IsEmpty(cell.row, cell.column)) return false;
  // The selection is always the beginning of a word of at most 31 letters,
  // so the slots do not run out in play; should they, the press is ignored.
  if (ClickCount < 0 || ClickCount >= static_cast<int>(ClickX.size())) return false;

  const Ring ring = CellRing(cell, MarkColour);
  Picture1.Circle(ring.x, ring.y, ring.radius, ring.colour);
  ClickX[static_cast<std::size_t>(ClickCount)] = static_cast<std::int16_t>(ring.x);
  ClickY[static_cast<std::size_t>(ClickCount)] = static_cast<std::int16_t>(ring.y);
  ++ClickCount;
  Selection += text::Utf8(Grid1.Read(cell.row, cell.column));
  return true;
}

// The message comes while the selection's rings still show their colour;
// only then are they painted white.
void Form1::JudgeSelection() {
  const bool outOfLine = StraightLinesOnly() && !InStraightLine(SelectedCells());
  if (outOfLine || !BeginsAnEntry(List1, Selection)) {
    Services().messages.Show(text::Message(text::Msg::NoSuchWord), MsgButtons::Ok, MsgIcon::Stop);
    DropSelection();
    return;
  }
  const int found = FirstEqualEntry(List1, Selection);
  if (found >= 0) WordFound(found);
}

void Form1::WordFound(int entry) {
  for (const Cell& cell : SelectedCells()) Picture1.MarkFound(cell.row, cell.column, Selection);
  List1.RemoveItem(entry);
  Services().beeper.Beep();
  const int left = List1.ListCount();
  const text::Msg said = left == 0   ? text::Msg::FoundWordNoneLeft
                         : left == 1 ? text::Msg::FoundWordOneLeft
                                     : text::Msg::FoundWordManyLeft;
  Picture1.Speak(text::Message(said, {Selection, std::to_string(left)}));
  ++MarkColour;
  if (MarkColour >= kWhite) MarkColour = 0;
  ClickCount = 0;
  Selection.clear();
}

// The last ring is painted over first.
void Form1::DropSelection() {
  const std::size_t rings = std::min(text::CharacterCount(Selection), ClickX.size());
  for (std::size_t i = rings; i-- > 0;) Picture1.Circle(ClickX[i], ClickY[i], kRingRadius, kWhite);
  ClickCount = 0;
  Selection.clear();
}

std::vector<Form1::Cell> Form1::SelectedCells() const {
  std::vector<Cell> cells;
  const std::size_t count =
      std::min(static_cast<std::size_t>(std::max(0, static_cast<int>(ClickCount))), ClickX.size());
  for (std::size_t i = 0; i < count; ++i) {
    cells.push_back({(ClickY[i] - static_cast<int>(kRingOffset)) / kCellTwips,
                     (ClickX[i] - static_cast<int>(kRingOffset)) / kCellTwips});
  }
  return cells;
}

}  // namespace glyphmaze
