#include "platform/board_painter.h"

#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPaintEngine>

#include "controls/controls.h"

namespace glyphmaze::platform {

namespace {

constexpr double kLetterHeight = 0.45;  // of a cell; keeps the letter inside its ring
const QColor kLineColour(128, 128, 128);

// One line unit: a pixel at 96 DPI, as thick again on a finer device.
double LineUnit(double pixelsPerTwip) { return std::max(1.0, std::round(pixelsPerTwip * 15.0)); }

// The edge of cell k, on the whole unit, so that lines stay sharp.
double Edge(int k, double pixelsPerTwip) { return std::round(k * kCellTwips * pixelsPerTwip); }

QColor PaletteColour(int index) {
  const Rgb c = kPalette[static_cast<std::size_t>(index) % kPalette.size()];
  return QColor(c.r, c.g, c.b);
}

void PaintLines(QPainter& painter, double pixelsPerTwip) {
  const int unit = static_cast<int>(LineUnit(pixelsPerTwip));
  const int end = static_cast<int>(Edge(kBoardSize, pixelsPerTwip)) + unit;
  for (int k = 0; k <= kBoardSize; ++k) {
    const int at = static_cast<int>(Edge(k, pixelsPerTwip));
    painter.fillRect(QRect(at, 0, unit, end), kLineColour);
    painter.fillRect(QRect(0, at, end, unit), kLineColour);
  }
}

QFont LetterFont(const QPainter& painter, bool bold, double pixelsPerTwip) {
  QFont font = painter.font();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(kCellTwips * pixelsPerTwip * kLetterHeight))));
  font.setBold(bold);
  return font;
}

// An uncentred cell keeps the grid's default: left, vertically centred.
int Alignment(const PictureCell& cell) { return cell.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter); }

QRectF CellBox(int row, int col, double pixelsPerTwip) {
  return QRectF(QPointF(Edge(col, pixelsPerTwip), Edge(row, pixelsPerTwip)),
                QPointF(Edge(col + 1, pixelsPerTwip), Edge(row + 1, pixelsPerTwip)));
}

// Each letter drawn once into an image at the device's pixel ratio, then
// copied: drawing 225 glyphs costs several times as much. Kept for the last
// size, font and ratio asked for.
class LetterSprites {
 public:
  const QImage& Get(const PictureCell& cell, const QPainter& painter, double pixelsPerTwip) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QFont font = LetterFont(painter, false, pixelsPerTwip);
    if (font != font_ || ratio != ratio_ || pixelsPerTwip != pixelsPerTwip_) {
      font_ = font;
      ratio_ = ratio;
      pixelsPerTwip_ = pixelsPerTwip;
      for (QImage& sprite : sprites_) sprite = QImage();
    }
    QImage& sprite =
        sprites_[static_cast<unsigned char>(cell.letter) + (cell.bold ? 256u : 0u) + (cell.centred ? 512u : 0u)];
    if (sprite.isNull()) sprite = Draw(cell, LetterFont(painter, cell.bold, pixelsPerTwip));
    return sprite;
  }

 private:
  QImage Draw(const PictureCell& cell, const QFont& font) const {
    const double side = Edge(1, pixelsPerTwip_);
    QImage sprite(QSize(static_cast<int>(std::ceil(side * ratio_)), static_cast<int>(std::ceil(side * ratio_))),
                  QImage::Format_ARGB32_Premultiplied);
    sprite.setDevicePixelRatio(ratio_);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double indent = cell.centred ? 0 : LineUnit(pixelsPerTwip_) * 3;
    painter.drawText(QRectF(indent, 0, side - indent, side), Alignment(cell), QString(QLatin1Char(cell.letter)));
    return sprite;
  }

  QFont font_;
  qreal ratio_ = 0;
  double pixelsPerTwip_ = 0;
  std::array<QImage, 1024> sprites_;
};

// On a raster device the letters are copied from sprites, placed on whole
// device pixels; elsewhere (a printer) drawn as text.
void PaintLetters(QPainter& painter, const GridPicture& cells, double pixelsPerTwip) {
  static LetterSprites sprites;
  const bool raster = painter.paintEngine()->type() == QPaintEngine::Raster;
  const qreal ratio = painter.device()->devicePixelRatioF();
  painter.setPen(Qt::black);
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      const PictureCell& cell = cells.At(r, c);
      if (cell.letter == '\0') continue;
      const QRectF box = CellBox(r, c, pixelsPerTwip);
      if (!raster) {
        painter.setFont(LetterFont(painter, cell.bold, pixelsPerTwip));
        painter.drawText(box, Alignment(cell), QString(QLatin1Char(cell.letter)));
        continue;
      }
      const QImage& sprite = sprites.Get(cell, painter, pixelsPerTwip);
      const QPointF centre = box.center() - QPointF(Edge(1, pixelsPerTwip), Edge(1, pixelsPerTwip)) / 2;
      painter.drawImage(QPointF(std::round(centre.x() * ratio) / ratio, std::round(centre.y() * ratio) / ratio),
                        sprite);
    }
  }
}

// Rings of different cells never touch (500 twips apart, 200 in radius), so
// only a ring drawn again at the same centre covers another: the last one
// there is what shows, and a white one shows nothing. Painting just those
// looks as painting all in order would, but white never cuts the grid's
// lines or the letters.
void PaintRings(QPainter& painter, const std::vector<Ring>& rings, double pixelsPerTwip) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  std::set<std::tuple<float, float, float>> covered;
  for (auto ring = rings.rbegin(); ring != rings.rend(); ++ring) {
    if (!covered.emplace(ring->x, ring->y, ring->radius).second || ring->colour == kWhite) continue;
    painter.setPen(QPen(PaletteColour(ring->colour), 2 * LineUnit(pixelsPerTwip)));
    const double radius = ring->radius * pixelsPerTwip;
    painter.drawEllipse(QPointF(ring->x * pixelsPerTwip, ring->y * pixelsPerTwip), radius, radius);
  }
}

}  // namespace

QSize BoardPixelSize(double pixelsPerTwip) {
  const int side = static_cast<int>(Edge(kBoardSize, pixelsPerTwip) + LineUnit(pixelsPerTwip));
  return QSize(side, side);
}

void PaintGrid(QPainter& painter, double pixelsPerTwip) {
  painter.fillRect(QRect(QPoint(0, 0), BoardPixelSize(pixelsPerTwip)), Qt::white);
  PaintLines(painter, pixelsPerTwip);
}

void PaintMarks(QPainter& painter, const PictureBox& picture, double pixelsPerTwip) {
  painter.save();
  PaintLetters(painter, picture.Picture(), pixelsPerTwip);
  PaintRings(painter, picture.Rings(), pixelsPerTwip);
  painter.restore();
}

void PaintBoard(QPainter& painter, const PictureBox& picture, double pixelsPerTwip) {
  painter.save();
  PaintGrid(painter, pixelsPerTwip);
  PaintMarks(painter, picture, pixelsPerTwip);
  painter.restore();
}

}  // namespace glyphmaze::platform
