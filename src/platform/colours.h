// The sixteen classic console colours, by number.
#pragma once

#include <optional>

#include "platform/control_design.h"

namespace kestrune::platform {

// Colour n (0..15); out-of-range numbers give black.
Rgb ClassicColour(int n);

// The classic number of a colour, when it is one of the sixteen.
std::optional<int> ClassicNumber(Rgb colour);

}  // namespace kestrune::platform
