// Where each area of the game hangs its handlers on the windows' controls. Each area keeps its
// own Wire function beside its handlers; this list is the one place that calls them.
#include "game/game.h"

namespace kestrune {

void WireMainWindow(Game& game) {
    (void)game;
}

void WireSplashWindow(Game& game) {
    (void)game;
}

}  // namespace kestrune
