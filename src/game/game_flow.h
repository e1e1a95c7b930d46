// Start of a game, its end from the end-this-game dialog, and the replay of the same deal.
#pragma once

namespace kestrune {

class Game;

void lblStartBut_MouseDown(Game& game, int button, int shift, double x, double y);
void lblStartBut_Click(Game& game);
void lblEndThisGameYes_Click(Game& game);

}  // namespace kestrune
