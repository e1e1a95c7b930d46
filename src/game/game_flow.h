// Start of a game. Its end (and the replay of the same deal) is in the end-this-game dialog.
#pragma once

#include "game/end_game_dialog.h"

namespace kestrune {

class Game;

void lblStartBut_MouseDown(Game& game, int button, int shift, double x, double y);
void lblStartBut_Click(Game& game);

}  // namespace kestrune
