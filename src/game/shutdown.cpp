// The release of the display kit on the way out, and the window closed by the window system.
// Nothing is saved: the files are written only when the setup screen's OK or a new name asks.
#include "game/shutdown.h"

#include <cstdint>

#include "game/game.h"

namespace kestrune {

// The program is ending anyway, so a kit call that fails changes nothing: each is made and
// its result let go.
void ReleaseKit(Game& game) {
    platform::DisplayKit* kit = game.services.kit;
    if (kit == nullptr) return;
    kit->VbClose();
    for (std::int32_t handle = 0; handle <= 32; ++handle) kit->VbFree(handle);
    kit->VbFin();
    std::int32_t status = 0;
    kit->ModeSet(0, 0, 0, 0, &status);
}

bool frmMain_QueryUnload(Game& game) {
    ReleaseKit(game);
    return false;
}

void WireShutdown(Game& game) {
    MainWindow& w = game.Main();
    if (w.frmMain != nullptr)
        w.frmMain->QueryUnload = [&game] { return frmMain_QueryUnload(game); };
}

}  // namespace kestrune
