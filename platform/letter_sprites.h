#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "engine/picture.h"

namespace glyphmaze::platform {

// The board's geometry, in the painter's logical units.
// One line unit: a pixel at 96 DPI, as thick again on a finer device.
inline double LineUnit(double pixelsPerTwip) { return std::max(1.0, std::round(pixelsPerTwip * 15.0)); }
// The edge of cell k, on the whole unit, so that lines stay sharp.
inline double Edge(int k, double pixelsPerTwip) { return std::round(k * kCellTwips * pixelsPerTwip); }

QFont LetterFont(const QFont& base, bool bold, double pixelsPerTwip);
// An uncentred cell keeps the grid's default: left, vertically centred.
int Alignment(const PictureCell& cell);
QString LetterText(const PictureCell& cell);

struct Sprite {
  QImage image;
  QRect ink;  // in the image's device pixels; empty for a blank cell
};

// Each letter drawn once, on white, into an opaque image at the device's
// pixel ratio, then copied: drawing 225 glyphs costs several times as much,
// and an opaque copy needs no blending and no ground painted under it. A
// sprite is a pixel wider and taller than the narrowest cell, so that it
// covers any cell; the lines drawn after it cover what it overlaps. Kept for
// the last font, size and ratio asked for.
class LetterSprites {
 public:
  void Use(const QFont& font, qreal ratio, double pixelsPerTwip);
  const Sprite& Get(const PictureCell& cell);
  qreal Ratio() const { return ratio_; }
  double PixelsPerTwip() const { return pixelsPerTwip_; }

  // Where the sprite of row or column k starts, in device pixels: centred on
  // its cell.
  int Corner(int k) const { return corners_[static_cast<std::size_t>(k)]; }
  int Pixels() const { return pixels_; }

 private:
  QImage Draw(const PictureCell& cell, const QFont& font) const;

  QFont font_;
  qreal ratio_ = 0;
  double pixelsPerTwip_ = 0;
  int pixels_ = 0;
  // Letters below kFlat are looked up by index: a tick looks up 675.
  static constexpr char32_t kFlat = 128;
  static std::size_t Index(const PictureCell& cell) {
    return cell.letter * 4 + (cell.bold ? 2 : 0) + (cell.centred ? 1 : 0);
  }
  std::array<Sprite, kFlat * 4> flat_;
  std::array<int, kBoardSize> corners_{};
  std::map<std::tuple<char32_t, bool, bool>, Sprite> sprites_;
};

// The sprites, set up for font, ratio and scale.
LetterSprites& Sprites(const QFont& font, qreal ratio, double pixelsPerTwip);

}  // namespace glyphmaze::platform
