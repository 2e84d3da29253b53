// The board picture drawn into an image, at one and two device pixels a pixel.
#include <functional>

#include <QFont>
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
  QImage Paint(const PictureBox& picture, double perTwip = kPixelsPerTwip, const QFont& font = {}) const {
    QImage image(BoardPixelSize(perTwip) * Dpr(), QImage::Format_RGB32);
    image.setDevicePixelRatio(Dpr());
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.setFont(font);
    PaintBoard(painter, picture, perTwip);
    return image;
  }
  // The board painted with before, then with after only where it changed.
  QImage PaintChange(const PictureBox& before, const PictureBox& after, double perTwip, const QFont& font) const {
    QImage image = Paint(before, perTwip, font);
    QPainter painter(&image);
    painter.setFont(font);
    const QRegion area =
        ChangedArea(BoardContents::Of(before), BoardContents::Of(after), painter.font(), Dpr(), perTwip);
    PaintBoard(painter, after, area, perTwip);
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

// A board whose cells hold letters from first on, every step-th of the
// alphabet; one cell bold, one left-aligned, one blank and one beyond ASCII.
PictureBox Lettered(int first, int step) {
  GridPicture cells;
  for (int i = 0; i < kBoardSize * kBoardSize; ++i) {
    cells.cells[static_cast<std::size_t>(i)] = PictureCell{static_cast<char32_t>('A' + (first + i * step) % 26), true};
  }
  cells.At(2, 3).bold = true;
  cells.At(4, 0).centred = false;
  cells.At(9, 9) = PictureCell{};
  cells.At(11, 5).letter = U'\u00c9';
  PictureBox picture;
  picture.SetPicture(cells);
  return picture;
}

// What the board widget does after each change: it paints only where the
// board changed, over what it showed before. That must leave the board as
// painting it afresh does, at each scale, whatever changed.
TEST_P(BoardPainterTest, paintingOnlyWhereTheBoardChangedLeavesTheBoardPaintedAfresh) {
  struct Change {
    const char* what;
    std::function<void(PictureBox& before, PictureBox& after)> make;
  };
  const Change changes[] = {
      {"every letter, as an idle tick", [](PictureBox&, PictureBox& after) { after = Lettered(5, 11); }},
      {"a few letters of two rows",
       [](PictureBox&, PictureBox& after) {
         GridPicture cells = after.Picture();
         for (const int c : {1, 2, 13}) cells.At(6, c).letter = 'W';
         cells.At(14, 14).letter = 'Q';
         after.SetPicture(cells);
       }},
      {"a letter to blank and a blank to a letter",
       [](PictureBox&, PictureBox& after) {
         GridPicture cells = after.Picture();
         cells.At(9, 9).letter = 'M';
         cells.At(0, 0) = PictureCell{};
         after.SetPicture(cells);
       }},
      {"rings added", [](PictureBox&, PictureBox& after) { after.Circle(2200, 1200, 200, 12); }},
      {"a ring painted over in white",
       [](PictureBox& before, PictureBox& after) {
         before.Circle(700, 700, 200, 9);
         after.Circle(700, 700, 200, 9);
         after.Circle(700, 700, 200, kWhite);
       }},
      {"rings taken away", [](PictureBox& before, PictureBox&) { before.Circle(700, 700, 200, 9); }},
      {"letters under a ring",
       [](PictureBox& before, PictureBox& after) {
         before.Circle(700, 700, 200, 9);
         after = Lettered(5, 11);
         after.Circle(700, 700, 200, 9);
       }},
  };
  // Stretched four times, the letters fill their cells up to the lines.
  QFont wide;
  wide.setStretch(400);
  for (const QFont& font : {QFont(), wide}) {
    for (const double perTwip : {1.0 / 15, 1.0 / 12, 1.0 / 9}) {
      for (const Change& change : changes) {
        PictureBox before = Lettered(0, 7);
        PictureBox after = Lettered(0, 7);
        change.make(before, after);
        EXPECT_EQ(PaintChange(before, after, perTwip, font), Paint(after, perTwip, font))
            << change.what << ", " << 1 / perTwip << " twips a pixel, stretch " << font.stretch();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DevicePixelRatio, BoardPainterTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "devicePixels" + std::to_string(info.param); });

}  // namespace
}  // namespace glyphmaze::platform
