// The five dialogs over the board, the blank board, and the end button.
#pragma once

namespace kestrune {

class Game;

void picEnd_Click(Game& game);

}  // namespace kestrune
