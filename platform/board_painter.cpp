#include "platform/board_painter.h"

#include <array>
#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QStaticText>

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
  const double unit = LineUnit(pixelsPerTwip);
  const double end = Edge(kBoardSize, pixelsPerTwip) + unit;
  for (int k = 0; k <= kBoardSize; ++k) {
    const double at = Edge(k, pixelsPerTwip);
    painter.fillRect(QRectF(at, 0, unit, end), kLineColour);
    painter.fillRect(QRectF(0, at, end, unit), kLineColour);
  }
}

// Laying out a letter is most of a cell's cost; the 2 x 256 layouts are kept
// for the last font asked for.
class LetterCache {
 public:
  const QStaticText& Get(char letter, bool bold, const QFont& font) {
    if (font != font_) {
      font_ = font;
      for (auto& slot : texts_) slot = QStaticText();
      ready_.fill(false);
    }
    const std::size_t index = static_cast<unsigned char>(letter) + (bold ? 256u : 0u);
    if (!ready_[index]) {
      texts_[index] = QStaticText(QString(QLatin1Char(letter)));
      texts_[index].setTextFormat(Qt::PlainText);
      texts_[index].setPerformanceHint(QStaticText::AggressiveCaching);
      ready_[index] = true;
    }
    return texts_[index];
  }

 private:
  QFont font_;
  std::array<QStaticText, 512> texts_;
  std::array<bool, 512> ready_{};
};

void PaintLetters(QPainter& painter, const GridPicture& cells, double pixelsPerTwip) {
  static LetterCache cache;
  QFont font = painter.font();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(kCellTwips * pixelsPerTwip * kLetterHeight))));
  painter.setPen(Qt::black);
  QFont bold = font;
  bold.setBold(true);
  int fontInUse = -1;  // setFont costs more than drawing a letter; only on a change
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      const PictureCell& cell = cells.At(r, c);
      if (cell.letter == '\0') continue;
      const QFont& used = cell.bold ? bold : font;
      if (fontInUse != (cell.bold ? 1 : 0)) {
        painter.setFont(used);
        fontInUse = cell.bold ? 1 : 0;
      }
      const QStaticText& text = cache.Get(cell.letter, cell.bold, used);
      const QRectF box(QPointF(Edge(c, pixelsPerTwip), Edge(r, pixelsPerTwip)),
                       QPointF(Edge(c + 1, pixelsPerTwip), Edge(r + 1, pixelsPerTwip)));
      const QSizeF size = text.size();
      // An uncentred cell keeps the grid's default: left, vertically centred.
      const double x = cell.centred ? box.center().x() - size.width() / 2 : box.left() + LineUnit(pixelsPerTwip) * 3;
      painter.drawStaticText(QPointF(x, box.center().y() - size.height() / 2), text);
    }
  }
}

void PaintRings(QPainter& painter, const std::vector<Ring>& rings, double pixelsPerTwip) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  for (const Ring& ring : rings) {
    painter.setPen(QPen(PaletteColour(ring.colour), 2 * LineUnit(pixelsPerTwip)));
    const double radius = ring.radius * pixelsPerTwip;
    painter.drawEllipse(QPointF(ring.x * pixelsPerTwip, ring.y * pixelsPerTwip), radius, radius);
  }
}

}  // namespace

QSize BoardPixelSize(double pixelsPerTwip) {
  const int side = static_cast<int>(Edge(kBoardSize, pixelsPerTwip) + LineUnit(pixelsPerTwip));
  return QSize(side, side);
}

void PaintBoard(QPainter& painter, const PictureBox& picture, double pixelsPerTwip) {
  painter.save();
  painter.fillRect(QRect(QPoint(0, 0), BoardPixelSize(pixelsPerTwip)), Qt::white);
  PaintLines(painter, pixelsPerTwip);
  PaintLetters(painter, picture.Picture(), pixelsPerTwip);
  PaintRings(painter, picture.Rings(), pixelsPerTwip);
  painter.restore();
}

}  // namespace glyphmaze::platform
