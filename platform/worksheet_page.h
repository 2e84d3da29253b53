#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <QRectF>

#include "games/worksheet.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace glyphmaze::platform {

// Draws one page into the rectangle page (the painter's logical units, at
// pixelsPerMm): the sheet to hand out, or with key its answer key from its
// place from on (0: the key's own page, with the board; more: a page that
// continues its places). Returns the place the next page of the key
// starts at; the bank's size when none follows.
std::size_t PaintWorksheetPage(QPainter& painter, const games::Worksheet& sheet, bool key, QRectF page,
                               double pixelsPerMm, std::size_t from = 0);

// The sheets on pages of device, one after the other, then their keys in
// the same order when withKeys. False when the device could not take them.
bool PaintWorksheets(QPagedPaintDevice& device, const std::vector<games::Worksheet>& sheets, bool withKeys);

// The pages on printer, as its dialog set it up (copies, paper).
bool PrintWorksheets(QPrinter& printer, const std::vector<games::Worksheet>& sheets, bool withKeys);

}  // namespace glyphmaze::platform
