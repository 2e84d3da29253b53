// The board picture drawn into an image, at one and two device pixels a pixel.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "controls/controls.h"
#include "platform/board_painter.h"

namespace glyphmaze::platform {
namespace {

constexpr double kPixelsPerTwip = 1.0 / 15;  // 96 DPI

class BoardPainterTest : public ::testing::TestWithParam<int> {
 protected:
  int Dpr() const { return GetParam(); }
  QImage Paint(const PictureBox& picture) const {
    QImage image(BoardPixelSize(kPixelsPerTwip) * Dpr(), QImage::Format_RGB32);
    image.setDevicePixelRatio(Dpr());
    image.fill(Qt::magenta);
    QPainter painter(&image);
    PaintBoard(painter, picture, kPixelsPerTwip);
    return image;
  }
  // The device pixel at a point given in twips.
  QColor At(const QImage& image, double x, double y) const {
    return image.pixelColor(static_cast<int>(x * kPixelsPerTwip * Dpr()), static_cast<int>(y * kPixelsPerTwip * Dpr()));
  }
  // Device pixels inside cell (row, col), its lines left out, that are not white.
  int InkIn(const QImage& image, int row, int col) const {
    int ink = 0;
    const int from = Dpr() * 2, to = static_cast<int>(kCellTwips * kPixelsPerTwip * Dpr()) - Dpr() * 2;
    const int x0 = static_cast<int>(col * kCellTwips * kPixelsPerTwip * Dpr());
    const int y0 = static_cast<int>(row * kCellTwips * kPixelsPerTwip * Dpr());
    for (int y = y0 + from; y < y0 + to; ++y) {
      for (int x = x0 + from; x < x0 + to; ++x) ink += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    }
    return ink;
  }
};

PictureBox WithLetters() {
  GridPicture cells;
  cells.At(0, 0) = PictureCell{'W', true, true};
  cells.At(7, 3) = PictureCell{'I', true, true};
  PictureBox picture;
  picture.SetPicture(cells);
  return picture;
}

TEST_P(BoardPainterTest, coversItsWholeSizeWithLettersOnlyWhereTheCellsHoldThem) {
  const QImage image = Paint(WithLetters());
  for (int y = 0; y < image.height(); y += 7) {
    for (int x = 0; x < image.width(); x += 7) ASSERT_NE(image.pixelColor(x, y), QColor(Qt::magenta)) << x << "," << y;
  }
  EXPECT_GT(InkIn(image, 0, 0), 0);
  EXPECT_GT(InkIn(image, 7, 3), 0);
  EXPECT_EQ(InkIn(image, 7, 4), 0);
  EXPECT_EQ(InkIn(image, 14, 14), 0);
}

TEST_P(BoardPainterTest, linesBetweenCellsAreSharp) {
  const QImage image = Paint(PictureBox{});
  // The line left of column 1, a whole number of pixels wide, with white beside it.
  const int edge = static_cast<int>(std::round(kCellTwips * kPixelsPerTwip)) * Dpr();
  const int y = static_cast<int>(250 * kPixelsPerTwip * Dpr());
  const QColor line = image.pixelColor(edge, y);
  EXPECT_EQ(line, QColor(128, 128, 128));
  for (int d = 0; d < Dpr(); ++d) EXPECT_EQ(image.pixelColor(edge + d, y), line);
  EXPECT_EQ(image.pixelColor(edge - 1, y), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(edge + Dpr(), y), QColor(Qt::white));
  // The last line lies inside the picture.
  EXPECT_EQ(image.pixelColor(image.width() - 1, y), line);
}

TEST_P(BoardPainterTest, ringsAreOutlinesOfRadius200InTheirColoursAndWhitePaintsThemOver) {
  PictureBox picture;
  picture.SetPicture(GridPicture{});
  picture.Circle(2200, 1200, 200, 12);  // red, on cell (2, 4)
  picture.Circle(700, 700, 200, 9);     // blue, on cell (1, 1)
  picture.Circle(700, 700, 200, kWhite);
  const QImage image = Paint(picture);
  const QColor east = At(image, 2200 + 200, 1200);
  EXPECT_GT(east.red(), 200);
  EXPECT_LT(east.green(), 80);
  EXPECT_GT(At(image, 2200 - 200, 1200).red(), 200);
  EXPECT_GT(At(image, 2200, 1200 + 200).red(), 200);
  EXPECT_EQ(At(image, 2200, 1200), QColor(Qt::white));  // an outline: the centre stays clear
  const QColor erased = At(image, 700 + 200, 700);
  EXPECT_GT(erased.blue(), 200);
  EXPECT_GT(erased.red(), 200);  // white, not blue
}

TEST_P(BoardPainterTest, aWhiteRingOverAColouredOneLeavesNoTraceOfItsColour) {
  PictureBox picture;
  picture.SetPicture(WithLetters().Picture());
  for (float x : {200.f, 1700.f}) {
    picture.Circle(x, 200, 200, 12);
    picture.Circle(x, 200, 200, kWhite);
  }
  const QImage image = Paint(picture);
  int tinted = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      tinted += c.red() > c.green() + 8 ? 1 : 0;
    }
  }
  EXPECT_EQ(tinted, 0);
}

TEST_P(BoardPainterTest, aRingPaintedOverInWhiteLeavesTheLinesAndLettersAsTheyWere) {
  const PictureBox plain = WithLetters();
  PictureBox erased = WithLetters();
  erased.Circle(200, 200, 200, 12);  // over the letter and the lines of cell (0, 0)
  erased.Circle(200, 200, 200, kWhite);
  EXPECT_EQ(Paint(erased), Paint(plain));
}

TEST_P(BoardPainterTest, theLastRingDrawnAtACentreIsTheOneThatShows) {
  PictureBox picture;
  picture.SetPicture(GridPicture{});
  picture.Circle(700, 700, 200, 12);
  picture.Circle(700, 700, 200, kWhite);
  picture.Circle(700, 700, 200, 9);  // a new selection rings the same cell in blue
  const QColor east = At(Paint(picture), 700 + 200, 700);
  EXPECT_GT(east.blue(), 200);
  EXPECT_LT(east.red(), 80);
}

// The board paints no ground under its cells: each cell's sprite covers it.
// At scales whose cells are of two widths, what lay under the board must
// make no difference to any pixel of it.
TEST_P(BoardPainterTest, whatLayUnderTheBoardShowsNowhere) {
  PictureBox picture = WithLetters();
  picture.Circle(700, 700, 200, 12);
  for (const double perTwip : {1.0 / 15, 1.0 / 12, 1.0 / 9}) {
    const auto paintOver = [&](Qt::GlobalColor under) {
      QImage image(BoardPixelSize(perTwip) * Dpr(), QImage::Format_RGB32);
      image.setDevicePixelRatio(Dpr());
      image.fill(under);
      QPainter painter(&image);
      PaintBoard(painter, picture, perTwip);
      return image;
    };
    EXPECT_EQ(paintOver(Qt::magenta), paintOver(Qt::black)) << 1 / perTwip << " twips a pixel";
  }
}

INSTANTIATE_TEST_SUITE_P(DevicePixelRatio, BoardPainterTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "devicePixels" + std::to_string(info.param); });

}  // namespace
}  // namespace glyphmaze::platform
