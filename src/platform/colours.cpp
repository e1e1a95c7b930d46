/*
 * Converts between colour numbers and 0xRRGGBB values through one table, whose index is the
 * number.
 */
#include "platform/colours.h"

#include <array>

namespace kestrune::platform {

namespace {
constexpr std::array<Rgb, 16> kClassic = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};
}

Rgb ClassicColour(int n) {
    return n >= 0 && n < 16 ? kClassic[static_cast<std::size_t>(n)] : kBlack;
}

std::optional<int> ClassicNumber(Rgb colour) {
    for (int i = 0; i < 16; ++i) {
        // The mask drops the top byte, so a pixel such as 0xFFFF0000 still matches 0xFF0000,
        // number 12.
        if (kClassic[static_cast<std::size_t>(i)] == (colour & 0xFFFFFF)) return i;
    }
    return std::nullopt;
}

}  // namespace kestrune::platform
