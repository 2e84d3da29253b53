#include "platform/board_painter.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPaintEngine>

#include "controls/controls.h"
#include "platform/letter_sprites.h"

namespace glyphmaze::platform {

namespace {

constexpr int kCells = kBoardSize * kBoardSize;
const QColor kLineColour(128, 128, 128);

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

QRectF CellBox(int row, int col, double pixelsPerTwip) {
  return QRectF(QPointF(Edge(col, pixelsPerTwip), Edge(row, pixelsPerTwip)),
                QPointF(Edge(col + 1, pixelsPerTwip), Edge(row + 1, pixelsPerTwip)));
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

// What a ring covers, its pen and the pen's smoothing included.
QRect RingBox(const Ring& ring, double pixelsPerTwip) {
  const double reach = ring.radius * pixelsPerTwip + 2 * LineUnit(pixelsPerTwip);
  return QRectF(ring.x * pixelsPerTwip - reach, ring.y * pixelsPerTwip - reach, 2 * reach, 2 * reach).toAlignedRect();
}

// The row whose sprites alone make the pixels from..to down the board, at
// one device pixel a pixel, clear of the lines across it; -1 where there is
// none.
int RowHolding(int from, int to, const LetterSprites& sprites) {
  const double perTwip = sprites.PixelsPerTwip();
  for (int r = 0; r < kBoardSize; ++r) {
    const int top = std::max(static_cast<int>(Edge(r, perTwip) + LineUnit(perTwip)), sprites.Corner(r));
    int bottom = std::min(static_cast<int>(Edge(r + 1, perTwip)), sprites.Corner(r) + sprites.Pixels());
    if (r + 1 < kBoardSize) bottom = std::min(bottom, sprites.Corner(r + 1));
    if (from >= top && to <= bottom) return r;
  }
  return -1;
}

// A band of pixels at one device pixel a pixel, put together in memory.
class Band {
 public:
  explicit Band(const QRect& rect) : rect_(rect) {
    static std::vector<QRgb> pixels;  // kept for the next band: painting happens on one thread
    pixels.resize(static_cast<std::size_t>(rect.width()) * rect.height());
    pixels_ = pixels.data();
  }
  const QRect& Rect() const { return rect_; }
  QRgb* At(int x, int y) {
    return pixels_ + static_cast<std::ptrdiff_t>(y - rect_.top()) * rect_.width() + (x - rect_.left());
  }
  QImage Image() const {
    return QImage(reinterpret_cast<const uchar*>(pixels_), rect_.width(), rect_.height(),
                  rect_.width() * static_cast<int>(sizeof(QRgb)), QImage::Format_RGB32);
  }

 private:
  QRect rect_;
  QRgb* pixels_;
};

// The sprites of row, a later column's over an earlier one's; false where
// no sprite reaches part of the band.
bool PutSprites(Band& band, const GridPicture& cells, int row, LetterSprites& sprites) {
  const QRect& rect = band.Rect();
  int covered = rect.left();  // the band is put together up to here
  for (int c = 0; c < kBoardSize; ++c) {
    const int from = std::max(rect.left(), sprites.Corner(c));
    const int to = std::min(rect.right() + 1, sprites.Corner(c) + sprites.Pixels());
    if (from >= to) continue;
    if (from > covered) return false;
    const QImage& sprite = sprites.Get(cells.At(row, c)).image;
    const qsizetype stride = sprite.bytesPerLine();
    const uchar* line = sprite.constBits() + (rect.top() - sprites.Corner(row)) * stride;
    for (int y = rect.top(); y <= rect.bottom(); ++y, line += stride) {
      const auto* pixels = reinterpret_cast<const QRgb*>(line) - sprites.Corner(c);
      std::copy(pixels + from, pixels + to, band.At(from, y));
    }
    covered = std::max(covered, to);
  }
  return covered > rect.right();
}

void PutLinesDown(Band& band, double pixelsPerTwip) {
  const QRect& rect = band.Rect();
  const QRgb colour = kLineColour.rgb();
  for (int k = 0; k <= kBoardSize; ++k) {
    const QRect line = LineRect(k, true, pixelsPerTwip) & rect;
    for (int y = line.top(); y <= line.bottom(); ++y) {
      std::fill(band.At(line.left(), y), band.At(line.right() + 1, y), colour);
    }
  }
}

// A band inside one row of cells, clear of the lines across the board and of
// the rings: its pixels are the row's sprites with the lines down the board
// over them. At one device pixel a pixel they are put together in memory and
// copied in one go, which costs a fraction of a copy for each cell and a
// fill for each line; at two, the band's copy in memory costs as much as it
// saves. False, and nothing painted, for any other rectangle or device.
bool PaintRowBand(QPainter& painter, const GridPicture& cells, const std::vector<Ring>& rings, const QRect& rect,
                  double pixelsPerTwip) {
  if (painter.device()->devicePixelRatioF() != 1 || !painter.worldTransform().isIdentity()) return false;
  for (const Ring& ring : rings) {
    if (rect.intersects(RingBox(ring, pixelsPerTwip))) return false;
  }
  LetterSprites& sprites = Sprites(painter.font(), 1, pixelsPerTwip);
  const int row = RowHolding(rect.top(), rect.bottom() + 1, sprites);
  if (row < 0) return false;
  Band band(rect);
  if (!PutSprites(band, cells, row, sprites)) return false;
  PutLinesDown(band, pixelsPerTwip);
  // Clipped to the band alone, not to all of a paint event's region, the
  // copy is a plain one.
  painter.setClipRect(rect);
  painter.drawImage(rect.topLeft(), band.Image());
  return true;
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

// Hidden letters leave the cells empty and take the rings with them, which
// would show where the words lie; the marks lie over the rings.
BoardContents BoardContents::Of(const PictureBox& picture) {
  if (picture.LettersHidden()) return {GridPicture{}, {}};
  BoardContents contents{picture.Picture(), picture.Rings()};
  contents.rings.insert(contents.rings.end(), picture.Marks().begin(), picture.Marks().end());
  return contents;
}

QSize BoardPixelSize(double pixelsPerTwip) {
  const int side = static_cast<int>(Edge(kBoardSize, pixelsPerTwip) + LineUnit(pixelsPerTwip));
  return QSize(side, side);
}

void PaintBoard(QPainter& painter, const PictureBox& picture, double pixelsPerTwip) {
  PaintBoard(painter, picture, WholeBoard(pixelsPerTwip), pixelsPerTwip);
}

void PaintBoard(QPainter& painter, const PictureBox& picture, const QRegion& area, double pixelsPerTwip) {
  if (picture.Marks().empty() && !picture.LettersHidden()) {
    PaintBoard(painter, picture.Picture(), picture.Rings(), area, pixelsPerTwip);
    return;
  }
  const BoardContents shown = BoardContents::Of(picture);
  PaintBoard(painter, shown.cells, shown.rings, area, pixelsPerTwip);
}

// A copy of a sprite clipped to one rectangle is a plain copy; clipped to a
// region of several, Qt blends it pixel by pixel, several times as slow. So
// each rectangle of area is painted on its own, with it as the clip.
void PaintBoard(QPainter& painter, const GridPicture& cells, const std::vector<Ring>& rings, const QRegion& area,
                double pixelsPerTwip) {
  painter.save();
  if (painter.paintEngine()->type() == QPaintEngine::Raster) {
    for (const QRect& rect : area) {
      if (PaintRowBand(painter, cells, rings, rect, pixelsPerTwip)) continue;
      painter.setClipRect(rect);
      PaintCellSprites(painter, cells, rect, pixelsPerTwip);
      PaintLines(painter, rect, pixelsPerTwip);
      PaintRings(painter, rings, rect, pixelsPerTwip);
    }
  } else {
    const QRect whole = WholeBoard(pixelsPerTwip);
    painter.fillRect(whole, Qt::white);
    PaintLines(painter, whole, pixelsPerTwip);
    PaintLetterText(painter, cells, pixelsPerTwip);
    PaintRings(painter, rings, whole, pixelsPerTwip);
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
