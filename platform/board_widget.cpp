/*
 * Turns Qt's paint, mouse, key and focus events into drawings of the board and calls to the
 * handlers OnPress, OnMove, OnRelease and OnKey. The model is held by const reference, so changes
 * to it come from outside; ShowPicture then compares a fresh snapshot with shown_ and repaints the
 * difference. Once shown_ is set, painting draws from it and not from the model. The cell cursor
 * and told_ are the widget's own state, and Said picks between them.
 */
#include "platform/board_widget.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "controls/controls.h"
#include "platform/board_accessible.h"
#include "platform/board_painter.h"
#include "platform/event_codes.h"
#include "text/messages.h"
#include "text/utf8.h"

namespace glyphmaze::platform {

namespace {

const QColor kCursorColour(255, 128, 0);  // in no ring's palette

// The cell a position in twips falls in, or -1 off the board.
int CellAt(double twips) {
  // Floor, not a plain cast, keeps positions just left of or above the board off it: -10 twips
  // gives cell -1, where truncation would give 0. With 500-twip cells, 7499 is in cell 14 and 7500
  // is off the board.
  const double cell = std::floor(twips / kCellTwips);
  return cell >= 0 && cell < kBoardSize ? static_cast<int>(cell) : -1;
}

}  // namespace

BoardWidget::BoardWidget(const PictureBox& model, TwipScale scale, QWidget* parent)
    : QWidget(parent), model_(model), scale_(scale) {
  // The static's initialiser runs once, so later boards do not install the factory again.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(MakeBoardAccessible);
    return true;
  }();
  (void)factoryInstalled;
  setFixedSize(BoardPixelSize(scale_.PixelsPerTwip()));
  setFocusPolicy(Qt::StrongFocus);
  // Every paint covers the whole widget with the board.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Tellings made before this widget existed count as said; the first ShowPicture announces only
  // newer ones.
  toldSeen_ = model_.SpokenCount();
}

BoardWidget::~BoardWidget() {
  for (const unsigned id : cellIds_) {
    // The ids of cells made so far are released here, as their interfaces refer to this board; 0
    // marks a cell never asked for.
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

QString BoardWidget::CursorText() const {
  return QString::fromStdString(
      text::Message(text::Msg::BoardCellName, {std::to_string(cursorRow_ + 1), std::to_string(cursorColumn_ + 1),
                                               CellText(cursorRow_, cursorColumn_).toStdString()}));
}

void BoardWidget::SetScale(TwipScale scale) {
  if (scale.PixelsPerTwip() == scale_.PixelsPerTwip()) return;
  scale_ = scale;
  setFixedSize(BoardPixelSize(scale_.PixelsPerTwip()));
  // The old snapshot no longer matches the pixels. Without one, the next ShowPicture takes the
  // whole widget as changed, and a paint before that draws straight from the model.
  shown_.reset();
  update();
}

QString BoardWidget::CellText(int row, int column) const {
  // Tested before the letter is read, so a hidden letter is not given away through the cell's
  // name.
  if (model_.LettersHidden()) return QString::fromStdString(text::Message(text::Msg::ReadPaused));
  const char32_t letter = model_.Picture().At(row, column).letter;
  const std::string shown = letter == 0 ? text::Message(text::Msg::BlankCell) : text::Utf8(letter);
  const std::string& word = model_.FoundIn(row, column);
  if (word.empty()) return QString::fromStdString(shown);
  return QString::fromStdString(text::Message(text::Msg::BoardCellFoundIn, {shown, word}));
}

QRect BoardWidget::CellRect(int row, int column) const {
  const double perTwip = scale_.PixelsPerTwip();
  // Each edge is rounded, not the cell's size, so neighbours share an edge without gaps. At 1/15
  // pixel per twip the edges fall at 0, 33, 67 and 100, making cells 33, 34 and 33 wide.
  return QRectF(QPointF(std::round(column * kCellTwips * perTwip), std::round(row * kCellTwips * perTwip)),
                QPointF(std::round((column + 1) * kCellTwips * perTwip), std::round((row + 1) * kCellTwips * perTwip)))
      .toRect();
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
  // Replaced after the comparison, which needs the old snapshot, and before repaint, which runs
  // paintEvent at once and draws from the new one.
  shown_ = std::move(now);
  // Comparing the count, not the words, lets the same words told twice be announced twice. Of
  // several tellings since the last call, only the latest is said.
  if (model_.SpokenCount() != toldSeen_) {
    toldSeen_ = model_.SpokenCount();
    Tell(QString::fromStdString(model_.Spoken()));
  }
  if (isVisible()) {
    repaint(changed);
  } else {
    update(changed);
  }
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const double perTwip = scale_.PixelsPerTwip();
  if (shown_) {
    PaintBoard(painter, shown_->cells, shown_->rings, event->region(), perTwip);
  } else {
    PaintBoard(painter, model_, event->region(), perTwip);
  }
  if (!hasFocus()) return;
  const double width = std::max(2.0, std::round(perTwip * 45));
  // The pen is centred on its path, so half its width is added to keep the stroke inside the cell.
  // At 1/15 pixel per twip the width is 3 and the inset 1 + 1.5 = 2.5.
  const double inset = std::max(1.0, std::round(perTwip * 15)) + width / 2;
  const QRectF cell(CellRect(cursorRow_, cursorColumn_));
  painter.setPen(QPen(kCursorColour, width));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(cell.adjusted(inset, inset, -inset + 1, -inset + 1));
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  const double x = scale_.Twips(at.x());
  const double y = scale_.Twips(at.y());
  // The cursor moves before the handler runs, because MoveCursor clears told_ and would otherwise
  // wipe words told in answer to the press. A press off the cells leaves the cursor alone but is
  // still handed on.
  if (CellAt(x) >= 0 && CellAt(y) >= 0) MoveCursor(CellAt(y), CellAt(x));
  if (!OnPress) return;
  OnPress(ButtonCode(event->button()), ShiftCode(event->modifiers()), static_cast<float>(x), static_cast<float>(y));
}

// Moves arrive only with a button held: the widget does not track the mouse.
void BoardWidget::mouseMoveEvent(QMouseEvent* event) { Hand(OnMove, *event); }

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) { Hand(OnRelease, *event); }

void BoardWidget::Hand(const std::function<void(int, int, float, float)>& to, const QMouseEvent& event) const {
  if (!to) return;
  // Qt gives a move event no button of its own, which ButtonCode would turn into 0, so a move is
  // passed as the left button.
  const int button = event.type() == QEvent::MouseMove ? ButtonCode(Qt::LeftButton) : ButtonCode(event.button());
  to(button, ShiftCode(event.modifiers()), static_cast<float>(scale_.Twips(event.position().x())),
     static_cast<float>(scale_.Twips(event.position().y())));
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
      // The centre of row 2, column 4 (from 0) is x = 2250, y = 1250.
      constexpr int kHalfCell = kCellTwips / 2;
      const int x = kCellTwips * cursorColumn_ + kHalfCell;
      const int y = kCellTwips * cursorRow_ + kHalfCell;
      OnPress(1, ShiftCode(event->modifiers()), static_cast<float>(x), static_cast<float>(y));
      return;
    }
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
      if (OnKey) OnKey(event->key() == Qt::Key_Escape ? kKeyEscape : kKeyBackspace, 0, cursorRow_, cursorColumn_);
      return;
    default:
      // The letters without Ctrl or Alt, which belong to the window's keys.
      if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z && OnKey &&
          (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
        OnKey(kKeyA + (event->key() - Qt::Key_A), ShiftCode(event->modifiers()), cursorRow_, cursorColumn_);
        return;
      }
      // The base class ignores keys it has no use for, which lets them travel on to the parent.
      QWidget::keyPressEvent(event);
  }
}

void BoardWidget::focusInEvent(QFocusEvent* event) {
  // The cursor outline is drawn only with the focus, so gaining or losing it needs a repaint.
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
  // An arrow key at the edge is clamped back to the same cell and ends here, so nothing is
  // announced and the last telling stays.
  if (row == cursorRow_ && column == cursorColumn_) return;
  cursorRow_ = row;
  cursorColumn_ = column;
  update();
  // Cleared before SaidChanged, so that a screen reader asking for the name gets the new cell and
  // not the old telling.
  told_.reset();
  SaidChanged();
  // The table's current cell moves with the cursor.
  if (hasFocus()) {
    QAccessibleEvent focused(BoardCell(*this, row, column), QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
  }
}

QString BoardWidget::Said() const { return told_ ? *told_ : CursorText(); }

void BoardWidget::Tell(QString words) {
  told_ = std::move(words);
  SaidChanged();
}

void BoardWidget::SaidChanged() {
  QAccessibleEvent said(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&said);
}

}  // namespace glyphmaze::platform
