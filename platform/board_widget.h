#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "engine/picture.h"
#include "platform/board_painter.h"
#include "platform/twips.h"

namespace glyphmaze {
class PictureBox;
}

namespace glyphmaze::platform {

// The board picture Picture1: shows the model's picture and rings, and hands
// every mouse press on to OnPress in twips from its top-left corner.
//
// The keyboard plays it through a cell cursor, drawn while the board has the
// focus: it starts at the top-left cell, the arrow keys move it (it stops at
// the edges), Home and End take it to the ends of its row, and Space or
// Enter is a press of the left button at the centre of the cell under it. A
// mouse press on a cell moves the cursor there too.
//
// Dragging on from a press hands the moves and the release on too, and
// Backspace, Escape and the letter keys go to OnKey with the cursor's cell.
//
// To a screen reader the board is a table of its cells (see
// board_accessible.h), itself named after what was said last: the cell
// under the cursor, "Row 3, column 5: Q" (counted from 1), as the cursor
// moves, or what the form told the player of it; its description is the
// control's accessible name.
class BoardWidget : public QWidget {
 public:
  BoardWidget(const PictureBox& model, TwipScale scale, QWidget* parent);

  // button and shift as the handlers take them: 1 left, 2 right, 4 middle;
  // 1 Shift, 2 Ctrl, 4 Alt.
  std::function<void(int button, int shift, float x, float y)> OnPress;
  std::function<void(int button, int shift, float x, float y)> OnMove;
  std::function<void(int button, int shift, float x, float y)> OnRelease;
  // keyCode as controls' PictureKey; (row, column) the cursor's cell.
  std::function<void(int keyCode, int shift, int row, int column)> OnKey;
  ~BoardWidget() override;
  BoardWidget(const BoardWidget&) = delete;
  BoardWidget& operator=(const BoardWidget&) = delete;

  TwipScale Scale() const { return scale_; }
  // Shows the board at scale, all of it painted anew.
  void SetScale(TwipScale scale);
  int CursorRow() const { return cursorRow_; }        // from 0
  int CursorColumn() const { return cursorColumn_; }  // from 0
  // "Row 3, column 5: Q"; "blank" for a cell without a letter.
  QString CursorText() const;
  // A cell's name in the table: its letter, and the word found through it
  // ("Q, found in QUAIL"); "Paused" while the letters are hidden.
  QString CellText(int row, int column) const;
  QRect CellRect(int row, int column) const;  // in the widget's pixels
  // What was said last: the cursor's cell or the model's latest telling.
  QString Said() const;
  std::array<unsigned, kBoardSize * kBoardSize>& CellIds() { return cellIds_; }

  // Repaints what the model's picture changed since it was last shown.
  void ShowPicture();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void MoveCursor(int row, int column);
  void Tell(QString words);
  void SaidChanged();
  void Hand(const std::function<void(int, int, float, float)>& to, const QMouseEvent& event) const;

  const PictureBox& model_;
  TwipScale scale_;
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
  std::optional<BoardContents> shown_;                       // none before the first ShowPicture
  std::optional<QString> told_;                              // the model's latest telling, until the cursor moves
  unsigned toldSeen_ = 0;                                    // the model's tellings said
  std::array<unsigned, kBoardSize * kBoardSize> cellIds_{};  // 0: not made yet
};

}  // namespace glyphmaze::platform
