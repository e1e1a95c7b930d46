// The status line, the menu buttons, and the one way screens come up.
#pragma once

#include <cstdint>

namespace kestrune {

namespace platform {
class Surface;
}
class Game;

void ShowNote(Game& game);
void ShowMenuButtons(Game& game, std::int16_t state);
// Made visible, then brought to the front of picMain's children.
void ShowScreen(Game& game, platform::Surface& screen);

}  // namespace kestrune
