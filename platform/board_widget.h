#pragma once

#include <functional>

#include <QWidget>

#include "platform/twips.h"

namespace glyphmaze {
class PictureBox;
}

namespace glyphmaze::platform {

// The board picture Picture1: shows the model's picture and rings, and hands
// every mouse press on to OnPress in twips from its top-left corner.
class BoardWidget : public QWidget {
 public:
  BoardWidget(const PictureBox& model, TwipScale scale, QWidget* parent);

  // button and shift as the handlers take them: 1 left, 2 right, 4 middle;
  // 1 Shift, 2 Ctrl, 4 Alt.
  std::function<void(int button, int shift, float x, float y)> OnPress;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const PictureBox& model_;
  TwipScale scale_;
};

}  // namespace glyphmaze::platform
