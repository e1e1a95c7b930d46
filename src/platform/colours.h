// The sixteen classic console colours, by number.
#pragma once

#include <optional>

#include "platform/control_design.h"

namespace kestrune::platform {

// The sixteen by name.
namespace classic {
inline constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5,
                     kBrown = 6, kLightGrey = 7, kGrey = 8, kLightBlue = 9, kLightGreen = 10,
                     kLightCyan = 11, kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15;
}  // namespace classic

// Colour n (0..15); out-of-range numbers give black.
Rgb ClassicColour(int n);

// The classic number of a colour, when it is one of the sixteen.
std::optional<int> ClassicNumber(Rgb colour);

}  // namespace kestrune::platform
