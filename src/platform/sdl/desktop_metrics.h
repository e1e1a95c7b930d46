// The desktop's depth and dots per inch, given as a Windows desktop would give them.
#pragma once

#include <cmath>

namespace kestrune::platform {

// 24-bit and deeper desktops read as 32 bits, 15-bit ones as 16; 0 stays unknown.
inline int ReportedBitsPerPixel(int displayBits) {
    if (displayBits >= 24) return 32;
    if (displayBits == 15) return 16;
    return displayBits > 0 ? displayBits : 0;
}

// Large fonts (a desktop scaled by 1.25) read 120; any other reading, or none, reads 96.
inline int ReportedLogPixels(float displayDpi) {
    return std::fabs(displayDpi / 96.0f - 1.25f) < 0.02f ? 120 : 96;
}

}  // namespace kestrune::platform
