// The end-this-game dialog whole: the end button opens it; Yes ends the game (or, after the
// panel's Reset, deals the same tiles again); No goes back to the game.
#pragma once

#include <cstdint>

namespace kestrune {

class Game;

// Who opened the dialog, kept in EndGameReason.
enum EndGameReasonValue : std::int16_t {
    kEndedByEndButton = 1,  // the end button, or the panel's Reset
    kEndedByLevelButton = 2,
};

// The dialog over the blank board, the countdown stopped.
void OpenEndThisGameDialog(Game& game, std::int16_t reason);
void picEnd_MouseDown(Game& game, int button, int shift, double x, double y);
void picEnd_Click(Game& game);
void lblEndThisGameYes_MouseDown(Game& game, int button, int shift, double x, double y);
void lblEndThisGameYes_Click(Game& game);
void lblEndThisGameNo_MouseDown(Game& game, int button, int shift, double x, double y);

// Hangs the handlers above on their controls.
void WireEndThisGameDialog(Game& game);

}  // namespace kestrune
