// PNG files of the pictures: full colour, or a palette of at most 256 colours.
#pragma once

#include <cstdint>
#include <vector>

#include "art/draw/canvas.h"

namespace kestrune::art {

using Bytes = std::vector<std::uint8_t>;

// Truecolour; the alpha channel is kept only when asked for.
Bytes EncodePng(const Image& image, bool keep_alpha);

// A palette image for 8-bit displays. Without dithering the reduced colours show as gentle
// bands in gradients, which is how the 256-colour interface is meant to look.
Bytes EncodePalettePng(const Image& image, bool dither);

// A palette image of an interface picture for 8-bit displays: its own palette of at most 256
// colours, with error diffusion where colours blend and flat areas left flat. Transparent
// parts come out black.
Bytes EncodeInterfacePalettePng(const Image& image);

}  // namespace kestrune::art
