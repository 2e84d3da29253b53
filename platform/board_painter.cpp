#include "platform/board_painter.h"

#include <cmath>
#include <map>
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

QString LetterText(const PictureCell& cell) { return QString::fromUcs4(&cell.letter, 1); }

QRectF CellBox(int row, int col, double pixelsPerTwip) {
  return QRectF(QPointF(Edge(col, pixelsPerTwip), Edge(row, pixelsPerTwip)),
                QPointF(Edge(col + 1, pixelsPerTwip), Edge(row + 1, pixelsPerTwip)));
}

// Each letter drawn once, on white, into an opaque image at the device's
// pixel ratio, then copied: drawing 225 glyphs costs several times as much,
// and an opaque copy needs no blending and no ground painted under it. A
// sprite is a pixel wider and taller than the narrowest cell, so that it
// covers any cell; the lines drawn after it cover what it overlaps. Kept for
// the last font, size and ratio asked for.
class LetterSprites {
 public:
  const QImage& Get(const PictureCell& cell, const QPainter& painter, double pixelsPerTwip) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (painter.font() != font_ || ratio != ratio_ || pixelsPerTwip != pixelsPerTwip_) {
      font_ = painter.font();
      ratio_ = ratio;
      pixelsPerTwip_ = pixelsPerTwip;
      sprites_.clear();
    }
    QImage& sprite = sprites_[{cell.letter, cell.bold, cell.centred}];
    if (sprite.isNull()) sprite = Draw(cell, LetterFont(painter, cell.bold, pixelsPerTwip));
    return sprite;
  }

 private:
  QImage Draw(const PictureCell& cell, const QFont& font) const {
    const double side = Edge(1, pixelsPerTwip_);
    const int pixels = static_cast<int>(std::ceil((side + 1) * ratio_));
    QImage sprite(QSize(pixels, pixels), QImage::Format_RGB32);
    sprite.setDevicePixelRatio(ratio_);
    sprite.fill(Qt::white);
    if (cell.letter == '\0') return sprite;
    QPainter painter(&sprite);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double indent = cell.centred ? 0 : LineUnit(pixelsPerTwip_) * 3;
    painter.drawText(QRectF(indent, 0, side - indent, side), Alignment(cell), LetterText(cell));
    return sprite;
  }

  QFont font_;
  qreal ratio_ = 0;
  double pixelsPerTwip_ = 0;
  std::map<std::tuple<char32_t, bool, bool>, QImage> sprites_;
};

// On a raster device: every cell, its ground and its letter, as one copy of
// a sprite placed on whole device pixels.
void PaintCellSprites(QPainter& painter, const GridPicture& cells, double pixelsPerTwip) {
  static LetterSprites sprites;
  const qreal ratio = painter.device()->devicePixelRatioF();
  const double side = Edge(1, pixelsPerTwip);
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      const QPointF corner = CellBox(r, c, pixelsPerTwip).center() - QPointF(side, side) / 2;
      painter.drawImage(QPointF(std::round(corner.x() * ratio) / ratio, std::round(corner.y() * ratio) / ratio),
                        sprites.Get(cells.At(r, c), painter, pixelsPerTwip));
    }
  }
}

// Elsewhere (a printer): the letters as text.
void PaintLetterText(QPainter& painter, const GridPicture& cells, double pixelsPerTwip) {
  painter.setPen(Qt::black);
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      const PictureCell& cell = cells.At(r, c);
      if (cell.letter == 0) continue;
      painter.setFont(LetterFont(painter, cell.bold, pixelsPerTwip));
      painter.drawText(CellBox(r, c, pixelsPerTwip), Alignment(cell), LetterText(cell));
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

void PaintBoard(QPainter& painter, const PictureBox& picture, double pixelsPerTwip) {
  painter.save();
  if (painter.paintEngine()->type() == QPaintEngine::Raster) {
    PaintCellSprites(painter, picture.Picture(), pixelsPerTwip);
    PaintLines(painter, pixelsPerTwip);
  } else {
    painter.fillRect(QRect(QPoint(0, 0), BoardPixelSize(pixelsPerTwip)), Qt::white);
    PaintLines(painter, pixelsPerTwip);
    PaintLetterText(painter, picture.Picture(), pixelsPerTwip);
  }
  PaintRings(painter, picture.Rings(), pixelsPerTwip);
  painter.restore();
}

}  // namespace glyphmaze::platform
