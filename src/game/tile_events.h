// A tile's events: the hover frame, and a press (selection, pairs, refusals, no moves left and
// the win).
#pragma once

namespace kestrune {

class Game;

void picTile_MouseDown(Game& game, int index, int button, int shift, double x, double y);
void picTile_MouseMove(Game& game, int index, int button, int shift, double x, double y);
// Draws the selection frame again, in white, when a tile is selected.
void RedrawSelectionFrame(Game& game);

}  // namespace kestrune
