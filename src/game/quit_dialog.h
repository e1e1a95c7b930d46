// The quit dialog whole: the Quit button opens it, Yes ends the program, No goes back.
#pragma once

namespace kestrune {

class Game;

void lblQuitBut_MouseDown(Game& game, int button, int shift, double x, double y);
// Yes: the sound, pending events, the release of the kit, and the end at once.
void lblQuitGarvoksYes_MouseDown(Game& game, int button, int shift, double x, double y);
void lblQuitGarvoksNo_MouseDown(Game& game, int button, int shift, double x, double y);

// Hangs the handlers above on their controls.
void WireQuitDialog(Game& game);

}  // namespace kestrune
