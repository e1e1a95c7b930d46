// Where the 640 x 480 play area lies in the window, and how window points map back onto it.
#pragma once

#include <algorithm>
#include <cmath>

namespace kestrune::platform {

enum class Presentation {
    Unscaled,  // a window of the play area's size on the desktop, shown 1:1
    Covering,  // the window covers the display, the play area scaled up and centred
};

struct Placement {
    int scale = 1;
    int x = 0, y = 0;  // top-left of the play area in the window
};

// Whole factors only, so the pixels stay crisp. A display smaller than the play area shows it
// 1:1 from the top-left corner.
inline Placement PlaceFrame(Presentation mode, int outWidth, int outHeight, int frameWidth,
                            int frameHeight) {
    if (mode == Presentation::Unscaled || frameWidth <= 0 || frameHeight <= 0) return {};
    Placement p;
    p.scale = std::max(1, std::min(outWidth / frameWidth, outHeight / frameHeight));
    p.x = std::max(0, (outWidth - frameWidth * p.scale) / 2);
    p.y = std::max(0, (outHeight - frameHeight * p.scale) / 2);
    return p;
}

// A point of the window's output in whole play-area pixels (outside the play area in the black
// border, the values fall outside 0..639 and 0..479).
inline void OutputToPlayArea(const Placement& p, double outX, double outY, double& x, double& y) {
    x = std::floor((outX - p.x) / p.scale);
    y = std::floor((outY - p.y) / p.scale);
}

}  // namespace kestrune::platform
