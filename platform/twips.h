#pragma once

#include <cmath>

#include <QRect>

class QPaintDevice;

namespace glyphmaze::platform {

// Converts the core's twips to a device's logical pixels: 1440 twips to the
// inch at the device's logical DPI (15 twips a pixel at 96 DPI).
class TwipScale {
 public:
  explicit TwipScale(double pixelsPerTwip) : pixelsPerTwip_(pixelsPerTwip) {}
  static TwipScale For(const QPaintDevice& device);

  double PixelsPerTwip() const { return pixelsPerTwip_; }
  int Px(double twips) const { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); }
  double Twips(double pixels) const { return pixels / pixelsPerTwip_; }
  // Each edge rounded on its own, so rectangles that meet in twips meet in pixels.
  QRect Rect(int left, int top, int width, int height) const {
    return QRect(QPoint(Px(left), Px(top)), QPoint(Px(left + width) - 1, Px(top + height) - 1));
  }

 private:
  double pixelsPerTwip_;
};

}  // namespace glyphmaze::platform
