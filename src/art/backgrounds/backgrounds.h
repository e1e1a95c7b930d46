// The board's backgrounds, 616 x 384: calm surfaces that the tiles stand out from.
#pragma once

#include "art/draw/canvas.h"

namespace kestrune::art {

inline constexpr int kBoardWidth = 616;
inline constexpr int kBoardHeight = 384;
// Background 12 has no picture: the board shows plain black.
inline constexpr int kNoBackground = 12;

// Background n, 1 to 18 but not 12.
Image RenderBackground(int n);

// The middle of background n drawn at the given scale into w x h pixels, for swatches.
Image RenderBackgroundSwatch(int n, int w, int h, double scale);

// A one-word name for the setup screen and the review sheet.
const char* BackgroundName(int n);

}  // namespace kestrune::art
