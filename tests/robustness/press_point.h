// Where a press reaches a control: tiles of upper layers lie over parts of lower free tiles, so
// the middle of a control is not always its own.
#pragma once

#include <optional>
#include <utility>

#include "platform/window_system.h"

namespace kestrune::testing {

// The whole pixel nearest the middle of the control's rectangle (the middle itself, or one of
// every other pixel) at which hit-testing gives the control itself; none when nothing of it
// can be pressed.
std::optional<std::pair<int, int>> PressPoint(const platform::WindowSystem& windows,
                                              const platform::Control& control);

}  // namespace kestrune::testing
