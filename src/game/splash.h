// The splash window's handlers: tmr1 stops itself; tmr2 ends the splash and shows the game;
// a close of the splash window ends the program.
#pragma once

namespace kestrune {

class Game;

void frmSplash_Load(Game& game);
void tmr1_Timer(Game& game);
void tmr2_Timer(Game& game);
// The splash closed from outside while it is the only window: the program ends with it, so
// the kit is released as on every way out. Lets the window close.
bool frmSplash_QueryUnload(Game& game);

// Hangs the handlers above on frmSplash.
void WireSplash(Game& game);

}  // namespace kestrune
