/*
 * Computes the board backgrounds pixel by pixel from texture functions, with no picture files. A
 * background number picks a texture, its colours and its seed in Surface, which answers for any
 * point in board coordinates. The full-size render and the swatch both sample that function, so a
 * swatch shows the middle of the same surface, and both turn colours into bytes through Byte. Only
 * the full-size render darkens towards the edges. Nothing changeable is kept between calls.
 */
#include "art/backgrounds/backgrounds.h"

#include <algorithm>
#include <cmath>

#include "art/backgrounds/textures.h"

namespace kestrune::art {
namespace {

Rgb Surface(int n, double x, double y) {
    // Each number gets its own seed, 1097 for 1 and 1194 for 2, so backgrounds that share a
    // texture function differ in more than their colours.
    const unsigned seed = 1000u + static_cast<unsigned>(n) * 97u;
    switch (n) {
        case 1:
            return Felt(x, y, Hex(0x1E5A36), seed);
        case 2:
            return Felt(x, y, Hex(0x1D3D66), seed);
        case 3:
            return Velvet(x, y, Hex(0x5A1A24), seed);
        case 4:
            return WoodPlanks(x, y, Hex(0x9A6B3E), Hex(0x5C3A1E), seed);
        case 5:
            return WoodPlanks(x, y, Hex(0x5A3A24), Hex(0x2E1B10), seed);
        case 6:
            return Slate(x, y, seed);
        case 7:
            return Cork(x, y, seed);
        case 8:
            return Marble(x, y, Hex(0x6C6E74), Hex(0x3A3B40), seed);
        case 9:
            return Marble(x, y, Hex(0x1F4A3A), Hex(0x8FC2A8), seed);
        case 10:
            return Parchment(x, y, seed);
        case 11:
            return Linen(x, y, Hex(0x4A5A6E), seed);
        case 13:
            return DuskSky(x, y, seed);
        case 14:
            return Lake(x, y, seed);
        case 15:
            return NightSky(x, y, seed);
        case 16:
            return Leather(x, y, seed);
        case 17:
            return BambooMat(x, y, seed);
        default:
            return Dunes(x, y, seed);
    }
}

// Clamping comes first because a value outside 0 to 1 would wrap in the cast and turn a bright
// spot dark. Halves round up: 0.5 gives 127.5 and so 128.
std::uint8_t Byte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

}  // namespace

Image RenderBackground(int n) {
    Image img;
    img.width = kBoardWidth;
    img.height = kBoardHeight;
    img.rgba.resize(static_cast<size_t>(kBoardWidth) * kBoardHeight * 4);
    for (int y = 0; y < kBoardHeight; ++y) {
        for (int x = 0; x < kBoardWidth; ++x) {
            // One sample per pixel, taken at its centre.
            const Rgb c = Surface(n, x + 0.5, y + 0.5);
            // A soft vignette draws the eye to the middle, where the tiles are.
            const double dx = (x - kBoardWidth / 2.0) / (kBoardWidth / 2.0);
            const double dy = (y - kBoardHeight / 2.0) / (kBoardHeight / 2.0);
            // The factor is 1 in the middle, 0.86 at the middle of an edge, where the squares add
            // up to 1, and 0.72 in a corner, where they add up to 2.
            const double v = 1 - 0.28 * (dx * dx + dy * dy) / 2;
            std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * kBoardWidth + x) * 4];
            p[0] = Byte(c.r * v);
            p[1] = Byte(c.g * v);
            p[2] = Byte(c.b * v);
            p[3] = 255;
        }
    }
    return img;
}

// The scale is swatch pixels per board pixel and must be above 0, as it is a divisor: a width of
// 100 at scale 0.5 covers 200 board pixels.
Image RenderBackgroundSwatch(int n, int w, int h, double scale) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    // The top left corner of the covered area in board coordinates, placed so that the area is
    // centred on the board.
    const double x0 = kBoardWidth / 2.0 - w / scale / 2, y0 = kBoardHeight / 2.0 - h / scale / 2;
    constexpr int kSub = 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgb sum;
            for (int j = 0; j < kSub; ++j) {
                for (int i = 0; i < kSub; ++i) {
                    // The 16 samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel each way.
                    // Averaging them keeps fine grain from turning into speckle when the board is
                    // scaled down.
                    const Rgb c = Surface(n, x0 + (x + (i + 0.5) / kSub) / scale,
                                          y0 + (y + (j + 0.5) / kSub) / scale);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            }
            std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = Byte(sum.r / (kSub * kSub));
            p[1] = Byte(sum.g / (kSub * kSub));
            p[2] = Byte(sum.b / (kSub * kSub));
            p[3] = 255;
        }
    }
    return img;
}

const char* BackgroundName(int n) {
    static const char* kNames[] = {"",          "Felt",    "Blue felt", "Velvet", "Oak",
                                   "Walnut",    "Slate",   "Cork",      "Marble", "Jade",
                                   "Parchment", "Linen",   "Black",     "Dusk",   "Lake",
                                   "Night",     "Leather", "Bamboo",    "Dunes"};
    // The empty entry at 0 lets the number index the table directly. Numbers outside 1 to 18 give
    // an empty string, never null, and the caller must not free the result.
    return n >= 1 && n <= 18 ? kNames[n] : "";
}

}  // namespace kestrune::art
