#pragma once

#include <vector>

#include <QRegion>
#include <QSize>

#include "engine/picture.h"

class QFont;
class QPainter;

namespace glyphmaze {
class PictureBox;
}

namespace glyphmaze::platform {

// What a board picture shows: its letters, the rings drawn over them and
// its marks over those; empty cells alone while its letters are hidden.
struct BoardContents {
  static BoardContents Of(const PictureBox& picture);
  GridPicture cells;
  std::vector<Ring> rings;
};

// Draws the board picture with its top-left corner at the painter's origin:
// 15 x 15 cells of 500 twips on white, lines between and around the cells,
// each letter centred (bold where the cell says so), then the rings as circle
// outlines in their palette colours, in the order they were drawn. A
// picture box is painted as BoardContents::Of shows it.
// pixelsPerTwip is in the painter's logical units; the printer passes its own.
void PaintBoard(QPainter& painter, const PictureBox& picture, double pixelsPerTwip);
// The same, but on a raster device only what reaches into area (in the
// painter's logical units): pixels outside it may be left as they were, so
// area must cover the painter's clip (a paint event's region does).
void PaintBoard(QPainter& painter, const PictureBox& picture, const QRegion& area, double pixelsPerTwip);
// The same for a picture and its rings as a page holds them.
void PaintBoard(QPainter& painter, const GridPicture& cells, const std::vector<Ring>& rings, const QRegion& area,
                double pixelsPerTwip);

// The size PaintBoard covers: the cells and the last line.
QSize BoardPixelSize(double pixelsPerTwip);

// Where a board painted with `before` looks different from one with
// `after`, in logical pixels, for a painter with font at the device pixel
// ratio: the box the ink of the letters that change fills, in each cell that
// changes; where rings were only added, their outlines; after any other
// change, all of the board. Empty when nothing shows a change.
QRegion ChangedArea(const BoardContents& before, const BoardContents& after, const QFont& font, qreal ratio,
                    double pixelsPerTwip);

}  // namespace glyphmaze::platform
