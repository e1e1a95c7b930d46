// One torch frame, 56 x 71, drawn at the origin: shared by the torch strip and the Top-10
// screen, which shows the first frames where the torches stand.
#pragma once

#include <cairo.h>

namespace kestrune::art {

void DrawTorchNiche(cairo_t* cr, int frame);

}  // namespace kestrune::art
