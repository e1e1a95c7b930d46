// The dialogs at the end of a game: no moves, congratulations, a new high score.
#pragma once

#include "game/end_game_dialog.h"
#include "game/quit_dialog.h"

namespace kestrune {

class Game;

void lblNoMovesOk_MouseDown(Game& game, int button, int shift, double x, double y);
void lblNoMovesOk_Click(Game& game);
void lblCongratOk_MouseDown(Game& game, int button, int shift, double x, double y);
void lblCongratOk_Click(Game& game);
void lblNewHighOk_MouseDown(Game& game, int button, int shift, double x, double y);

// Hangs the handlers above on their controls.
void WireDialogs(Game& game);

}  // namespace kestrune
