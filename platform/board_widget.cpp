#include "platform/board_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/board_painter.h"

namespace glyphmaze::platform {

namespace {

int ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
  return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
         (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

}  // namespace

BoardWidget::BoardWidget(const PictureBox& model, TwipScale scale, QWidget* parent)
    : QWidget(parent), model_(model), scale_(scale) {
  setFixedSize(BoardPixelSize(scale_.PixelsPerTwip()));
  setFocusPolicy(Qt::StrongFocus);
  // Every paint covers the whole widget with the board.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBoard(painter, model_, scale_.PixelsPerTwip());
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  if (!OnPress) return;
  const QPointF at = event->position();
  OnPress(ButtonCode(event->button()), ShiftCode(event->modifiers()), static_cast<float>(scale_.Twips(at.x())),
          static_cast<float>(scale_.Twips(at.y())));
}

}  // namespace glyphmaze::platform
