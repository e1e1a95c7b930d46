/*
 * Reads the desktop's horizontal dots per inch, or 0 without a desktop service.
 */
#include "game/desktop.h"

#include "game/game.h"

namespace kestrune {

int DesktopDpi(Game& game) {
    if (game.services.desktop == nullptr) return 0;
    return game.services.desktop->DeviceCaps(platform::kLogPixelsX);
}

}  // namespace kestrune
