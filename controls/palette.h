#pragma once

#include <array>

// The colours a window's controls draw in.
namespace glyphmaze {

struct Rgb {
  unsigned char r, g, b;
};

// The 16-colour palette of the rings; 15 (white) only paints rings over.
inline constexpr std::array<Rgb, 16> kPalette{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};
inline constexpr int kWhite = 15;

}  // namespace glyphmaze
