#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace glyphmaze::platform {

class BoardWidget;

// The board to a screen reader: a table of 15 rows and 15 columns whose
// cells are named by their letters, the cursor's cell the focused one. The
// board itself is named after what was last said of it.
QAccessibleInterface* MakeBoardAccessible(const QString& className, QObject* object);

// The cell (row, column)'s interface, made once and kept by the board's.
QAccessibleInterface* BoardCell(BoardWidget& board, int row, int column);

}  // namespace glyphmaze::platform
