// The main window's design table: every control of frmMain as a form file would hold it.
#pragma once

#include <span>

#include "platform/control_design.h"

namespace kestrune {

// The window's own row first, then every control, containers before their children and
// siblings back-most first.
std::span<const platform::ControlDesign> MainWindowDesign();

}  // namespace kestrune
