// The main window's design table: every control of frmMain as a form file would hold it.
#pragma once

#include <span>
#include <string_view>

#include "platform/control_design.h"

namespace kestrune {

// The window's own row first, then every control, containers before their children and
// siblings back-most first.
std::span<const platform::ControlDesign> MainWindowDesign();

// The design row of a control (index -1 for one outside a control array); nullptr when the
// table has none, which is a programming error wherever a place is taken from it.
const platform::ControlDesign* MainWindowDesignRow(std::string_view name, int index = -1);

}  // namespace kestrune
