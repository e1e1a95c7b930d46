// The splash window's design table: frmSplash, its picture and its two timers.
#pragma once

#include <span>

#include "platform/control_design.h"

namespace kestrune {

// The window's own row first, then its controls.
std::span<const platform::ControlDesign> SplashWindowDesign();

}  // namespace kestrune
