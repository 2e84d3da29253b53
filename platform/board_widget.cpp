#include "platform/board_widget.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "controls/controls.h"
#include "platform/board_painter.h"
#include "platform/event_codes.h"
#include "text/messages.h"

namespace glyphmaze::platform {

namespace {

const QColor kCursorColour(255, 128, 0);  // in no ring's palette

// The cell a position in twips falls in, or -1 off the board.
int CellAt(double twips) {
  const double cell = std::floor(twips / kCellTwips);
  return cell >= 0 && cell < kBoardSize ? static_cast<int>(cell) : -1;
}

// The board as a screen reader sees it: named after the cell under the cursor.
class BoardAccessible final : public QAccessibleWidget {
 public:
  explicit BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Canvas) {}
  QString text(QAccessible::Text t) const override {
    const auto& board = static_cast<const BoardWidget&>(*widget());
    if (t == QAccessible::Name) return board.CursorText();
    if (t == QAccessible::Description) return board.accessibleName();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* MakeBoardAccessible(const QString& /*className*/, QObject* object) {
  auto* board = dynamic_cast<BoardWidget*>(object);
  return board != nullptr ? new BoardAccessible(board) : nullptr;
}

}  // namespace

BoardWidget::BoardWidget(const PictureBox& model, TwipScale scale, QWidget* parent)
    : QWidget(parent), model_(model), scale_(scale) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(MakeBoardAccessible);
    return true;
  }();
  (void)factoryInstalled;
  setFixedSize(BoardPixelSize(scale_.PixelsPerTwip()));
  setFocusPolicy(Qt::StrongFocus);
  // Every paint covers the whole widget with the board.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QString BoardWidget::CursorText() const {
  const char32_t letter = model_.Picture().At(cursorRow_, cursorColumn_).letter;
  const std::string shown = letter == 0 ? text::Message(text::Msg::BlankCell)
                                        : QString::fromUcs4(&letter, 1).toStdString();
  return QString::fromStdString(text::Message(text::Msg::BoardCellName, {std::to_string(cursorRow_ + 1),
                                                                         std::to_string(cursorColumn_ + 1), shown}));
}

// Only what changed since the picture last shown: a new letter in every cell
// repaints a band of each row as high as the letters' ink, about a third of
// the board. A board on screen is repainted at once, inside the action that
// changed it: a later update would wake the event loop a second time for
// every tick of the idle animation.
void BoardWidget::ShowPicture() {
  BoardContents now = BoardContents::Of(model_);
  const QRegion changed = shown_ ? ChangedArea(*shown_, now, font(), devicePixelRatioF(), scale_.PixelsPerTwip())
                                 : QRegion(rect());
  shown_ = std::move(now);
  if (isVisible()) {
    repaint(changed);
  } else {
    update(changed);
  }
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const double perTwip = scale_.PixelsPerTwip();
  PaintBoard(painter, model_, event->region(), perTwip);
  if (!hasFocus()) return;
  const double width = std::max(2.0, std::round(perTwip * 45));
  const double inset = std::max(1.0, std::round(perTwip * 15)) + width / 2;
  const QRectF cell(QPointF(std::round(cursorColumn_ * kCellTwips * perTwip),
                            std::round(cursorRow_ * kCellTwips * perTwip)),
                    QPointF(std::round((cursorColumn_ + 1) * kCellTwips * perTwip),
                            std::round((cursorRow_ + 1) * kCellTwips * perTwip)));
  painter.setPen(QPen(kCursorColour, width));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(cell.adjusted(inset, inset, -inset + 1, -inset + 1));
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  const double x = scale_.Twips(at.x());
  const double y = scale_.Twips(at.y());
  if (CellAt(x) >= 0 && CellAt(y) >= 0) MoveCursor(CellAt(y), CellAt(x));
  if (!OnPress) return;
  OnPress(ButtonCode(event->button()), ShiftCode(event->modifiers()), static_cast<float>(x), static_cast<float>(y));
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: return MoveCursor(cursorRow_, cursorColumn_ - 1);
    case Qt::Key_Right: return MoveCursor(cursorRow_, cursorColumn_ + 1);
    case Qt::Key_Up: return MoveCursor(cursorRow_ - 1, cursorColumn_);
    case Qt::Key_Down: return MoveCursor(cursorRow_ + 1, cursorColumn_);
    case Qt::Key_Home: return MoveCursor(cursorRow_, 0);
    case Qt::Key_End: return MoveCursor(cursorRow_, kBoardSize - 1);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // A key held down selects once, as a mouse button held down does.
      if (event->isAutoRepeat() || !OnPress) return;
      constexpr int kHalfCell = kCellTwips / 2;
      const int x = kCellTwips * cursorColumn_ + kHalfCell;
      const int y = kCellTwips * cursorRow_ + kHalfCell;
      OnPress(1, ShiftCode(event->modifiers()), static_cast<float>(x), static_cast<float>(y));
      return;
    }
    default: QWidget::keyPressEvent(event);
  }
}

void BoardWidget::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void BoardWidget::MoveCursor(int row, int column) {
  row = std::clamp(row, 0, kBoardSize - 1);
  column = std::clamp(column, 0, kBoardSize - 1);
  if (row == cursorRow_ && column == cursorColumn_) return;
  cursorRow_ = row;
  cursorColumn_ = column;
  update();
  QAccessibleEvent moved(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&moved);
}

}  // namespace glyphmaze::platform
