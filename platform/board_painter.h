#pragma once

#include <QSize>

class QPainter;

namespace glyphmaze {
class PictureBox;
}

namespace glyphmaze::platform {

// Draws the board picture with its top-left corner at the painter's origin:
// 15 x 15 cells of 500 twips on white, lines between and around the cells,
// each letter centred (bold where the cell says so), then the rings as circle
// outlines in their palette colours, in the order they were drawn.
// pixelsPerTwip is in the painter's logical units; the printer passes its own.
void PaintBoard(QPainter& painter, const PictureBox& picture, double pixelsPerTwip);

// The size PaintBoard covers: the cells and the last line.
QSize BoardPixelSize(double pixelsPerTwip);

}  // namespace glyphmaze::platform
