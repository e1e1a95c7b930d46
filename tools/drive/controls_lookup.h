// Controls of the game's windows by the names the windows declare: "picTile(5)", "lblNote",
// and the windows themselves, "frmMain" and "frmSplash".
#pragma once

#include <string>

#include "names.h"
#include "platform/window_system.h"
#include "state_fields.h"

namespace kestrune::drive {

// nullptr when no window of the game has such a control (or the window isn't made yet).
platform::Control* FindControl(const platform::WindowSystem& windows, const NamePart& part);

// CONTROL.PROPERTY, printed.
Reading ReadControlProperty(const platform::WindowSystem& windows,
                            const std::vector<NamePart>& name);

}  // namespace kestrune::drive
