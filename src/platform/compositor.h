// Turns the shown windows' control trees into the 640 x 480 frame. Software only, so the
// headless frame is the frame a player sees.
#pragma once

#include "platform/image.h"

namespace kestrune::platform {

class WindowSystem;

// Composes the whole frame, or only the area from (x0, y0) to (x1, y1) exclusive; what lies
// outside it keeps its pixels.
void ComposeFrame(WindowSystem& system, Image& frame, int x0 = 0, int y0 = 0, int x1 = 640,
                  int y1 = 480);

}  // namespace kestrune::platform
