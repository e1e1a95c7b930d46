// Colours as the drawing code uses them: three channels from 0 to 1.
#pragma once

#include <cstdint>

namespace kestrune::art {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(std::uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

constexpr Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

constexpr Rgb Lighter(Rgb c, double t) { return Mix(c, Rgb{1, 1, 1}, t); }
constexpr Rgb Darker(Rgb c, double t) { return Mix(c, Rgb{0, 0, 0}, t); }

}  // namespace kestrune::art
