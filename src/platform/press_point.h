// Where a press on a control lands, as a player would aim it: tiles of upper layers lie over
// parts of lower ones, so the middle of a control is not always its own.
#pragma once

#include <optional>

#include "platform/window_system.h"

namespace kestrune::platform {

struct PressPoint {
    double x = 0, y = 0;
    bool onControl = false;  // hit-testing at (x, y) finds the control itself
};

// The middle of what shows of the control, on a whole pixel; where another control lies over
// it, the nearest whole pixel that shows this one. When no pixel does, the middle with
// onControl false. nullopt when nothing of the control is on screen.
std::optional<PressPoint> PressPointOf(const WindowSystem& windows, const Control& control);

}  // namespace kestrune::platform
