#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "play/form1.h"

namespace glyphmaze {

namespace {

constexpr double kHalfCell = kCellTwips / 2.0;

// The eight directions, a step of each, counter-clockwise from the right
// as the pointer's angle on the screen (rows grow downwards).
constexpr std::array<std::array<int, 2>, 8> kSteps{
    {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}};

bool OnBoard(int row, int column) { return row >= 0 && row < kBoardSize && column >= 0 && column < kBoardSize; }

}  // namespace

// The direction nearest the pointer's angle from the pressed cell's centre;
// the line runs to the cell of that direction nearest the pointer, and stops
// at the board's edge. Positions that are not numbers make no line.
std::vector<Form1::Cell> Form1::DragLine(float x, float y) const {
  std::vector<Cell> line{*dragFrom_};
  const double across = (x - (dragFrom_->column * kCellTwips + kHalfCell)) / kCellTwips;
  const double down = (y - (dragFrom_->row * kCellTwips + kHalfCell)) / kCellTwips;
  if (!std::isfinite(across) || !std::isfinite(down)) return line;
  const double angle = std::atan2(-down, across);
  const long sector = std::lround(angle / (std::numbers::pi / 4));
  const auto [stepRow, stepColumn] = kSteps.at(static_cast<std::size_t>((sector + 8) % 8));
  // The nearest cell of the line: the pointer projected onto the step.
  const double along = (down * stepRow + across * stepColumn) / (stepRow * stepRow + stepColumn * stepColumn);
  const long cells = std::clamp(std::lround(along), 0L, static_cast<long>(kBoardSize));
  for (long i = 1; i <= cells; ++i) {
    const Cell next{line.back().row + stepRow, line.back().column + stepColumn};
    if (!OnBoard(next.row, next.column)) break;
    line.push_back(next);
  }
  return line;
}

void Form1::Picture1_MouseMove(int /*button*/, int /*shift*/, float x, float y) {
  if (!dragFrom_) return;
  std::vector<Ring> trail;
  const std::vector<Cell> line = DragLine(x, y);
  for (auto cell = line.begin() + 1; cell != line.end(); ++cell) {
    if (Grid1.IsEmpty(cell->row, cell->column)) continue;
    trail.push_back(CellRing(*cell, MarkColour));
  }
  Picture1.SetMarks(std::move(trail));
}

// The line's cells after the first join the selection in order, and it is
// judged once: a drag tells a mismatch at most once. A release on the
// pressed cell was only the press.
void Form1::Picture1_MouseUp(int /*button*/, int /*shift*/, float x, float y) {
  if (!dragFrom_) return;
  const std::vector<Cell> line = DragLine(x, y);
  dragFrom_.reset();
  Picture1.SetMarks({});
  if (line.size() < 2 || List1.ListCount() == 0 || Paused()) return;
  bool added = false;
  for (auto cell = line.begin() + 1; cell != line.end(); ++cell) added = AddCell(*cell) || added;
  if (added) JudgeSelection();
}

}  // namespace glyphmaze
