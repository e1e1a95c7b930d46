// The dialogs at the end of a game: no moves, congratulations, a new high score.
#pragma once

#include <cstdint>

#include "game/end_game_dialog.h"
#include "game/quit_dialog.h"

namespace kestrune {

class Game;

// The end-this-game dialog over the blank board, the countdown stopped. `reason` says who
// asked: 1 the end button (or the panel's Reset), 2 the Level button during a game.
void OpenEndThisGameDialog(Game& game, std::int16_t reason);

void picEnd_MouseDown(Game& game, int button, int shift, double x, double y);
void picEnd_Click(Game& game);
void lblEndThisGameYes_MouseDown(Game& game, int button, int shift, double x, double y);
void lblEndThisGameNo_MouseDown(Game& game, int button, int shift, double x, double y);
void lblQuitBut_MouseDown(Game& game, int button, int shift, double x, double y);
void lblQuitGarvoksNo_MouseDown(Game& game, int button, int shift, double x, double y);
void lblNoMovesOk_MouseDown(Game& game, int button, int shift, double x, double y);
void lblNoMovesOk_Click(Game& game);
void lblCongratOk_MouseDown(Game& game, int button, int shift, double x, double y);
void lblCongratOk_Click(Game& game);
void lblNewHighOk_MouseDown(Game& game, int button, int shift, double x, double y);

// Hangs the handlers above on their controls.
void WireDialogs(Game& game);

}  // namespace kestrune
