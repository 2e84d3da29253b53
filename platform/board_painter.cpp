#include "platform/board_painter.h"

#include <bitset>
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
constexpr int kCells = kBoardSize * kBoardSize;
const QColor kLineColour(128, 128, 128);

// One line unit: a pixel at 96 DPI, as thick again on a finer device.
double LineUnit(double pixelsPerTwip) { return std::max(1.0, std::round(pixelsPerTwip * 15.0)); }

// The edge of cell k, on the whole unit, so that lines stay sharp.
double Edge(int k, double pixelsPerTwip) { return std::round(k * kCellTwips * pixelsPerTwip); }

QColor PaletteColour(int index) {
  const Rgb c = kPalette[static_cast<std::size_t>(index) % kPalette.size()];
  return QColor(c.r, c.g, c.b);
}

// Line k runs down the left of column k (horizontal: along the top of row k).
QRect LineRect(int k, bool vertical, double pixelsPerTwip) {
  const int unit = static_cast<int>(LineUnit(pixelsPerTwip));
  const int end = static_cast<int>(Edge(kBoardSize, pixelsPerTwip)) + unit;
  const int at = static_cast<int>(Edge(k, pixelsPerTwip));
  return vertical ? QRect(at, 0, unit, end) : QRect(0, at, end, unit);
}

// In one call: a band of the board crosses sixteen lines.
void PaintLines(QPainter& painter, const QRect& area, double pixelsPerTwip) {
  std::vector<QRect> lines;
  for (int k = 0; k <= kBoardSize; ++k) {
    for (const bool vertical : {true, false}) {
      const QRect line = LineRect(k, vertical, pixelsPerTwip);
      if (area.intersects(line)) lines.push_back(line);
    }
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kLineColour);
  painter.drawRects(lines.data(), static_cast<int>(lines.size()));
}

QFont LetterFont(const QFont& base, bool bold, double pixelsPerTwip) {
  QFont font = base;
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

// The device pixels of image that are not white.
QRect InkOf(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((line[x] & 0xffffff) != 0xffffff) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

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
  void Use(const QFont& font, qreal ratio, double pixelsPerTwip) {
    if (font == font_ && ratio == ratio_ && pixelsPerTwip == pixelsPerTwip_) return;
    font_ = font;
    ratio_ = ratio;
    pixelsPerTwip_ = pixelsPerTwip;
    sprites_.clear();
    flat_.fill({});
    const double side = Edge(1, pixelsPerTwip);
    for (int k = 0; k < kBoardSize; ++k) {
      const double centre = (Edge(k, pixelsPerTwip) + Edge(k + 1, pixelsPerTwip)) / 2;
      corners_[static_cast<std::size_t>(k)] = static_cast<int>(std::round((centre - side / 2) * ratio));
    }
  }
  const Sprite& Get(const PictureCell& cell) {
    Sprite& sprite = cell.letter < kFlat ? flat_[Index(cell)] : sprites_[{cell.letter, cell.bold, cell.centred}];
    if (sprite.image.isNull()) {
      sprite.image = Draw(cell, LetterFont(font_, cell.bold, pixelsPerTwip_));
      sprite.ink = InkOf(sprite.image);
    }
    return sprite;
  }
  qreal Ratio() const { return ratio_; }
  double PixelsPerTwip() const { return pixelsPerTwip_; }

  // Where the sprite of row or column k starts, in device pixels: centred on
  // its cell.
  int Corner(int k) const { return corners_[static_cast<std::size_t>(k)]; }
  int Pixels() const { return static_cast<int>(std::ceil((Edge(1, pixelsPerTwip_) + 1) * ratio_)); }

 private:
  QImage Draw(const PictureCell& cell, const QFont& font) const {
    const double side = Edge(1, pixelsPerTwip_);
    QImage sprite(QSize(Pixels(), Pixels()), QImage::Format_RGB32);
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
  // Letters below kFlat are looked up by index: a tick looks up 675.
  static constexpr char32_t kFlat = 128;
  static std::size_t Index(const PictureCell& cell) {
    return cell.letter * 4 + (cell.bold ? 2 : 0) + (cell.centred ? 1 : 0);
  }
  std::array<Sprite, kFlat * 4> flat_;
  std::array<int, kBoardSize> corners_{};
  std::map<std::tuple<char32_t, bool, bool>, Sprite> sprites_;
};

LetterSprites& Sprites(const QFont& font, qreal ratio, double pixelsPerTwip) {
  static LetterSprites sprites;
  sprites.Use(font, ratio, pixelsPerTwip);
  return sprites;
}

// Device pixels from..from+length as logical pixels, rounded outwards.
std::pair<int, int> Logical(int from, int length, qreal ratio) {
  const int first = static_cast<int>(std::floor(from / ratio));
  return {first, static_cast<int>(std::ceil((from + length) / ratio)) - first};
}

bool Overlaps(std::pair<int, int> span, int from, int length) {
  return span.first < from + length && from < span.first + span.second;
}

// The cells whose sprites reach into area.
std::bitset<kCells> CellsIn(const QRect& area, const LetterSprites& sprites) {
  std::array<bool, kBoardSize> rows{}, cols{};
  for (int k = 0; k < kBoardSize; ++k) {
    const auto span = Logical(sprites.Corner(k), sprites.Pixels(), sprites.Ratio());
    rows[k] = Overlaps(span, area.top(), area.height());
    cols[k] = Overlaps(span, area.left(), area.width());
  }
  std::bitset<kCells> in;
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) in[static_cast<std::size_t>(r * kBoardSize + c)] = rows[r] && cols[c];
  }
  return in;
}

// On a raster device: every cell in area, its ground and its letter, as one
// copy of a sprite placed on whole device pixels.
void PaintCellSprites(QPainter& painter, const GridPicture& cells, const QRect& area, double pixelsPerTwip) {
  LetterSprites& sprites = Sprites(painter.font(), painter.device()->devicePixelRatioF(), pixelsPerTwip);
  const std::bitset<kCells> in = CellsIn(area, sprites);
  const qreal ratio = sprites.Ratio();
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      if (!in[static_cast<std::size_t>(r * kBoardSize + c)]) continue;
      painter.drawImage(QPointF(sprites.Corner(c) / ratio, sprites.Corner(r) / ratio),
                        sprites.Get(cells.At(r, c)).image);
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
      painter.setFont(LetterFont(painter.font(), cell.bold, pixelsPerTwip));
      painter.drawText(CellBox(r, c, pixelsPerTwip), Alignment(cell), LetterText(cell));
    }
  }
}

// What a ring covers, its pen and the pen's smoothing included.
QRect RingBox(const Ring& ring, double pixelsPerTwip) {
  const double reach = ring.radius * pixelsPerTwip + 2 * LineUnit(pixelsPerTwip);
  return QRectF(ring.x * pixelsPerTwip - reach, ring.y * pixelsPerTwip - reach, 2 * reach, 2 * reach).toAlignedRect();
}

// Rings of different cells never touch (500 twips apart, 200 in radius), so
// only a ring drawn again at the same centre covers another: the last one
// there is what shows, and a white one shows nothing. Painting just those
// looks as painting all in order would, but white never cuts the grid's
// lines or the letters.
void PaintRings(QPainter& painter, const std::vector<Ring>& rings, const QRect& area, double pixelsPerTwip) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  std::set<std::tuple<float, float, float>> covered;
  for (auto ring = rings.rbegin(); ring != rings.rend(); ++ring) {
    if (!covered.emplace(ring->x, ring->y, ring->radius).second || ring->colour == kWhite) continue;
    if (!area.intersects(RingBox(*ring, pixelsPerTwip))) continue;
    painter.setPen(QPen(PaletteColour(ring->colour), 2 * LineUnit(pixelsPerTwip)));
    const double radius = ring->radius * pixelsPerTwip;
    painter.drawEllipse(QPointF(ring->x * pixelsPerTwip, ring->y * pixelsPerTwip), radius, radius);
  }
}

QRect WholeBoard(double pixelsPerTwip) { return QRect(QPoint(0, 0), BoardPixelSize(pixelsPerTwip)); }

// Rings only added paint their own boxes again; any other change of the
// rings, all of the board.
QRegion AddedRings(const std::vector<Ring>& before, const std::vector<Ring>& after, double pixelsPerTwip) {
  if (after.size() < before.size() || !std::equal(before.begin(), before.end(), after.begin())) {
    return WholeBoard(pixelsPerTwip);
  }
  QRegion area;
  for (auto ring = after.begin() + static_cast<std::ptrdiff_t>(before.size()); ring != after.end(); ++ring) {
    area += RingBox(*ring, pixelsPerTwip);
  }
  return area;
}

// Where any letter that comes or goes has ink, the same box in every cell
// that changes: what lies outside it is white in every sprite. Painted as
// one band a row, from the first such box to the last, since a few wide
// copies cost less than many small ones.
QRegion ChangedLetters(const GridPicture& before, const GridPicture& after, LetterSprites& sprites) {
  QRect ink;
  std::array<std::pair<int, int>, kBoardSize> changed;  // a row's first and last column
  changed.fill({kBoardSize, -1});
  for (int i = 0; i < kCells; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (before.cells[at] == after.cells[at]) continue;
    ink |= sprites.Get(before.cells[at]).ink | sprites.Get(after.cells[at]).ink;
    auto& [first, last] = changed[static_cast<std::size_t>(i / kBoardSize)];
    first = std::min(first, i % kBoardSize);
    last = std::max(last, i % kBoardSize);
  }
  if (ink.isEmpty()) return {};
  QRegion area;
  for (int r = 0; r < kBoardSize; ++r) {
    const auto [first, last] = changed[static_cast<std::size_t>(r)];
    if (last < 0) continue;
    const int from = sprites.Corner(first) + ink.x();
    const auto [x, width] = Logical(from, sprites.Corner(last) + ink.x() + ink.width() - from, sprites.Ratio());
    const auto [y, height] = Logical(sprites.Corner(r) + ink.y(), ink.height(), sprites.Ratio());
    area += QRect(x, y, width, height);
  }
  return area;
}

}  // namespace

BoardContents BoardContents::Of(const PictureBox& picture) { return {picture.Picture(), picture.Rings()}; }

QSize BoardPixelSize(double pixelsPerTwip) {
  const int side = static_cast<int>(Edge(kBoardSize, pixelsPerTwip) + LineUnit(pixelsPerTwip));
  return QSize(side, side);
}

void PaintBoard(QPainter& painter, const PictureBox& picture, double pixelsPerTwip) {
  PaintBoard(painter, picture, WholeBoard(pixelsPerTwip), pixelsPerTwip);
}

// A copy of a sprite clipped to one rectangle is a plain copy; clipped to a
// region of several, Qt blends it pixel by pixel, several times as slow. So
// each rectangle of area is painted on its own, with it as the clip.
void PaintBoard(QPainter& painter, const PictureBox& picture, const QRegion& area, double pixelsPerTwip) {
  painter.save();
  if (painter.paintEngine()->type() == QPaintEngine::Raster) {
    for (const QRect& rect : area) {
      painter.setClipRect(rect);
      PaintCellSprites(painter, picture.Picture(), rect, pixelsPerTwip);
      PaintLines(painter, rect, pixelsPerTwip);
      PaintRings(painter, picture.Rings(), rect, pixelsPerTwip);
    }
  } else {
    const QRect whole = WholeBoard(pixelsPerTwip);
    painter.fillRect(whole, Qt::white);
    PaintLines(painter, whole, pixelsPerTwip);
    PaintLetterText(painter, picture.Picture(), pixelsPerTwip);
    PaintRings(painter, picture.Rings(), whole, pixelsPerTwip);
  }
  painter.restore();
}

QRegion ChangedArea(const BoardContents& before, const BoardContents& after, const QFont& font, qreal ratio,
                    double pixelsPerTwip) {
  if (before.cells == after.cells) return AddedRings(before.rings, after.rings, pixelsPerTwip);
  if (!before.rings.empty() || !after.rings.empty()) return WholeBoard(pixelsPerTwip);
  return ChangedLetters(before.cells, after.cells, Sprites(font, ratio, pixelsPerTwip));
}

}  // namespace glyphmaze::platform
