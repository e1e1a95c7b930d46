// Turns the shown windows' control trees into the 640 x 480 frame. Software only, so the
// headless frame is the frame a player sees.
#pragma once

#include "platform/image.h"

namespace kestrune::platform {

class WindowSystem;

void ComposeFrame(WindowSystem& system, Image& frame);

}  // namespace kestrune::platform
