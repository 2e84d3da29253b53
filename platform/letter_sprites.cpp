/*
 * Keeps letter images for one font, ratio and scale, drawing each the first time it is asked for.
 * Use has to come before Get: when a setting differs it drops the old sprites and works out the
 * image size and the corners. Sprites shares one static cache among its callers, so a reference
 * from Get is good only until Use is called with other settings.
 */
#include "platform/letter_sprites.h"

#include <cmath>

#include <QPainter>

namespace glyphmaze::platform {

namespace {

constexpr double kLetterHeight = 0.45;  // of a cell; keeps the letter inside its ring

// The device pixels of image that are not white.
QRect InkOf(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // The mask drops the alpha byte, so only the colour decides.
      if ((line[x] & 0xffffff) != 0xffffff) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

}  // namespace

QFont LetterFont(const QFont& base, bool bold, double pixelsPerTwip) {
  QFont font = base;
  // A cell of 30 units gives lround(13.5) = 14. A tiny scale would round to 0, which setPixelSize
  // does not accept, hence the minimum of 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(kCellTwips * pixelsPerTwip * kLetterHeight))));
  font.setBold(bold);
  return font;
}

int Alignment(const PictureCell& cell) { return cell.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter); }

QString LetterText(const PictureCell& cell) { return QString::fromUcs4(&cell.letter, 1); }

void LetterSprites::Use(const QFont& font, qreal ratio, double pixelsPerTwip) {
  if (font == font_ && ratio == ratio_ && pixelsPerTwip == pixelsPerTwip_) return;
  font_ = font;
  ratio_ = ratio;
  pixelsPerTwip_ = pixelsPerTwip;
  // With a cell of 30 units and a ratio of 1.5 this is ceil(31 * 1.5) = 47 device pixels.
  pixels_ = static_cast<int>(std::ceil((Edge(1, pixelsPerTwip) + 1) * ratio));
  sprites_.clear();
  flat_.fill({});
  const double side = Edge(1, pixelsPerTwip);
  for (int k = 0; k < kBoardSize; ++k) {
    const double centre = (Edge(k, pixelsPerTwip) + Edge(k + 1, pixelsPerTwip)) / 2;
    // Rounded edges make cells differ by a unit. With a side of 20 and a cell from 20 to 41, the
    // centre is 30.5 and the corner 20.5, or 41 device pixels at ratio 2.
    corners_[static_cast<std::size_t>(k)] = static_cast<int>(std::round((centre - side / 2) * ratio));
  }
}

const Sprite& LetterSprites::Get(const PictureCell& cell) {
  // Either lookup yields an empty sprite the first time, and its null image marks it as not yet
  // drawn. A bold, centred A has index 65 * 4 + 2 + 1 = 263.
  Sprite& sprite = cell.letter < kFlat ? flat_[Index(cell)] : sprites_[{cell.letter, cell.bold, cell.centred}];
  if (sprite.image.isNull()) {
    sprite.image = Draw(cell, LetterFont(font_, cell.bold, pixelsPerTwip_));
    sprite.ink = InkOf(sprite.image);
  }
  return sprite;
}

QImage LetterSprites::Draw(const PictureCell& cell, const QFont& font) const {
  const double side = Edge(1, pixelsPerTwip_);
  QImage sprite(QSize(Pixels(), Pixels()), QImage::Format_RGB32);
  sprite.setDevicePixelRatio(ratio_);
  sprite.fill(Qt::white);
  // A blank cell stays all white, so InkOf finds no ink in it.
  if (cell.letter == '\0') return sprite;
  QPainter painter(&sprite);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // A left-aligned letter starts three line units in; the box narrows by as much, so its right
  // edge stays at side.
  const double indent = cell.centred ? 0 : LineUnit(pixelsPerTwip_) * 3;
  painter.drawText(QRectF(indent, 0, side - indent, side), Alignment(cell), LetterText(cell));
  return sprite;
}

LetterSprites& Sprites(const QFont& font, qreal ratio, double pixelsPerTwip) {
  static LetterSprites sprites;
  sprites.Use(font, ratio, pixelsPerTwip);
  return sprites;
}

}  // namespace glyphmaze::platform
