#pragma once

#include <array>

namespace glyphmaze {

inline constexpr int kBoardSize = 15;   // rows and columns
inline constexpr int kCellTwips = 500;  // a cell is 500 x 500 twips

struct PictureCell {
  char32_t letter = 0;  // one character; 0: the empty text
  bool centred = false;
  bool bold = false;
  bool operator==(const PictureCell&) const = default;
};

// A snapshot of the board's cells, row by row: what the board picture shows
// under the rings. Cell (r, c) covers X 500c to 500c + 500, Y 500r to 500r + 500.
struct GridPicture {
  std::array<PictureCell, kBoardSize * kBoardSize> cells{};
  const PictureCell& At(int row, int col) const { return cells[static_cast<std::size_t>(row * kBoardSize + col)]; }
  PictureCell& At(int row, int col) { return cells[static_cast<std::size_t>(row * kBoardSize + col)]; }
  bool operator==(const GridPicture&) const = default;
};

// A circle outline drawn over the picture; positions in twips, colour an
// index 0 to 15 of the palette the window draws in.
struct Ring {
  float x = 0;
  float y = 0;
  float radius = 0;
  int colour = 0;
  bool operator==(const Ring&) const = default;
};

}  // namespace glyphmaze
