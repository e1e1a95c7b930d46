// The six tile sets: strips of 9 x 5 cells of 48 x 52, faces 1 to 42 in cells 0 to 41.
#pragma once

#include "art/draw/canvas.h"

namespace kestrune::art {

inline constexpr int kTileSetCount = 6;
inline constexpr int kCellWidth = 48;
inline constexpr int kCellHeight = 52;
inline constexpr int kStripColumns = 9;
inline constexpr int kStripRows = 5;
inline constexpr int kFaceCount = 42;

// The whole strip of set n (1 to 6).
Image RenderTileSet(int n);

// One tile, face 1 to 42 of set n, as a 48 x 52 picture.
Image RenderTileFace(int n, int face);

}  // namespace kestrune::art
