// The platform's press point, as whole pixels, for players that press only what they can reach.
#pragma once

#include <optional>
#include <utility>

#include "platform/press_point.h"

namespace kestrune::testing {

// The pixel where a press reaches the control itself; none when nothing of it can be pressed.
inline std::optional<std::pair<int, int>> Reachable(const platform::WindowSystem& windows,
                                                    const platform::Control& control) {
    const auto at = platform::PressPointOf(windows, control);
    if (!at || !at->onControl) return std::nullopt;
    return std::pair{static_cast<int>(at->x), static_cast<int>(at->y)};
}

}  // namespace kestrune::testing
