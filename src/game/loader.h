// The one-time set-up at start-up.
#pragma once

namespace kestrune {

class Game;

void InitGame(Game& game);

}  // namespace kestrune
