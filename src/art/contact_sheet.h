// The review sheet: every tile set and background on one picture.
#pragma once

#include <vector>

#include "art/draw/canvas.h"

namespace kestrune::art {

Image RenderContactSheet(const std::vector<const Image*>& tile_sets,
                         const std::vector<const Image*>& backgrounds);

}  // namespace kestrune::art
