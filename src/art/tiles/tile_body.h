// The body of a tile: a face with two visible sides, the left and the bottom, because each
// layer up sits 6 pixels right and 6 up; stacked tiles then read as a pile.
#pragma once

#include <cairo.h>

#include "art/draw/colour.h"

namespace kestrune::art {

// The face inside the 48 x 52 cell; the 6 pixels left and below it are the tile's sides.
inline constexpr double kFaceX = 6.5;
inline constexpr double kFaceY = 0.5;
inline constexpr double kFaceW = 41;
inline constexpr double kFaceH = 45;
inline constexpr double kDepth = 6;

struct TileStyle {
    Rgb face_light;  // top left of the face
    Rgb face_dark;   // bottom right of the face
    Rgb side;        // the upper slice of the sides, the face material
    Rgb back;        // the lower slice of the sides, the tile's back
    Rgb outline;
};

void DrawTileBody(cairo_t* cr, const TileStyle& style);

}  // namespace kestrune::art
