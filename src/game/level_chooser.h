// The level chooser: twelve plates over the board, a frame that follows the pointer, and the
// Level button that opens it between games.
#pragma once

namespace kestrune {

class Game;

void lblLevelBut_MouseDown(Game& game, int button, int shift, double x, double y);
// Between games opens the chooser; during a game asks first whether to end it.
void lblLevelBut_Click(Game& game);
void lblLevelPlate_MouseMove(Game& game, int index, int button, int shift, double x, double y);
// Any button chooses level index + 1 and closes the chooser.
void lblLevelPlate_MouseDown(Game& game, int index, int button, int shift, double x, double y);

// Hangs the handlers above on their controls.
void WireLevelChooser(Game& game);

}  // namespace kestrune
