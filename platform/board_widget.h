#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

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
// To a screen reader the board is named after the cell under the cursor,
// "Row 3, column 5: Q" (counted from 1), announced as the cursor moves; its
// description is the control's accessible name.
class BoardWidget : public QWidget {
 public:
  BoardWidget(const PictureBox& model, TwipScale scale, QWidget* parent);

  // button and shift as the handlers take them: 1 left, 2 right, 4 middle;
  // 1 Shift, 2 Ctrl, 4 Alt.
  std::function<void(int button, int shift, float x, float y)> OnPress;

  TwipScale Scale() const { return scale_; }
  int CursorRow() const { return cursorRow_; }        // from 0
  int CursorColumn() const { return cursorColumn_; }  // from 0
  // "Row 3, column 5: Q"; "blank" for a cell without a letter.
  QString CursorText() const;

  // Repaints what the model's picture changed since it was last shown.
  void ShowPicture();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void MoveCursor(int row, int column);

  const PictureBox& model_;
  TwipScale scale_;
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
  std::optional<BoardContents> shown_;  // none before the first ShowPicture
};

}  // namespace glyphmaze::platform
